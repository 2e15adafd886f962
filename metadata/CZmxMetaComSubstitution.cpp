#include "metadata/CZmxMetaCom.h"

#include "metadata/CZmxMetaComMetadataAccess.h"
#include "metadata/MetaColumn.h"
#include "metadata/MetadataReferenceTokenReplacer.h"
#include "metadata/NameTables.h"
#include "metadata/SubstitutionQueries.h"
#include "metadata/records/structZmxObject.h"
#include "scripts/ScriptValueCheck.h"

#include <cstring>

namespace
{
constexpr int ParameterLength = 4000;
constexpr int LoginTextLimit = 4000;
constexpr int ObjectTypeNameLength = 64;
constexpr int LastObjectType = 33;

// The three login tokens in one left-to-right pass: an inserted value is never searched again, so a
// password that happens to hold "$HOST$" reaches the command as it is. The password is never shown to the
// check: no command line takes it (its token is refused there).
CString ReplaceLoginTokens(const CString& text, const CString& host, const CString& user, const CString& password,
                           Quorvelant::ScriptValueCheck* check)
{
    struct Token
    {
        const char* name;
        const CString& value;
        bool checked;
    };
    const Token tokens[] = {{"$USER$", user, true}, {"$PASSWORD$", password, false}, {"$HOST$", host, true}};

    CString result;
    int position = 0;
    while (position < text.GetLength())
    {
        const Token* matched = nullptr;
        if (text[position] == '$')
        {
            for (const Token& token : tokens)
            {
                if (std::strncmp(text.GetString() + position, token.name, std::strlen(token.name)) == 0)
                {
                    matched = &token;
                    break;
                }
            }
        }
        if (matched)
        {
            if (check && matched->checked)
                check->TokenValue(matched->name, matched->value);
            result += matched->value;
            position += static_cast<int>(std::strlen(matched->name));
        }
        else
        {
            result += text[position];
            ++position;
        }
    }
    return result;
}
} // namespace

CString CZmxMetaCom::GetParameterValue(CString name, int* found)
{
    if (found)
        *found = 0;
    if (name.IsEmpty())
        return CString();

    // An unknown name and a failing statement alike give "not found": the token stays in the text.
    CString value;
    bool read = false;
    ReadFirstText(BuildParameterValueQuery(name), ParameterLength, value, read, {}, {});
    if (read && found)
        *found = 1;
    return value;
}

std::map<CString, CString> CZmxMetaCom::GetParametersLike(CString pattern)
{
    std::map<CString, CString> parameters;
    if (pattern.IsEmpty())
        return parameters;

    MetaTextColumn name(ParameterLength);
    MetaTextColumn value(ParameterLength);
    const auto bind = [&](SQLHSTMT statement) {
        name.Bind(statement, 1);
        value.Bind(statement, 2);
    };
    const auto onRow = [&] {
        if (!name.IsNull())
            parameters[name.Text()] = value.Text();
    };
    const char* const failure = "Attempt to read parameters has failed!\n";
    // Rows read before a failing fetch are not a result.
    if (!RunQuery(BuildParametersLikeQuery(pattern), bind, onRow, failure, failure, true))
        return {};
    return parameters;
}

CString CZmxMetaCom::ExpandParameters(CString text, Quorvelant::ScriptValueCheck* check)
{
    if (text.Find("$P") < 0)
        return text;

    CString result;
    CString rest = text;
    for (;;)
    {
        const int token = rest.Find("$P");
        if (token < 0)
            break;
        result += rest.Left(token);
        rest = rest.Mid(token + 2);
        const int close = rest.Find('$');
        if (close < 0)
        {
            result += "$P";
            break;
        }
        const CString name = rest.Left(close);
        int found = 0;
        const CString value = GetParameterValue(name, &found);
        if (found)
        {
            if (check)
                check->TokenValue("$P" + name + "$", value);
            result += value;
            rest = rest.Mid(close + 1);
        }
        else
        {
            // The closing "$" stays: an unknown token comes out as written and may open the next one.
            result += "$P";
            result += name;
            rest = rest.Mid(close);
        }
    }
    result += rest;
    return result;
}

