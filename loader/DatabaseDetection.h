#pragma once

#include "platform/CString.h"
#include "rdbms/DatabaseType.h"

// Which database an ODBC connection reaches, told from the driver's information texts: the database
// name, DBMS name and DBMS version run together, and the driver name and version run together.

struct RepositoryDatabase
{
    bool isSqlServer = false;
    bool isOracle = false;
    bool isDb2 = false;
    bool isTeradata = false;
    // The repository's database type: SQL Server, Oracle, DB2, else Teradata (also when nothing matched).
    Quorvelant::DatabaseType kind = Quorvelant::DatabaseTeradata;
};

RepositoryDatabase DetectRepositoryDatabase(const char* dbmsText, const char* driverText);

enum class SourceDatabase
{
    SqlServer,
    Oracle,
    Db2,
    Teradata,
    Progress,
    Text,
    Other,
};

// The first kind that matches, in the order Oracle, SQL Server, DB2, Teradata, Progress, text driver.
SourceDatabase DetectSourceDatabase(const char* dbmsText, const char* driverText);

// The names under which the repository's settings are recorded: the database is the schema text up to its
// first "." (at most 258 characters); the schema prefix and owner are the schema text and the user, or
// "dbo." and "dbo" on SQL Server.
struct RepositoryNames
{
    CString database;
    CString schemaPrefix;
    CString owner;
};

RepositoryNames RepositoryNamesFor(bool isSqlServer, const CString& userName, const CString& schema);
