/*
 * Checks repository texts before they are written into a generated script and keeps only the first
 * refusal. Each check returns its value unchanged, so a caller can check a value while building a
 * line. A failing check calls Refuse, which keeps the first message and ignores later ones; Passed
 * and Refusal then report it. With the marker refused, TokenValue records the tokens of the
 * current line, and ReplacedLine compares marker counts before and after replacement, then clears
 * them. The free functions find and escape control characters for these messages.
 */
#include "scripts/ScriptValueCheck.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Quorvelant
{
namespace
{
// The marker that ends a line in a repository script's text; AddsLineEnd counts it in the written
// and the replaced line.
constexpr const char* LineEndMarker = "{QV_EOL}";

int CountOf(const CString& text, const char* part)
{
    int count = 0;
    // The search resumes one past each hit, so an empty text gives 0 and "{QV_EOL}x{QV_EOL}" gives
    // 2.
    for (int at = text.Find(part); at >= 0; at = text.Find(part, at + 1))
    {
        ++count;
    }
    return count;
}

// The first character of the text that a shell may read as its own: all but letters, digits and "._-@+=:,/";
// -1 when none.
int FindShellCharacter(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const char ch = text[i];
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')
                           || std::strchr("._-@+=:,/", ch) != nullptr;
        // The explicit '\0' test is needed because strchr also finds the terminating null, which
        // would let a null byte pass as plain.
        if (!plain || ch == '\0')
        {
            return i;
        }
    }
    return -1;
}

CString DescribeControlCharacter(char ch)
{
    CString text;
    // Line ends print their signed value; other control characters print as unsigned, so DEL shows
    // as 127.
    if (ch == '\n' || ch == '\r')
    {
        text.Format("a line end (character %d)", ch);
    }
    else
    {
        text.Format("the control character %d", static_cast<unsigned char>(ch));
    }
    return text;
}

// The start of a text at the start of a line when sqlcmd would run that line as its own command; empty
// otherwise.
CString SqlcmdCommand(const CString& text)
{
    CString start(text);
    // Leading blanks and tabs are dropped first, so "  :r file" still yields ":".
    start.TrimLeft(" \t");
    if (start.Left(1) == ":" || start.Left(2) == "!!")
    {
        return start.Left(start.Left(1) == ":" ? 1 : 2);
    }
    int letters = 0;
    while (letters < start.GetLength() && std::isalpha(static_cast<unsigned char>(start[letters])))
    {
        ++letters;
    }
    const CString word = start.Left(letters);
    // The word is the leading run of letters and counts only when the next character is not a
    // letter, digit, "_" or ".": "GO" and "go;" match, while "GOTO", "GO1" and "go.x" don't.
    const bool wordEnds = letters == start.GetLength()
                          || (!std::isalnum(static_cast<unsigned char>(start[letters])) && start[letters] != '_'
                              && start[letters] != '.');
    for (const char* command : {"GO", "RESET", "ED", "QUIT", "EXIT"})
    {
        if (wordEnds && word.CompareNoCase(command) == 0)
        {
            return word;
        }
    }
    return CString();
}
} // namespace

CString RefusedCommandLinePath(const CString& path, const CString& owner, const char* outcome)
{
    const char* reason = nullptr;
    // The checks run in this order and only the first reason is reported, so a path holding both a
    // line end and a quote is refused for the line end.
    if (FindControlCharacter(path) >= 0)
    {
        reason = "a line end or another control character";
    }
    else if (path.Find('"') >= 0)
    {
        reason = "a double quote";
    }
    else if (path.Find('%') >= 0)
    {
        reason = "\"%\", which the command interpreter would expand";
    }
    if (reason == nullptr)
    {
        return CString();
    }
    // The path and owner are shown with control characters escaped, so the message stays on one
    // line.
    return "The work file " + PrintableText(path) + " of " + PrintableText(owner)
           + " cannot be named on the command line of the command interpreter: it holds " + reason + "; " + outcome
           + ".";
}

