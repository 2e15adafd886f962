/*
 * Generates batch lines that read a trigger file with for /F into single-letter variables, double
 * the quote characters in them, and emit one store command per defined field. The for /F line runs
 * with delayed expansion off, so an exclamation mark in the file stays part of the field. Delayed
 * expansion is switched back on before the doubling lines, because their !X:'=''! substitutions
 * need it.
 */
#include "scripts/AppendBatchTriggerParsing.h"

#include "scripts/EscapeForBatch.h"

namespace Quorvelant
{
CString EscapeQuotedSqlTextOnDelayedLine(const CString& text)
{
    CString literal(text);
    // Quotes are doubled before the batch escape, so the escape works on the final SQL literal
    // text.
    literal.Replace("'", "''");
    // The line's own "!" makes delayed expansion strip carets everywhere on it, so the text is escaped as if
    // it held one too; the added mark comes back as "^!" and is cut off again.
    const CString escaped = EscapeForBatch(literal + "!", 2, 0, 0, true);
    // Example: "ab" is escaped as "ab!", and the last two characters, the added "^!", are dropped.
    return escaped.Left(escaped.GetLength() - 2);
}

void AppendBatchTriggerParsing(std::vector<CString>& lines, const CString& fileVariable, const CString& separator,
                               const CString& prefix, int leadingFields, const CString& commandHead,
                               const CString& commandTail, bool doubleQuotes)
{
    CString remark;
    remark.Format("REM Get the first %d and all remaining parameters.", leadingFields);
    lines.push_back(remark);
    lines.push_back(CString("SET TRIG_PATH=") + fileVariable);
    lines.emplace_back("setlocal DisableDelayedExpansion");

    CString range;
    // leadingFields 0 or less leaves range empty, giving "tokens=*" (one variable with the whole
    // line). 1 gives "tokens=1*" and 3 gives "tokens=1-3*".
    if (leadingFields == 1)
        range = "1";
    else if (leadingFields > 1)
        range.Format("1-%d", leadingFields);
    const CString options = CString("usebackq tokens=") + range + "* delims=" + separator;
    std::vector<CString> letters;
    // One letter per leading field plus one for the rest. Example: 2 gives A, B and C, with C
    // holding everything after the second separator; for /F fills them in order from %%A.
    for (int i = 0; i <= leadingFields; ++i)
        letters.emplace_back(static_cast<char>('A' + i));
    // The body runs for each non-empty line, so the variables end up holding the fields of the
    // last one.
    CString reading = CString("for /F ") + EscapeForBatch(options, 0, 0, 1, false) + " %%A in (`type %TRIG_PATH%`) do ";
    for (size_t i = 0; i < letters.size(); ++i)
        reading += (i > 0 ? CString(" & ") : CString()) + "(SET " + letters[i] + "=%%" + letters[i] + ")";
    lines.push_back(reading);
    lines.emplace_back("setlocal EnableDelayedExpansion");

    lines.emplace_back("REM Double any single quotes because these parameters appear in SQL string literals.");
    for (const CString& letter : letters)
        lines.push_back(CString("if defined ") + letter + " SET " + letter + "=!" + letter + ":'=''!");
    if (doubleQuotes)
    {
        lines.emplace_back(
            "REM Double any double quotes because these parameters appear inside quoted command arguments.");
        for (const CString& letter : letters)
            lines.push_back(CString("if defined ") + letter + " SET " + letter + "=!" + letter + ":\"=\"\"!");
    }

    lines.emplace_back("REM Now store the parameters.");
    // Escaped once and reused for every field's store line.
    const CString name = EscapeQuotedSqlTextOnDelayedLine(prefix);
    for (size_t i = 0; i < letters.size(); ++i)
    {
        CString store;
        // The parameter name is the prefix, "_" and the field's index from 0. Example: prefix P
        // with two letters stores P_0 from A and P_1 from B.
        store.Format("if defined %s %s'%s_%zu','!%s!','script load'%s", letters[i].GetString(), commandHead.GetString(),
                     name.GetString(), i, letters[i].GetString(), commandTail.GetString());
        lines.push_back(store);
    }
}
} // namespace Quorvelant
