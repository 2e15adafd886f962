#pragma once

#include "platform/CString.h"

// The repository reader's statements, built for the repository of MetadataConnectionSettings (schema
// prefix, terminator and dialect). Outside text that reaches a statement has its single quotes doubled.

// Session identifier of a new Oracle repository connection.
CString BuildSessionIdentifierCall(const CString& identifier);

// Object look-up: the source-mapping row, the object row by key (key above 0) or by upper-cased name,
// the kind's header-table details, the artificial key column, and the Teradata default database.
CString BuildSourceMappingQuery(int sourceMappingKey);
CString BuildObjectRowQuery(int key, const CString& upperName, bool resolveDatabase);
CString BuildObjectDetailQuery(int key, int objectType);
CString BuildArtificialKeyQuery(int key, int objectType);
CString BuildDefaultDatabaseQuery(const CString& owner);

// Connection and target readers: the connection by key (above 0), by upper-cased name, or the
// data-warehouse connection when neither is given; the keys of its targets; one target.
CString BuildConnectionQuery(int key, const CString& upperName);
CString BuildConnectionTargetsQuery(int key);
CString BuildTargetQuery(int targetKey);

// A copy of the text with every single quote doubled, for a literal in narrow SQL.
CString DoubleSqlQuotes(const CString& text);
// A key or number in signed decimal.
CString DecimalText(int value);

// The default-schema question to a Greenplum (7) or Parallel Data Warehouse (11) target; empty for others.
CString BuildDefaultSchemaQuery(int databaseType);