bool CZmxMetaCom::ExpandParametersWithLimit(CString& text, int limit, Quorvelant::ScriptValueCheck* check)
{
    const CString expanded = ExpandParameters(text, check);
    if (expanded.GetLength() > limit)
    {
        errorText.Format("Parameter substitution would have exceeded %d characters.", limit);
        return false;
    }
    text = expanded;
    return true;
}

CString CZmxMetaCom::EscapeShellCharacters(CString text, bool escape)
{
    if (!escape)
        return text;
    // Backslash, comma, double quote, parentheses, single quote and bar as ever; the characters that
    // would let a value run or redirect a command on the host, close a "${NAME:=value}" early or end
    // the line go the same way. Blanks stay: inside double quotes, where option lines use this text,
    // a backslash before a blank would be written into the value.
    const char* const special = "\\,\"()'|$`;&<>}\n\r";
    CString escaped;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const char ch = text[i];
        if (ch != '\0' && std::strchr(special, ch) != nullptr)
            escaped += '\\';
        escaped += ch;
    }
    return escaped;
}

bool CZmxMetaCom::SubstituteLoginTokens(int /*connectKey*/, CString host, CString user, CString password, CString& text,
                                        Quorvelant::ScriptValueCheck* check)
{
    // Parameters first: the login values, the password above all, are never searched for tokens.
    CString substituted = text;
    if (!ExpandParametersWithLimit(substituted, LoginTextLimit, check))
        return false;
    substituted = ReplaceLoginTokens(substituted, host, user, password, check);
    if (substituted.GetLength() > LoginTextLimit)
    {
        errorText.Format("Parameter substitution would have exceeded %d characters.", LoginTextLimit);
        return false;
    }
    text = substituted;
    return true;
}

bool CZmxMetaCom::LoadObjectTypeNames()
{
    MetaIntColumn key;
    MetaTextColumn description(ObjectTypeNameLength);
    const auto bind = [&](SQLHSTMT statement) {
        key.Bind(statement, 1);
        description.Bind(statement, 2);
    };
    const auto onRow = [&] {
        const int type = key.IsNull() ? -1 : key.Value();
        if (type >= 0 && type <= LastObjectType)
            SetObjectTypeName(type, description.Text());
        return true;
    };
    return ReadRows(BuildObjectTypeNamesQuery(), bind, onRow,
                    {"Attempt to find qv_obj_types has failed!\n", false, true},
                    {"Attempt to read qv_obj_types has failed!\n"});
}

void CZmxMetaCom::StringSubstitutions(const structZmxObject& object, CString& text, bool tableAndIndexOnly,
                                      Quorvelant::ScriptValueCheck* check)
{
    text = ExpandExtendedPropertyTokens(text, object.name, check);
    text = ExpandParameters(text, check);
    CZmxMetaComMetadataAccess access(*this);
    Quorvelant::MetadataReferenceTokenReplacer replacer(access);
    replacer.ExpandObjectTokens(object, text, tableAndIndexOnly, check);
}

void CZmxMetaCom::ScriptSubstitutions(const structZmxObject& object, CString& text, Quorvelant::ScriptValueCheck& check)
{
    check.RefuseLineEndMarker();
    const CString written = text;
    StringSubstitutions(object, text, false, &check);
    if (!check.Passed() || !Quorvelant::ScriptValueCheck::AddsLineEnd(written, text))
        return;
    // The values put a marker together. The written lines are replaced once more, one by one, only to name
    // the line and its tokens: the markers stay where they are written, so no token reaches across them.
    const int markerLength = static_cast<int>(std::strlen(EndOfLineMarker));
    for (int position = 0, number = 1; check.Passed(); ++number)
    {
        const int found = written.Find(EndOfLineMarker, position);
        const int end = found < 0 ? written.GetLength() : found;
        const CString line = written.Mid(position, end - position);
        CString replaced = line;
        check.StartLine();
        StringSubstitutions(object, replaced, false, &check);
        check.ReplacedLine(number, line, replaced);
        if (found < 0)
            break;
        position = found + markerLength;
    }
    // No line holds it alone: a token written across a marker put it together with the rest of the text.
    if (check.Passed())
    {
        check.StartLine();
        check.ReplacedLine(0, written, text);
    }
}
