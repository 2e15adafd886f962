#include "scripts/DelimitedTokenReplacer.h"

#include <cstring>
#include <vector>

namespace Quorvelant
{
namespace
{
std::string EscapedForRegex(char ch)
{
    if (ch != '\0' && std::strchr("^$\\.*+?()[]{}|/-", ch) != nullptr)
        return std::string{'\\', ch};
    return std::string(1, ch);
}
} // namespace

bool DelimitedTokenReplacer::TokenOrder::operator()(const std::string& left, const std::string& right) const
{
    if (left.size() != right.size())
        return left.size() > right.size();
    const auto& ctype = std::use_facet<std::ctype<char>>(locale);
    for (size_t i = 0; i < left.size(); ++i)
    {
        const auto l = static_cast<unsigned char>(ctype.toupper(left[i]));
        const auto r = static_cast<unsigned char>(ctype.toupper(right[i]));
        if (l != r)
            return l < r;
    }
    return false;
}

DelimitedTokenReplacer::DelimitedTokenReplacer(char delimiter)
    : locale(), tokens(TokenOrder{locale}), delimiter(delimiter)
{
}

void DelimitedTokenReplacer::AddToken(const CString& name, const CString& value)
{
    if (tokens.count(name.str()) != 0)
        return;
    // Kept as the replacement format that inserts the value as written: a password such as "pa$&w" must not
    // bring in the matched name.
    CString format(value);
    format.Replace("$", "$$");
    tokens.emplace(name.str(), Token{format.str(), std::regex(name.str(), std::regex::ECMAScript | std::regex::icase)});
}

CString DelimitedTokenReplacer::Replace(const CString& text) const
{
    const std::string d = EscapedForRegex(delimiter);
    const std::regex tokenPattern(d + "[^" + d + "]+" + d, std::regex::ECMAScript | std::regex::icase);

    const std::string& source = text.str();
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), tokenPattern); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());

    // Each token is looked up again in the text as replaced so far, so a value that holds the delimiter can
    // be taken for a later token of the same text.
    std::string result = source;
    for (const std::string& token : found)
    {
        const size_t at = result.find(token);
        if (at == std::string::npos)
            continue;
        const std::string inner = token.substr(1, token.size() - 2);
        std::string working = inner;
        for (const auto& [name, entry] : tokens)
            working = std::regex_replace(working, entry.pattern, entry.value);
        if (working == inner)
            continue;
        result = result.substr(0, at) + working + result.substr(at + token.size());
    }
    return CString(std::move(result));
}
} // namespace Quorvelant