bool IsControlCharacter(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    // Bytes 0x80 and above are not control characters, so UTF-8 text passes.
    return byte < 0x20 || byte == 0x7f;
}

CString PrintableText(const CString& text)
{
    CString shown;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (IsControlCharacter(text[i]))
        {
            // A line feed becomes "\x0A" and a carriage return "\x0D".
            shown.AppendFormat("\\x%02X", static_cast<unsigned char>(text[i]));
        }
        else
        {
            shown += text[i];
        }
    }
    return shown;
}

int FindControlCharacter(const CString& text, bool tabs)
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        // With tabs false a tab is skipped; with tabs true it is reported like any other control
        // character.
        if (IsControlCharacter(text[i]) && (text[i] != '\t' || tabs))
        {
            return i;
        }
    }
    return -1;
}

ScriptValueCheck::ScriptValueCheck(const CString& owner, const CString& script) : owner(owner), script(script) {}

const CString& ScriptValueCheck::Text(const char* field, const CString& value)
{
    const int at = FindControlCharacter(value);
    if (at >= 0)
    {
        Refuse(field,
               "holds " + DescribeControlCharacter(value[at]) + ", which a line of the " + script + " cannot hold");
    }
    return value;
}

const CString& ScriptValueCheck::TokenValue(const CString& token, const CString& value)
{
    const CString field = "value of the token " + token;
    Text(field.GetString(), value);
    if (lineEndMarker)
    {
        Without(field.GetString(), value, LineEndMarker, ("ends a line of the " + script).GetString());
        // Each token is listed once per line for ReplacedLine's message, even when its own value
        // passes.
        if (std::find(lineTokens.begin(), lineTokens.end(), token) == lineTokens.end())
        {
            lineTokens.push_back(token);
        }
    }
    // The shell check runs only after RefuseShellCharacters has set a non-empty text.
    const int shellCharacter = shellText.IsEmpty() ? -1 : FindShellCharacter(value);
    if (shellCharacter >= 0)
    {
        const char ch = value[shellCharacter];
        CString character;
        if (ch == ' ' || ch == '\t')
        {
            character = ch == ' ' ? "a blank" : "a tab";
        }
        else if (IsControlCharacter(ch) || static_cast<unsigned char>(ch) > 0x7f)
        {
            // Bytes above 0x7f are named by number, so "é" in UTF-8 is reported by its first byte,
            // 195. A control byte was already refused by Text, and that message is the one kept.
            character.Format("the byte %d", static_cast<unsigned char>(ch));
        }
        else
        {
            character.Format("\"%c\"", ch);
        }
        Refuse(field.GetString(), "holds " + character + ", which a shell may read as its own in " + shellText
                                      + " (a value there holds only letters, digits and \"._-@+=:,/\")");
    }
    return value;
}

bool ScriptValueCheck::AddsLineEnd(const CString& written, const CString& replaced)
{
    // Only an increase counts, so markers already in the written line are allowed.
    return CountOf(replaced, LineEndMarker) > CountOf(written, LineEndMarker);
}

void ScriptValueCheck::ReplacedLine(int number, const CString& written, const CString& replaced)
{
    if (AddsLineEnd(written, replaced))
    {
        CString tokens;
        for (const CString& token : lineTokens)
        {
            tokens += (tokens.IsEmpty() ? "" : ", ") + token;
        }
        const bool one = lineTokens.size() == 1;
        CString field;
        field.Format("token%s%s%s", one ? "" : "s", tokens.IsEmpty() ? "" : " ", tokens.GetString());
        if (number > 0)
        {
            field.AppendFormat(" in line %d", number);
        }
        Refuse(field.GetString(), CString(one ? "makes" : "make") + " the line hold \"" + LineEndMarker
                                      + "\", which ends a line of the " + script);
    }
    // The list is cleared whether or not the line was refused, so the next line starts with no
    // tokens.
    lineTokens.clear();
}

