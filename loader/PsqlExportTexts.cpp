#include "loader/PsqlExportTexts.h"

#include "scripts/EscapeForBatch.h"
#include "scripts/FormatUnixVariableValue.h"
#include "scripts/ScriptValueCheck.h"

#include <cstdlib>

CString QuoteSqlLiteral(const CString& text)
{
    CString quoted = text;
    quoted.Replace("'", "''");
    return "'" + quoted + "'";
}

void BuildPsqlExportSql(CString& out, const structZmxExportInfo& exportInfo, const CString& table,
                        const CString& dataFile)
{
    CString query = "SELECT * FROM " + table;
    if (!exportInfo.whereClause.IsEmpty())
    {
        query += " " + exportInfo.whereClause;
    }
    out += "\\set ON_ERROR_STOP true\n";
    if (exportInfo.useTempTable != 0)
    {
        // The name the export has always used: the product of two draws of the unseeded generator.
        const long first = std::rand();
        const long second = std::rand();
        CString name;
        name.Format("zmx_temp_%ld", first * second);
        out += "CREATE TEMP TABLE " + name + " AS " + query + " DISTRIBUTED RANDOMLY;\n";
        out += "\\COPY " + name;
    }
    else
    {
        out += "\\COPY (" + query + ")";
    }
    out += " TO " + QuoteSqlLiteral(dataFile);
    CString options;
    if (exportInfo.exportFormat.CompareNoCase("CSV") == 0)
    {
        options += " CSV";
    }
    if (!exportInfo.fileDelimiter.IsEmpty())
    {
        options += " DELIMITER " + QuoteSqlLiteral(exportInfo.fileDelimiter.Left(1));
    }
    if (exportInfo.headerRowInd == 'C')
    {
        options += " HEADER";
    }
    if (!options.IsEmpty())
    {
        out += " WITH" + options;
    }
    if (!exportInfo.exportOptions.IsEmpty())
    {
        out += " " + exportInfo.exportOptions;
    }
    out += "\n";
}

namespace
{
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
    const CString separator =
        " || "
        + QuoteSqlLiteral(exportInfo.triggerDelimiter.IsEmpty() ? CString(",") : exportInfo.triggerDelimiter.Left(1))
        + " || ";
    CString query = "SELECT " + RenderTriggerValue(exportInfo.triggerParam1);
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
    out += "@echo off\npsql.exe -h " + argument(host) + " -d " + argument(database) + " -U " + argument(user) + " -f \""
           + Quorvelant::EscapeForBatch(scriptFile, 2, 0, 0, false) + "\"\n";
}

CString RefusedPsqlExportText(const structZmxExportInfo& exportInfo, const CString& exportName,
                              const PsqlExportNames& names)
{
    Quorvelant::ScriptValueCheck check("export " + exportName, "psql export script");
    check.Text("source table", names.table);
    check.Text("where clause", exportInfo.whereClause);
    check.Text("export options", exportInfo.exportOptions);
    check.Delimiter("file delimiter", exportInfo.fileDelimiter.Left(1));
    check.Text("data file", names.dataFile);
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
    default: return "Export Failed. An unrecognised error occurred in the export utility";
    }
}
