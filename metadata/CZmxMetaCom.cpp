/*
 * Hands out ODBC statements on the metadata database from a fixed set of slots and runs queries on
 * them. GetMetaStatement takes the first slot that is not busy. It reconnects the slot when its
 * connection no longer answers and either reuses or allocates the slot's statement.
 * ReleaseMetaStatement resets that statement and frees the slot. RecordResult and CheckMetaResult
 * keep the last return code, SQLSTATE and diagnostic text, and on a failure they set errorText and
 * release the slot. ReadRows drives execute and fetch through these checks, and RunQuery and
 * ReadFirstText adapt it. A slot stays busy until it is released, so each caller of
 * GetMetaStatement must release it.
 */
#include "metadata/CZmxMetaCom.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "metadata/MetaColumn.h"
#include "metadata/MetaQueries.h"
#include "metadata/MetadataConnectionSettings.h"
#include "platform/TextConversion.h"
#include "rdbms/ArchitectureText.h"
#include "rdbms/DatabaseType.h"

#include <cstring>
#include <stdexcept>

namespace
{
// Formats the bitness shown in connect failures; when the conversion throws out_of_range the raw
// number is printed instead, so a value of 7 gives "(7bit)".
CString BitnessText(int architecture)
{
    CString text;
    try
    {
        const std::string bits = Quorvelant::Platform::WideToUtf8(
            Quorvelant::Rdbms::ArchitectureToString(static_cast<Quorvelant::Architecture>(architecture)));
        text.Format("(%sbit)", bits.c_str());
    }
    catch (const std::out_of_range&)
    {
        text.Format("(%dbit)", architecture);
    }
    return text;
}
} // namespace

CZmxMetaCom::CZmxMetaCom()
{
    // A fresh object reports status -3 and lastNumber -1 until a run sets them.
    runResult.resultMessage = "No Result Message";
    runResult.status = -3;
    runResult.lastNumber = -1;

    // A failed allocation does not throw: it only sets errorText, which callers must check.
    lastReturnCode = QvOdbc::SQLAllocEnv(&environment);
    if (!SQL_SUCCEEDED(lastReturnCode))
        errorText = "Unable to allocate Meta ODBC Environment";
}

CZmxMetaCom::~CZmxMetaCom()
{
    // Each slot's handles are dropped before the environment they came from is freed.
    for (int slot = 0; slot < SlotCount; ++slot)
    {
        DropSlotHandles(slot);
        busy[slot] = 0;
    }
    if (environment != SQL_NULL_HENV)
    {
        QvOdbc::SQLFreeEnv(environment);
        environment = SQL_NULL_HENV;
    }
}

// The statement is dropped before its connection is disconnected and freed, because an ODBC
// statement belongs to its connection; both handles end null so the slot reconnects on its next
// use.
void CZmxMetaCom::DropSlotHandles(int slot)
{
    if (statements[slot] != SQL_NULL_HSTMT)
    {
        QvOdbc::SQLFreeStmt(statements[slot], SQL_DROP);
        statements[slot] = SQL_NULL_HSTMT;
    }
    if (connections[slot] != SQL_NULL_HDBC)
    {
        QvOdbc::SQLDisconnect(connections[slot]);
        QvOdbc::SQLFreeConnect(connections[slot]);
        connections[slot] = SQL_NULL_HDBC;
    }
}

