#pragma once

#include "loader/EngineOdbc.h"
#include "platform/CString.h"

#include <sql.h>

#include <optional>

// An ODBC environment of the engine, freed on every way out. Its connections must be released first:
// declare it before them.
class OdbcEnvironment
{
public:
    OdbcEnvironment() = default;
    ~OdbcEnvironment();
    OdbcEnvironment(const OdbcEnvironment&) = delete;
    OdbcEnvironment& operator=(const OdbcEnvironment&) = delete;

    // Allocates the environment for connections to that data source (a previous one is freed first).
    std::optional<OdbcFailure> Allocate(const CString& dataSource);
    void Release();
    SQLHENV Handle() const { return environment; }

private:
    SQLHENV environment = SQL_NULL_HENV;
};
