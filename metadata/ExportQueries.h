#pragma once

#include "platform/CString.h"

// Statements of the export-definition readers, built for the repository of MetadataConnectionSettings.

// The export's qv_export_tab row: by key when upperName is empty, else by the upper-cased table name
// (quotes doubled).
CString BuildExportInfoQuery(int exportKey, const CString& upperName);
// The source table of every column of the export, in column order.
CString BuildExportSourceTablesQuery(int exportKey);
CString BuildExportConnectKeyQuery(int exportKey);
// The database type of the connections of the objects that the export's columns name.
CString BuildExportSourceDatabaseTypeQuery(int exportKey);
// A databaseTypeFilter that keeps every connection.
inline constexpr int AnyDatabaseType = -1;
// The connection and target keys of those objects, of one database type or of any.
CString BuildExportSourceConnectionQuery(int exportKey, int databaseTypeFilter);
