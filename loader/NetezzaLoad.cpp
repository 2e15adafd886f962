/*
 * Runs the Netezza native load as one SQL statement over the target ODBC connection. StatementText
 * builds an INSERT that selects from an external file. Run executes it, reads SQLRowCount and
 * compares that with the rows the extract read. Any ODBC failure returns an outcome that is not
 * succeeded, after logging.
 */
#include "loader/NetezzaLoad.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "loader/OdbcStatement.h"

namespace
{
// Doubles each single quote for a SQL string literal, so a'b becomes a''b.
CString Literal(const CString& text)
{
    CString copy(text);
    copy.Replace("'", "''");
    return copy;
}
} // namespace

NetezzaLoad::NetezzaLoad(const NetezzaLoadInput& input, NativeLoadServices services)
    : input(input), services(std::move(services))
{
}

CString NetezzaLoad::StatementText(const NetezzaLoadInput& input)
{
    CString text = "INSERT INTO " + input.qualifiedName + " SELECT * FROM EXTERNAL '" + Literal(input.dataFileName)
                   + "' \nUSING (" + input.nativeOptions;
    // Each default option is added only when the upper-cased options do not contain its keyword
    // anywhere as a substring. The native options themselves are inserted as given.
    if (input.nativeOptionsUpper.Find("DELIM") < 0)
    {
        text += "\nDELIM '" + Literal(input.fileDelimiter) + "' ";
    }
    if (input.nativeOptionsUpper.Find("REMOTESOURCE") < 0)
    {
        text += "\nREMOTESOURCE 'ODBC' ";
    }
    if (input.nativeOptionsUpper.Find("LOGDIR") < 0)
    {
        text += "\nLOGDIR '" + Literal(input.workDirectory) + "' ";
    }
    text += ")";
    return text;
}

NativeLoadOutcome NetezzaLoad::Run()
{
    NativeLoadOutcome outcome;
    const CString statementText = StatementText(input);
    OdbcStatement statement(input.targetConnection);
    std::optional<OdbcFailure> failure = statement.AllocationFailure();
    // An allocation failure skips execution and is reported through the same insert-error branch.
    if (!failure)
    {
        failure = statement.ExecDirect(statementText.GetString());
    }
    if (failure)
    {
        services.log(statementText.GetString(), 2);
        LogLoadMessage(services, 2, "Target Insert error. %s. %s", failure->error.state, failure->error.message);
        return outcome;
    }
    SQLLEN rows = 0;
    failure = statement.Check(QvOdbc::SQLRowCount(statement.Handle(), &rows), "SQLRowCount", "the insert");
    if (failure)
    {
        // On a row-count failure the log shows the extract's select, not the insert text.
        services.log(input.extractSelect.GetString(), 2);
        LogLoadMessage(services, 2, "Failure accessing row count. %s. %s", failure->error.state,
                       failure->error.message);
        return outcome;
    }
    outcome.rowsLoaded = rows;
    // The driver may return a negative count; it is then not reported, yet the load still counts
    // as succeeded.
    outcome.rowsReported = rows >= 0;
    outcome.succeeded = true;
    // For example, 1000 rows read and 998 loaded gives a warning; a negative count never matches a
    // non-negative rowsRead.
    if (outcome.rowsLoaded == input.rowsRead)
    {
        services.log("Data Load completed with success.", 3);
        return outcome;
    }
    // Rows lost between the data file and the table: the load is not a clean success.
    services.log("Not all rows loaded.", 3);
    LogLoadMessage(services, 2, "%d rows read, %lld rows loaded.", input.rowsRead,
                   static_cast<long long>(outcome.rowsLoaded));
    outcome.warning = true;
    return outcome;
}
