#pragma once

#include "loader/EngineOdbc.h"
#include "platform/CString.h"

#include <sql.h>

#include <optional>

// A statement of the engine on one connection: allocated and checked when made, closed and dropped on every
// way out. Each call is checked with CheckOdbc; a failure names the call and its input.
class OdbcStatement
{
public:
    // messageBytes limits the diagnostic messages read for this statement.
    explicit OdbcStatement(SQLHDBC connection, size_t messageBytes = sizeof(OdbcError::message),
                           std::source_location where = std::source_location::current());
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;

    // Why the statement could not be allocated; nothing when it was.
    const std::optional<OdbcFailure>& AllocationFailure() const { return allocationFailure; }
    SQLHSTMT Handle() const { return statement; }

    // Each call traces the place of its caller (see CheckOdbc).
    std::optional<OdbcFailure> ExecDirect(const char* sql,
                                          std::source_location where = std::source_location::current());
    std::optional<OdbcFailure> BindCol(SQLUSMALLINT column, SQLSMALLINT cType, void* buffer, SQLLEN bytes,
                                       SQLLEN* indicator, std::source_location where = std::source_location::current());
    // True with a row; false at the end of the rows or, with failure set, when the fetch failed.
    bool Fetch(std::optional<OdbcFailure>& failure, std::source_location where = std::source_location::current());
    // Reads a failure of a call made on Handle() directly.
    std::optional<OdbcFailure> Check(SQLRETURN returnCode, const char* call, const CString& input,
                                     std::source_location where = std::source_location::current()) const;

private:
    SQLHSTMT statement = SQL_NULL_HSTMT;
    size_t messageBytes;
    std::optional<OdbcFailure> allocationFailure;
};
