#pragma once

#include "platform/CString.h"

// The repository's connection settings of the current run. One process-wide instance, written once per
// run by SetMetadataConnection after the engine has connected, and read by every repository statement,
// the script writers and the DAO factory.
struct MetadataConnectionSettings
{
    int databaseType = 0;
    int architecture = 0;
    CString dataSource;
    CString userName;
    // Set as the session identifier of every new connection to an Oracle repository.
    CString sessionIdentifier;
    CString password;
    // Written before every repository table name ("dbo." on SQL Server).
    CString schemaPrefix;
    CString database;
    CString owner;
    // Appended to every repository statement: ";", empty on Oracle.
    CString terminator;
};

const MetadataConnectionSettings& GetMetadataConnectionSettings();

// Records the settings, resets the object-type name tables and exports the settings to the environment
// of every child process started later ("ZUL_META_USER", "ZUL_META_PWD", "ZUL_META_DSN",
// "ZUL_META_SCHEMA", "ZUL_META_DB", "ZUL_META_DSN_ARCH").
void SetMetadataConnection(CString dataSource, CString userName, CString password, CString database,
                           CString schemaPrefix, CString owner, int databaseType, int architecture);
