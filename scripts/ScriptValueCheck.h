#pragma once

#include "platform/CString.h"
#include "scripts/ScriptEnvironment.h"

#include <initializer_list>
#include <vector>

namespace Quorvelant
{
// The repository texts that a generated script or batch file takes, checked where each goes in. A line of
// a shell, batch or utility script ends at a line end, and a terminal or an interpreter may act on the
// other control characters: a text holding one cannot arrive as data, so the script is not written. The
// first refused text is named, by its field and its owner, never by its value (it may be a secret).
class ScriptValueCheck
{
public:
    // owner names the object ("load table lt_sales"); script what is being written ("Unix load script").
    ScriptValueCheck(const CString& owner, const CString& script);

    // The value as it is; refused when it holds a control character other than the tab.
    const CString& Text(const char* field, const CString& value);
    // A token's value as Text checks it, refused with the token named ("$Pmode$", "$TABLE$"): replacement
    // is textual within a line, but a value may not add or change a line.
    const CString& TokenValue(const CString& token, const CString& value);
    // From here on TokenValue also refuses the marker "{QV_EOL}": for a text whose lines end at the marker
    // (a repository script's text), where a value holding it would add a line.
    void RefuseLineEndMarker() { lineEndMarker = true; }
    // From here on TokenValue also refuses every character but letters, digits and "._-@+=:,/": for a value
    // in a text that a shell parses as a command (where names that text in the message), where any other
    // character may be read as the shell's own.
    void RefuseShellCharacters(const CString& where) { shellText = where; }
    // Whether the text once its tokens are replaced holds more markers than as written. Values that pass one
    // by one may still put a marker together, with each other or with the text around them.
    static bool AddsLineEnd(const CString& written, const CString& replaced);
    // Forgets the tokens shown to TokenValue so far: a line of such a text begins.
    void StartLine() { lineTokens.clear(); }
    // One line of such a text once its tokens are replaced (their values each shown to TokenValue since
    // StartLine): refused, naming those tokens and the line (number 0: the whole text), when it holds more
    // markers than as written.
    void ReplacedLine(int number, const CString& written, const CString& replaced);
    // The value as it is; refused only for a line end (CR or LF): a delimiter of a data file may be any
    // other character.
    const CString& Delimiter(const char* field, const CString& value);
    // The value as it is; refused when it holds one of the characters, for a value that the script uses as
    // one unquoted word: a blank or a tab would split it, "*", "?" and "[" expand it.
    const CString& Unquoted(const char* field, const CString& value, const char* characters);
    // The value as it is; refused when it holds the text, which the reader of the script acts on.
    const CString& Without(const char* field, const CString& value, const char* text, const char* action);

    // The value as it is; refused when sqlcmd would act on it in its script: "$(" anywhere (one of its
    // variables) and, where the value starts a line, one of its own commands (":!!" runs a system command,
    // "GO" ends the batch).
    const CString& ForSqlcmd(const char* field, const CString& value, bool startsLine);

    // The value as it is; refused when it holds a character that the command interpreter acts on in a value
    // it has expanded itself ("&", "|", "<", ">", "^", "(", ")", a double quote, "%", "!"): a batch script
    // that reads the value as %NAME% outside double quotes would run it as part of a command.
    const CString& ExpandedInBatch(const char* field, const CString& value);

    // ExpandedInBatch for each variable of the environment that is named (with its value trimmed, as the
    // script's prologue sets it); with quotedOnly only a double quote and "!" are refused, for variables
    // that the script expands inside double quotes.
    void ExpandedVariables(const ScriptEnvironment& environment, std::initializer_list<const char*> names,
                           bool quotedOnly = false);

    bool Passed() const { return refusal.IsEmpty(); }
    // The message of the first refused text; empty when every text passed.
    const CString& Refusal() const { return refusal; }

private:
    void Refuse(const char* field, const CString& reason);

    CString owner;
    CString script;
    CString refusal;
    bool lineEndMarker = false;
    CString shellText;
    // The tokens replaced in the current line, each once, while the marker is refused.
    std::vector<CString> lineTokens;
};

// Empty when the path can stand between double quotes on the command interpreter's command line as data;
// else the message that refuses it, naming the path and its owner ("load table lt_sales") and ending with
// outcome ("the load is not run"). A double quote would end the quotes, a control character the line, and
// a percent sign is expanded on a command line, where no escape protects it ("%SQLCMDPASSWORD%" would
// become the password).
CString RefusedCommandLinePath(const CString& path, const CString& owner, const char* outcome);

// The text with each control character written as its escape ("\x0A"), for a message.
// A byte that a line of a script or a log cannot show as it is: below a blank, or DEL.
bool IsControlCharacter(char ch);

CString PrintableText(const CString& text);

// The first control character of the text (the tab excepted unless tabs is false), or -1 when none.
int FindControlCharacter(const CString& text, bool tabs = false);
} // namespace Quorvelant
