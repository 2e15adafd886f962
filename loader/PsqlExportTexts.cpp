/*
 * Builds the psql script text and psql command line of an export, and screens the repository texts
 * that go into them. BuildPsqlExportSql and BuildPsqlTriggerSql append SQL that psql runs with
 * ON_ERROR_STOP set, and they quote file names through QuoteSqlLiteral. BuildPsqlTriggerSql then
 * appends its command through BuildPsqlCommand. RefusedPsqlExportText checks the same texts with
 * ScriptValueCheck, and uses HoldsPsqlCommand on the SQL that psql reads as a plain line.
 * ExportResultMessage turns psql's exit code, or ExportFileMissingStatus, into the reported
 * message.
 */
#include "loader/PsqlExportTexts.h"

#include "scripts/EscapeForBatch.h"
#include "scripts/FormatUnixVariableValue.h"
#include "scripts/ScriptValueCheck.h"

#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

// Each single quote is doubled before the text is wrapped, so it's becomes 'it''s'.
CString QuoteSqlLiteral(const CString& text)
{
    CString quoted = text;
    quoted.Replace("'", "''");
    return "'" + quoted + "'";
}

void BuildPsqlExportSql(CString& out, const structZmxExportInfo& exportInfo, const CString& table,
                        const CString& dataFile)
{
    // The where clause goes in verbatim after a space, so it must carry its own WHERE keyword.
    CString query = "SELECT * FROM " + table;
    if (!exportInfo.whereClause.IsEmpty())
    {
        query += " " + exportInfo.whereClause;
    }
    // This is set before any statement, so a failing CREATE or \COPY stops psql with a nonzero
    // exit code instead of running on.
    out += "\\set ON_ERROR_STOP true\n";
    if (exportInfo.useTempTable != 0)
    {
        // The name the export has always used: the product of two draws of the unseeded generator.
        const long first = std::rand();
        const long second = std::rand();
        CString name;
        name.Format("zmx_temp_%ld", first * second);
        out += "CREATE TEMP TABLE " + name + " AS " + query + " DISTRIBUTED RANDOMLY;\n";
        // A temporary table lives only for this psql session, so \COPY must read it in the same
        // script.
        out += "\\COPY " + name;
    }
    else
    {
        // Without a temporary table, the query runs inside \COPY's parentheses.
        out += "\\COPY (" + query + ")";
    }
    out += " TO " + QuoteSqlLiteral(dataFile);
    CString options;
    // The format name is compared without regard to case; any format other than CSV leaves psql's
    // default text format.
    if (exportInfo.exportFormat.CompareNoCase("CSV") == 0)
    {
        options += " CSV";
    }
    if (!exportInfo.fileDelimiter.IsEmpty())
    {
        // Only the first character of the delimiter is used, so '|~' gives DELIMITER '|'.
        options += " DELIMITER " + QuoteSqlLiteral(exportInfo.fileDelimiter.Left(1));
    }
    if (exportInfo.headerRowInd == 'C')
    {
        options += " HEADER";
    }
    // WITH is written only when at least one option was collected, so the line never carries a
    // bare WITH.
    if (!options.IsEmpty())
    {
        out += " WITH" + options;
    }
    // The free export options are appended raw after the collected options.
    if (!exportInfo.exportOptions.IsEmpty())
    {
        out += " " + exportInfo.exportOptions;
    }
    out += "\n";
}