const CString& ScriptValueCheck::Delimiter(const char* field, const CString& value)
{
    // Only CR and LF are searched, so a tab or another control byte is accepted as a delimiter.
    const int at = value.FindOneOf("\r\n");
    if (at >= 0)
    {
        Refuse(field,
               "holds " + DescribeControlCharacter(value[at]) + ", which a line of the " + script + " cannot hold");
    }
    return value;
}

const CString& ScriptValueCheck::Unquoted(const char* field, const CString& value, const char* characters)
{
    const int at = value.FindOneOf(characters);
    if (at < 0)
    {
        return value;
    }
    const char ch = value[at];
    // The caller chooses the characters searched; blanks and tabs get their own wording.
    if (ch == ' ' || ch == '\t')
    {
        Refuse(field, CString("holds ") + (ch == ' ' ? "a blank" : "a tab") + ", where the " + script
                          + " uses it as one unquoted word");
    }
    else
    {
        Refuse(field,
               CString("holds \"") + ch + "\", which would be expanded where the " + script + " uses it unquoted");
    }
    return value;
}

const CString& ScriptValueCheck::Without(const char* field, const CString& value, const char* text, const char* action)
{
    if (value.Find(text) >= 0)
    {
        Refuse(field, CString("holds \"") + text + "\", which " + action);
    }
    return value;
}

const CString& ScriptValueCheck::ForSqlcmd(const char* field, const CString& value, bool startsLine)
{
    // "$(" is refused anywhere in the value, whether or not the value starts a line.
    Without(field, value, "$(", "sqlcmd would replace by a variable of its environment");
    // With no line start, no command is looked for. With one, the command found at the start (such
    // as "GO") is then searched for in the value, so it always refuses the value.
    const CString command = startsLine ? SqlcmdCommand(value) : CString();
    if (!command.IsEmpty())
    {
        Without(field, value, command.GetString(), "sqlcmd would take as its own command at a line's start");
    }
    return value;
}

const CString& ScriptValueCheck::ExpandedInBatch(const char* field, const CString& value)
{
    Text(field, value);
    // Control characters are checked first, so a value holding both a line end and "&" is refused
    // for the line end.
    const int at = value.FindOneOf("&|<>^()\"%!");
    if (at >= 0)
    {
        Refuse(field, CString("holds \"") + value[at] + "\", which the command interpreter would act on where the "
                          + script + " expands it");
    }
    return value;
}

void ScriptValueCheck::ExpandedVariables(const ScriptEnvironment& environment, std::initializer_list<const char*> names,
                                         bool quotedOnly)
{
    for (const EnvironmentVariable& variable : environment.Variables())
    {
        for (const char* name : names)
        {
            // Every entry with a given name is checked, so a name added twice has both of its
            // values checked.
            if (variable.name != name)
            {
                continue;
            }
            CString value = variable.value;
            // The value is trimmed as the prologue trims it, so blanks the script never sees
            // cannot cause a refusal.
            value.Trim();
            const CString field = "script variable " + variable.name;
            // Without quotedOnly the full set of batch characters applies. With quotedOnly, only
            // control characters, the double quote and "!" are searched.
            if (!quotedOnly)
            {
                ExpandedInBatch(field.GetString(), value);
                continue;
            }
            Text(field.GetString(), value);
            for (const char* text : {"\"", "!"})
            {
                Without(field.GetString(), value, text,
                        "the command interpreter would act on where the script expands it");
            }
        }
    }
}

void ScriptValueCheck::Refuse(const char* field, const CString& reason)
{
    // Only the first refusal is kept, so the message names the earliest failing field even when
    // later checks also fail.
    if (refusal.IsEmpty())
    {
        // Field "value", owner "load table lt_sales", reason "holds a tab" and script "Unix load
        // script" give "The value of load table lt_sales holds a tab; the Unix load script is not
        // written."; the owner is escaped, the field is not.
        refusal.Format("The %s of %s %s; the %s is not written.", field, PrintableText(owner).GetString(),
                       reason.GetString(), script.GetString());
    }
}
} // namespace Quorvelant