bool CZmxMetaCom::GetMetaStatement(int& slotOut, SQLHENV& environmentOut, SQLHDBC& connectionOut,
                                   SQLHSTMT& statementOut)
{
    // slotOut is 0 on every failure, so callers must go by the result, not the slot.
    slotOut = 0;
    int slot = 0;
    // Takes the first free slot; when all slots are busy nothing is waited for and the call fails.
    while (slot < SlotCount && busy[slot])
        ++slot;
    if (slot == SlotCount)
    {
        errorText = "No Statements available for meta connectivity. Please contact Support.";
        return false;
    }

    // Asking for the driver name serves as a liveness check: an error or invalid handle marks the
    // connection dead, and a slot never connected counts as dead too.
    if (connections[slot] != SQL_NULL_HDBC)
    {
        char driverName[129] = {};
        SQLSMALLINT length = 0;
        lastReturnCode =
            QvOdbc::SQLGetInfoA(connections[slot], SQL_DRIVER_NAME, driverName, sizeof(driverName), &length);
    }
    else
    {
        lastReturnCode = SQL_INVALID_HANDLE;
    }

    if (lastReturnCode == SQL_INVALID_HANDLE || lastReturnCode == SQL_ERROR)
    {
        // A dead connection is replaced, not leaked.
        DropSlotHandles(slot);

        lastReturnCode = QvOdbc::SQLAllocConnect(environment, &connections[slot]);
        // RecordResult returns true on failure; its diagnosticText then goes into errorText.
        if (RecordResult(slot, lastReturnCode, "Allocate ODBC Connection"))
        {
            errorText.Format("%s %s", "Unable to allocate ODBC Connection for Meta database.\n", diagnosticText);
            busy[slot] = 0;
            connections[slot] = SQL_NULL_HDBC;
            return false;
        }

        const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
        const CString bitness = BitnessText(settings.architecture);
        // The settings' data source, user and password are converted from UTF-8 to SQL wide text,
        // and the architecture is passed along to the connect.
        const auto dataSource = Quorvelant::Platform::Utf8ToSqlW(settings.dataSource.str());
        const auto user = Quorvelant::Platform::Utf8ToSqlW(settings.userName.str());
        const auto password = Quorvelant::Platform::Utf8ToSqlW(settings.password.str());
        lastReturnCode = QvOdbc::QvOdbcConnect(connections[slot], dataSource.c_str(), user.c_str(), password.c_str(),
                                               settings.architecture);
        if (RecordResult(slot, lastReturnCode, "Meta Connect"))
        {
            CString connectText;
            connectText.Format("ODBC Meta Connection failed. %s on %s %s -", settings.userName.GetString(),
                               settings.dataSource.GetString(), bitness.GetString());
            connectText += "The error returned from the odbc connection attempt is:\n";
            errorText.Format("%s %s", connectText.GetString(), diagnosticText);
            busy[slot] = 0;
            // The connection was allocated but never connected, so it is freed without a
            // disconnect.
            QvOdbc::SQLFreeConnect(connections[slot]);
            connections[slot] = SQL_NULL_HDBC;
            return false;
        }
        // A new connection has no statement yet; forcing SQL_INVALID_HANDLE sends it into the
        // allocation below.
        lastReturnCode = SQL_INVALID_HANDLE;
    }
    else if (statements[slot] != SQL_NULL_HSTMT)
    {
        // A live slot reuses its statement after closing any open cursor; only a failed close
        // makes it allocate a new one.
        lastReturnCode = QvOdbc::SQLFreeStmt(statements[slot], SQL_CLOSE);
    }
    else
    {
        lastReturnCode = SQL_INVALID_HANDLE;
    }

    if (lastReturnCode == SQL_INVALID_HANDLE || lastReturnCode == SQL_ERROR)
    {
        if (statements[slot] != SQL_NULL_HSTMT)
        {
            QvOdbc::SQLFreeStmt(statements[slot], SQL_DROP);
            statements[slot] = SQL_NULL_HSTMT;
        }
        // A failed allocation leaves the slot without a statement, which fails the call below.
        if (!SQL_SUCCEEDED(QvOdbc::SQLAllocStmt(connections[slot], &statements[slot])))
            statements[slot] = SQL_NULL_HSTMT;
        const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
        // Only an Oracle repository with a session identifier set gets it, once for each newly
        // allocated statement.
        if (statements[slot] != SQL_NULL_HSTMT && settings.databaseType == Quorvelant::DatabaseOracle
            && !settings.sessionIdentifier.IsEmpty())
            SetSessionIdentifier(statements[slot]);
    }

    if (statements[slot] != SQL_NULL_HSTMT)
    {
        // The slot stays busy from here until ReleaseMetaStatement.
        busy[slot] = 1;
        slotOut = slot;
        environmentOut = environment;
        connectionOut = connections[slot];
        statementOut = statements[slot];
        return true;
    }
    errorText = "The connection to the metadata database could not be established.";
    busy[slot] = 0;
    return false;
}