namespace
{
// Letters, digits, underscore, dollar and any byte at or above 0x80 count as part of a name, so
// such a character before a quote or a dollar sign changes how that sign is read.
bool IsIdentifierCharacter(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    return std::isalnum(byte) || ch == '_' || ch == '$' || byte >= 0x80;
}

// Whether psql's reading of an SQL line finds a backslash outside the text's literals, quoted names and
// comments: it would run from there as psql's own command ("\\!" runs a shell command). backslashEscapes
// reads plain literals as a server without standard strings has them.
bool HoldsPsqlCommand(const CString& text, bool backslashEscapes)
{
    const std::string sql = text.str();
    for (size_t i = 0; i < sql.size(); ++i)
    {
        const char ch = sql[i];
        // A dollar quote can open only where the previous character is not part of a name, as in
        // $$ or $tag$ after a space.
        const bool tokenStart = i == 0 || !IsIdentifierCharacter(sql[i - 1]);
        if (ch == '\\')
        {
            // Any backslash reached outside quoting or comments is taken as a psql command.
            return true;
        }
        if (ch == '\'' || ch == '"')
        {
            // Backslash escapes apply only to single-quoted literals, either through the server
            // reading or through an E prefix that stands alone; in E'a\'b' the escaped quote is
            // skipped, but xE'a' counts as unprefixed.
            const bool escapes = ch == '\''
                                 && (backslashEscapes
                                     || (i > 0 && (sql[i - 1] == 'E' || sql[i - 1] == 'e')
                                         && (i == 1 || !IsIdentifierCharacter(sql[i - 2]))));
            for (++i; i < sql.size(); ++i)
            {
                if (escapes && sql[i] == '\\')
                {
                    ++i;
                }
                else if (sql[i] == ch)
                {
                    // A doubled quote stands for one quote and does not close the literal: 'it''s'
                    // stays open across the pair.
                    if (i + 1 < sql.size() && sql[i + 1] == ch)
                    {
                        ++i;
                        continue;
                    }
                    break;
                }
            }
        }
        else if (ch == '$' && tokenStart)
        {
            size_t tagEnd = i + 1;
            while (tagEnd < sql.size() && IsIdentifierCharacter(sql[tagEnd]) && sql[tagEnd] != '$')
            {
                ++tagEnd;
            }
            // The tag must end in $ and must not begin with a digit, so positional parameters such
            // as $1 are not read as quotes.
            if (tagEnd < sql.size() && sql[tagEnd] == '$' && !std::isdigit(static_cast<unsigned char>(sql[i + 1])))
            {
                const std::string tag = sql.substr(i, tagEnd - i + 1);
                const size_t close = sql.find(tag, tagEnd + 1);
                // This jumps to the last character of the closing tag, and an unclosed tag takes
                // the rest as quoted; in $x$a\b$x$ the tag is $x$, i lands on 8, and the backslash
                // at 4 is never seen.
                i = close == std::string::npos ? sql.size() : close + tag.size() - 1;
            }
        }
        else if (sql.compare(i, 2, "--") == 0)
        {
            // After a double dash the scan stops, and nothing further in the text is checked.
            return false;
        }
        else if (sql.compare(i, 2, "/*") == 0)
        {
            int depth = 1;
            for (i += 2; i < sql.size() && depth > 0; ++i)
            {
                if (sql.compare(i, 2, "/*") == 0)
                {
                    ++depth;
                    ++i;
                }
                else if (sql.compare(i, 2, "*/") == 0)
                {
                    --depth;
                    ++i;
                }
            }
            // The inner loop leaves i one past the closing slash, and the outer loop increments it
            // again, so this step back keeps the next character from being skipped.
            --i;
        }
    }
    return false;
}

// A value starting with N yields the literal 'NUL', a value starting with R counts rows, and
// anything else is used as an SQL expression; R gives TRIM(BOTH ' ' FROM TO_CHAR(COUNT(*),
// '999999999999')).
CString RenderTriggerValue(const CString& value)
{
    if (!value.IsEmpty() && value[0] == 'N')
    {
        return "'NUL' ";
    }
    const CString expression = !value.IsEmpty() && value[0] == 'R' ? CString("COUNT(*)") : value;
    return "TRIM(BOTH ' ' FROM TO_CHAR(" + expression + ", '999999999999')) ";
}
} // namespace

void BuildPsqlTriggerSql(CString& script, CString& command, const structZmxExportInfo& exportInfo, const CString& table,
                         const CString& host, const CString& database, const CString& user, const CString& scriptFile,
                         bool onUnixHost)
{
    // The separator joins the values with the first delimiter character, or a comma when none is
    // set; a '|' delimiter gives || '|' ||.
    const CString separator =
        " || "
        + QuoteSqlLiteral(exportInfo.triggerDelimiter.IsEmpty() ? CString(",") : exportInfo.triggerDelimiter.Left(1))
        + " || ";
    CString query = "SELECT " + RenderTriggerValue(exportInfo.triggerParam1);
    // The second and third values are added only when set, while the first is always written.
    for (const CString* value : {&exportInfo.triggerParam2, &exportInfo.triggerParam3})
    {
        if (!value->IsEmpty())
        {
            query += separator + RenderTriggerValue(*value);
        }
    }
    query += " FROM " + table;
    if (!exportInfo.whereClause.IsEmpty())
    {
        query += " " + exportInfo.whereClause;
    }
    // The single result row goes to the file named by triggerName, quoted as a file literal.
    script += "\\set ON_ERROR_STOP true\n\\COPY (" + query + ") TO " + QuoteSqlLiteral(exportInfo.triggerName) + "\n";
    BuildPsqlCommand(command, scriptFile, host, database, user, onUnixHost);
}

