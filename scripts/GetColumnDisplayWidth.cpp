/*
 * Maps a SQL Server type text to an export width. The text is lower-cased and its leading white
 * space skipped. Prefixes are then tested in a fixed order. Character and binary types take their
 * width from the parenthesised length, and every other known type has a constant width.
 */
#include "scripts/GetColumnDisplayWidth.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvelant
{
namespace
{
// The number between the first "(" and the next ")"; 0 when there is none or it is not a number. Lengths
// beyond what a SQL Server type allows by far are no number either, so the doubled widths cannot overflow.
unsigned int ParenthesisedLength(std::string_view type)
{
    const size_t open = type.find('(');
    if (open == std::string_view::npos)
        return 0;
    const size_t close = type.find(')', open + 1);
    if (close == std::string_view::npos)
        return 0;
    std::string_view inner = type.substr(open + 1, close - open - 1);
    while (!inner.empty() && (inner.front() == ' ' || inner.front() == '\t'))
        inner.remove_prefix(1);
    while (!inner.empty() && (inner.back() == ' ' || inner.back() == '\t'))
        inner.remove_suffix(1);
    // At most nine digits: 999999999 doubled plus one still fits 32-bit unsigned.
    if (inner.empty() || inner.size() > 9)
        return 0;
    unsigned int length = 0;
    for (char ch : inner)
    {
        if (ch < '0' || ch > '9')
            return 0;
        length = length * 10 + static_cast<unsigned int>(ch - '0');
    }
    return length;
}
} // namespace

unsigned int GetColumnDisplayWidth(const CString& dataType)
{
    std::string type = dataType.str();
    // Only ASCII letters are lowered, so other bytes are compared as written.
    for (char& ch : type)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    const size_t first = type.find_first_not_of(" \t\r\n\v\f");
    const std::string_view view =
        first == std::string::npos ? std::string_view() : std::string_view(type).substr(first);
    auto startsWith = [&view](std::string_view prefix) { return view.substr(0, prefix.size()) == prefix; };

    // Two per character: "nvarchar(10)" gives 20, and "nvarchar(max)" gives 0.
    if (startsWith("nvarchar") || startsWith("nchar"))
        return 2 * ParenthesisedLength(view);
    if (startsWith("varchar") || startsWith("char"))
        return ParenthesisedLength(view);
    // Two per byte plus one: "binary(4)" gives 9.
    if (startsWith("binary") || startsWith("varbinary"))
        return 2 * ParenthesisedLength(view) + 1;
    if (startsWith("bit"))
        return 1;
    if (startsWith("tinyint"))
        return 5;
    if (startsWith("smallint"))
        return 7;
    if (startsWith("int"))
        return 12;
    if (startsWith("timestamp"))
        return 17;
    if (startsWith("bigint"))
        return 19;
    if (startsWith("datetime") || startsWith("smalldatetime"))
        return 24;
    if (startsWith("float"))
        return 30;
    if (startsWith("real") || startsWith("money") || startsWith("smallmoney"))
        return 30;
    if (startsWith("uniqueidentifier"))
        return 37;
    // Any other text, including empty text, "date" or "decimal(10,2)", gets 41.
    return 41;
}
} // namespace Quorvelant