void CZmxMetaCom::SetSessionIdentifier(SQLHSTMT statement)
{
    // Best effort: a repository that refuses the identifier still serves the reader.
    SQLINTEGER result = 0;
    SQLLEN indicator = 0;
    // Parameter 1 is bound as an output integer; the cursor, bindings and parameters are all reset
    // afterwards, so the caller receives a statement with nothing bound.
    QvOdbc::SQLBindParameter(statement, 1, SQL_PARAM_OUTPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &result, sizeof(result),
                             &indicator);
    CString call = BuildSessionIdentifierCall(GetMetadataConnectionSettings().sessionIdentifier);
    QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(call.GetBuffer()), SQL_NTS);
    QvOdbc::SQLFreeStmt(statement, SQL_CLOSE);
    QvOdbc::SQLFreeStmt(statement, SQL_UNBIND);
    QvOdbc::SQLFreeStmt(statement, SQL_RESET_PARAMS);
}

bool CZmxMetaCom::ReleaseMetaStatement(int slot)
{
    // A slot outside the range is refused without touching any slot.
    if (slot < 0 || slot >= SlotCount)
        return false;
    bool released = true;
    if (statements[slot] != SQL_NULL_HSTMT)
    {
        // The three codes are ORed as 16-bit values: only SQL_SUCCESS (0) and
        // SQL_SUCCESS_WITH_INFO (1) keep the result at 0 or 1, while SQL_ERROR (-1) becomes 0xFFFF
        // and makes the release report false.
        const uint16_t results = static_cast<uint16_t>(QvOdbc::SQLFreeStmt(statements[slot], SQL_CLOSE))
                                 | static_cast<uint16_t>(QvOdbc::SQLFreeStmt(statements[slot], SQL_UNBIND))
                                 | static_cast<uint16_t>(QvOdbc::SQLFreeStmt(statements[slot], SQL_RESET_PARAMS));
        released = results == 0 || results == 1;
    }
    // The slot is freed even when the reset failed.
    busy[slot] = 0;
    return released;
}

// Returns true on failure. Each call clears the previous diagnostics and errorText, so they
// describe only the latest result; an empty statement text keeps the previous lastStatement.
bool CZmxMetaCom::RecordResult(int slot, SQLRETURN returnCode, const CString& statementText)
{
    if (!statementText.IsEmpty())
        lastStatement = statementText;
    errorText.Empty();
    lastReturnCode = returnCode;
    sqlState[0] = 0;
    diagnosticText[0] = 0;
    nativeError = 0;
    diagnosticLength = 0;
    if (SQL_SUCCEEDED(returnCode))
        return false;
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // Only the first diagnostic record is read, using the slot's environment, connection and
    // statement handles.
    diagnosticResult =
        QvOdbc::SQLErrorA(environment, connections[slot], statements[slot], reinterpret_cast<SQLCHAR*>(sqlState),
                          &native, reinterpret_cast<SQLCHAR*>(diagnosticText), sizeof(diagnosticText), &length);
    nativeError = native;
    diagnosticLength = length;
    return true;
}

