#pragma once

#include "platform/CString.h"

#include <locale>
#include <map>
#include <regex>
#include <string>

namespace Quorvelant
{
// Replaces delimited tokens such as "$YYYYMMDD$" in a text. Every name that occurs inside a token is
// replaced there, longer names first and without regard to case; a token in which no name occurs stays as
// written. Values are inserted as written ("$$" stays "$$", "$&" stays "$&").
class DelimitedTokenReplacer
{
public:
    explicit DelimitedTokenReplacer(char delimiter);

    // A name that is already present, in any letter case, keeps its first value. Throws std::regex_error
    // when the name is not a valid regular expression.
    void AddToken(const CString& name, const CString& value);

    CString Replace(const CString& text) const;

private:
    // Longer names first; names of equal length by their upper-cased characters.
    struct TokenOrder
    {
        std::locale locale;
        bool operator()(const std::string& left, const std::string& right) const;
    };

    struct Token
    {
        std::string value;
        std::regex pattern;
    };

    std::locale locale;
    std::map<std::string, Token, TokenOrder> tokens;
    char delimiter;
};
} // namespace Quorvelant
