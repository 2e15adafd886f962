/*
 * Wraps one ODBC statement handle on the engine's connection. The constructor allocates the handle
 * and records any failure, and the destructor closes and drops it. Each call forwards to its
 * QvOdbc entry point and passes the return code to Check, which reads diagnostics from this
 * statement's handle up to messageBytes. Callers make the statement, test AllocationFailure, then
 * call ExecDirect, BindCol for each column, and Fetch until it returns false.
 */
#include "loader/OdbcStatement.h"

#include "OdbcClientLib/QvOdbcApi.h"

OdbcStatement::OdbcStatement(SQLHDBC connection, size_t messageBytes, std::source_location where)
    : messageBytes(messageBytes)
{
    // The handles name the connection, not the statement, because diagnostics of a failed
    // allocation are kept on the connection.
    allocationFailure = CheckOdbc(QvOdbc::SQLAllocStmt(connection, &statement), "SQLAllocStmt", "a statement",
                                  OdbcHandles{SQL_NULL_HENV, connection, SQL_NULL_HSTMT, messageBytes}, where);
    // On failure the handle is reset to null, so the destructor frees nothing and Handle() gives
    // the null handle.
    if (allocationFailure)
    {
        statement = SQL_NULL_HSTMT;
    }
}

OdbcStatement::~OdbcStatement()
{
    if (statement == SQL_NULL_HSTMT)
    {
        return;
    }
    // Nothing is left to do on the way out when a driver refuses to close or drop: both results go.
    QvOdbc::SQLFreeStmt(statement, SQL_CLOSE);
    QvOdbc::SQLFreeStmt(statement, SQL_DROP);
}

std::optional<OdbcFailure> OdbcStatement::Check(SQLRETURN returnCode, const char* call, const CString& input,
                                                std::source_location where) const
{
    return CheckOdbc(returnCode, call, input, OdbcHandles{SQL_NULL_HENV, SQL_NULL_HDBC, statement, messageBytes},
                     where);
}

std::optional<OdbcFailure> OdbcStatement::ExecDirect(const char* sql, std::source_location where)
{
    return Check(QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql)), SQL_NTS),
                 "SQLExecDirect", CString(sql), where);
}

std::optional<OdbcFailure> OdbcStatement::BindCol(SQLUSMALLINT column, SQLSMALLINT cType, void* buffer, SQLLEN bytes,
                                                  SQLLEN* indicator, std::source_location where)
{
    CString input;
    input.Format("column %u", static_cast<unsigned>(column));
    return Check(QvOdbc::SQLBindCol(statement, column, cType, buffer, bytes, indicator), "SQLBindCol", input, where);
}

bool OdbcStatement::Fetch(std::optional<OdbcFailure>& failure, std::source_location where)
{
    const SQLRETURN rc = QvOdbc::SQLFetch(statement);
    // Clearing first means a caller that reuses one optional across fetches never sees an earlier
    // row's failure.
    failure.reset();
    // SQL_NO_DATA marks the end of the rows, so it returns false with failure left empty rather
    // than going through Check.
    if (rc == SQL_NO_DATA)
    {
        return false;
    }
    failure = Check(rc, "SQLFetch", "the next row", where);
    return !failure;
}