bool CZmxMetaCom::CheckMetaResult(int slot, SQLRETURN returnCode, CString statementText, CString failureText,
                                  bool appendDiagnostic, bool ignoreNativeError100)
{
    if (slot < 0 || slot >= SlotCount)
        return false;
    if (!RecordResult(slot, returnCode, statementText))
        return false;
    // With ignoreNativeError100, native error 100 counts as no failure: the slot stays taken and
    // errorText stays empty.
    if (ignoreNativeError100 && nativeError == 100)
        return false;
    if (appendDiagnostic)
        errorText.Format("%s %s", failureText.GetString(), diagnosticText);
    else
        errorText = failureText;
    // On a reported failure the slot is already released here, so the caller only has to return.
    ReleaseMetaStatement(slot);
    // A connection the driver reports lost (SQLSTATE class 08) still answers the liveness question of
    // GetMetaStatement; drop it so that the slot's next use connects afresh.
    if (std::strncmp(sqlState, "08", 2) == 0)
        DropSlotHandles(slot);
    return true;
}

bool CZmxMetaCom::EqualsSingleCharacter(const CString& text, char ch) const
{
    // True only for a one-character text equal to ch: "Y" matches 'Y', while "YY" and "" do not.
    return text.GetLength() == 1 && text[0] == ch;
}

bool CZmxMetaCom::FailsCheck(int slot, SQLRETURN returnCode, const CString& sql, const MetaCheck& check)
{
    // A check with failure text records diagnostics and builds errorText. A check without one only
    // releases the slot on failure, leaving errorText and the diagnostics as they were.
    // SQL_SUCCESS_WITH_INFO passes as success in both cases.
    if (check.failureText)
        return CheckMetaResult(slot, returnCode, sql, check.failureText, check.appendDiagnostic,
                               check.ignoreNativeError100);
    if (SQL_SUCCEEDED(returnCode))
        return false;
    ReleaseMetaStatement(slot);
    return true;
}

bool CZmxMetaCom::ReadRows(const CString& sql, const std::function<void(SQLHSTMT)>& bind,
                           const std::function<bool()>& onRow, const MetaCheck& execution, const MetaCheck& fetch)
{
    // Returns false when no statement could be had or a check failed, and the slot is then already
    // released; otherwise it returns true after releasing the slot itself.
    int slot = 0;
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!GetMetaStatement(slot, env, connection, statement))
        return false;

    bind(statement);
    // The text is copied because SQLExecDirectA takes a writable buffer.
    CString text = sql;
    const SQLRETURN executed = QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(text.GetBuffer()), SQL_NTS);
    if (FailsCheck(slot, executed, sql, execution))
        return false;
    for (;;)
    {
        const SQLRETURN fetched = QvOdbc::SQLFetch(statement);
        // SQL_NO_DATA ends the rows normally, also when there were none.
        if (fetched == SQL_NO_DATA)
            break;
        if (FailsCheck(slot, fetched, sql, fetch))
            return false;
        // A failure the check chose to ignore ends the rows.
        if (!SQL_SUCCEEDED(fetched) || !onRow())
            break;
    }
    ReleaseMetaStatement(slot);
    return true;
}

bool CZmxMetaCom::RunQuery(const CString& sql, const std::function<void(SQLHSTMT)>& bind,
                           const std::function<void()>& onRow, const char* findFailure, const char* readFailure,
                           bool appendDiagnostic, bool ignoreNativeError100)
{
    // The row callback never stops the rows, and execution and fetch share the diagnostic settings
    // while keeping their own failure texts.
    return ReadRows(sql, bind,
                    [&] {
                        onRow();
                        return true;
                    },
                    {findFailure, appendDiagnostic, ignoreNativeError100},
                    {readFailure, appendDiagnostic, ignoreNativeError100});
}

bool CZmxMetaCom::ReadFirstText(const CString& sql, int length, CString& value, bool& found, const MetaCheck& execution,
                                const MetaCheck& fetch)
{
    // Binds column 1 as text of the given length and stops after the first row; when there is no
    // row, found stays false and value is unchanged, yet the call still returns true.
    MetaTextColumn column(length);
    found = false;
    const auto onRow = [&] {
        found = true;
        value = column.Text();
        return false;
    };
    return ReadRows(
        sql, [&](SQLHSTMT statement) { column.Bind(statement, 1); }, onRow, execution, fetch);
}