void BuildPsqlCommand(CString& out, const CString& scriptFile, const CString& host, const CString& database,
                      const CString& user, bool onUnixHost)
{
    if (onUnixHost)
    {
        // A shell line on the host: each repository value is one word, taken as data.
        out += "psql -h " + Quorvelant::QuoteForShell(host) + " -d " + Quorvelant::QuoteForShell(database) + " -U "
               + Quorvelant::QuoteForShell(user) + " -f " + Quorvelant::QuoteForShell(scriptFile) + "\n";
        return;
    }
    // The record of what ran, in the form of a batch file: each value is one argument there, as data.
    const auto argument = [](const CString& text) { return Quorvelant::EscapeForBatch(text, 0, 0, 0, false); };
    // Only the script file is wrapped in double quotes on this line, and it is escaped with a
    // different first mode argument from the other values.
    out += "@echo off\npsql.exe -h " + argument(host) + " -d " + argument(database) + " -U " + argument(user) + " -f \""
           + Quorvelant::EscapeForBatch(scriptFile, 2, 0, 0, false) + "\"\n";
}

CString RefusedPsqlExportText(const structZmxExportInfo& exportInfo, const CString& exportName,
                              const PsqlExportNames& names)
{
    // The order of the checks below is the order in which a refusal is found.
    Quorvelant::ScriptValueCheck check("export " + exportName, "psql export script");
    check.Text("source table", names.table);
    check.Text("where clause", exportInfo.whereClause);
    // The temporary table's statement is a line of SQL that psql reads itself, the where clause after the
    // table (a quote that the table opens goes on into it); the "\\COPY" lines are not.
    if (exportInfo.useTempTable != 0)
    {
        const CString query = names.table + " " + exportInfo.whereClause;
        for (const auto& [field, text] : std::initializer_list<std::pair<const char*, const CString&>>{
                 {"source table", names.table}, {"where clause", query}})
        {
            // Each text is scanned under both readings of plain literals, so a backslash is caught
            // whichever way the server treats them.
            if (HoldsPsqlCommand(text, false) || HoldsPsqlCommand(text, true))
            {
                check.Without(field, text, "\\", "psql would take as the start of its own command");
            }
        }
    }
    check.Text("export options", exportInfo.exportOptions);
    check.Delimiter("file delimiter", exportInfo.fileDelimiter.Left(1));
    check.Text("data file", names.dataFile);
    // The trigger texts are checked only when both a trigger name and a first trigger value are
    // set.
    if (!exportInfo.triggerName.IsEmpty() && !exportInfo.triggerParam1.IsEmpty())
    {
        check.Delimiter("trigger delimiter", exportInfo.triggerDelimiter.Left(1));
        check.Text("first trigger value", exportInfo.triggerParam1);
        check.Text("second trigger value", exportInfo.triggerParam2);
        check.Text("third trigger value", exportInfo.triggerParam3);
        check.Text("trigger file", names.triggerFile);
    }
    check.Text("host", names.host);
    check.Text("database", names.database);
    check.Text("user", names.user);
    return check.Refusal();
}

void TrimChars(CString& text, const char* set)
{
    text.TrimRight(set);
    text.TrimLeft(set);
}

const char* ExportResultMessage(int status)
{
    switch (status)
    {
    case 0: return "Export completed normally";
    case 1: return "Export Failed. A fatal error occurred in the export utility";
    case 2: return "Export Failed. A connection error occurred in the export utility";
    case 3: return "Export Failed. A script error occurred in the export utility";
    case ExportFileMissingStatus: return "Export Failed. The export utility ended without writing its output file";
    // Any code outside 0 to 4, including a negative one, falls through to the unrecognised
    // message.
    default: return "Export Failed. An unrecognised error occurred in the export utility";
    }
}
