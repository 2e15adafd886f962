/*
 * Escapes by successive replacements. Percent signs are doubled first. Quoted positions then
 * double their quotes, and bare positions get carets before metacharacters. Carets already in the
 * text are multiplied before any rule inserts new ones, so inserted carets are never doubled
 * again.
 */
#include "scripts/EscapeForBatch.h"

namespace Quorvelant
{
CString EscapeForBatch(const CString& text, int quoting, int level, int keepClosingParenthesis, bool delayedExpansion)
{
    CString escaped(text);
    escaped.Replace("%", "%%");
    // Delayed expansion strips carets and expands "!" only on a line that holds an exclamation mark.
    const bool stripsCarets = delayedExpansion && escaped.Find('!') >= 0;

    if (quoting == 1 || quoting == 2)
    {
        if (stripsCarets)
        {
            // A quoted "!" line still loses carets to delayed expansion, so carets are doubled and
            // "!" gets one caret.
            escaped.Replace("^", "^^");
            escaped.Replace("!", "^!");
        }
        escaped.Replace("\"", "\"\"");
        if (quoting == 1)
            escaped = CString("\"") + escaped + "\"";
        return escaped;
    }
    if (quoting != 0)
        return escaped;

    if (stripsCarets)
    {
        escaped.Replace("^", "^^^^");
        escaped.Replace("!", "^^^!");
    }
    else
        escaped.Replace("^", level == 2 ? "^^^^" : "^^");

    const char* commandPrefix = level == 2 ? "^^^" : "^";
    for (const char* command : {"|", "<", ">", "&"})
        escaped.Replace(command, (CString(commandPrefix) + command).GetString());

    if (keepClosingParenthesis != 1)
        escaped.Replace(")", "^)");

    if (level == 0)
        for (const char* separator : {"=", ",", ";", "\"", " ", "\t"})
            escaped.Replace(separator, (CString("^") + separator).GetString());
    return escaped;
}
} // namespace Quorvelant
