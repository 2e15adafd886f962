/*
 * Finds the first CHAR(n) with a static case-insensitive regex, reduces n to one byte, and splices
 * its character between the match's prefix and suffix.
 */
#include "scripts/ExpandCharCodes.h"

#include <regex>
#include <string>

namespace Quorvelant
{
namespace
{
std::string CharacterOfCode(unsigned code)
{
    if (code < 0x80)
        return std::string(1, static_cast<char>(code));
    // Two-byte UTF-8: code 233 gives 0xC3 0xA9, as 233>>6 is 3 and 233&0x3F is 0x29.
    return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}
} // namespace

CString ExpandCharCodes(const CString& text)
{
    static const std::regex Notation(R"(CHAR\((\d+)\))", std::regex::ECMAScript | std::regex::icase);

    const std::string& source = text.str();
    std::smatch match;
    if (!std::regex_search(source, match, Notation))
        return text;

    // Reduced digit by digit so that any number of digits gives its value modulo 256 without overflow.
    unsigned code = 0;
    for (char digit : match[1].str())
        code = (code * 10 + static_cast<unsigned>(digit - '0')) % 256;

    std::string result = match.prefix().str();
    // The suffix is dropped too, leaving only the prefix.
    if (code == 0)
        return CString(result);
    result += CharacterOfCode(code);
    result += match.suffix().str();
    return CString(std::move(result));
}
} // namespace Quorvelant
