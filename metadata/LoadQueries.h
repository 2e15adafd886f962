#pragma once

#include "platform/CString.h"

// Statements of the load-definition readers, built for the repository of MetadataConnectionSettings.

// The load table's row joined with its source connection, script, procedure and script language.
CString BuildLoadInfoQuery(int objectKey);
// The load table's post-load actions by action number.
CString BuildLoadActionsQuery(int objectKey);

// The engine's statements on the retro copy and load column tables. They carry the run's own schema prefix
// as given on the command line (also on SQL Server) and no terminator, unlike the reader's statements.
// objectKeyText is the object key in decimal.

// Source table, schema and connection key of a retro copy object.
CString BuildRetroSourceQuery(const CString& metaSchema, const char* objectKeyText);
// The column mapping of a load table, or of a retro copy object (object type 22) when retroCopy is set.
CString BuildObjectColumnQuery(const CString& metaSchema, const char* objectKeyText, bool retroCopy);
// The engine's statement on the load actions that run after the load of an object (type "A"), in action
// order; a Teradata target leaves out the programs its file transfer handles or that no road runs.
CString BuildAfterLoadActionsQuery(const CString& metaSchema, const char* objectKeyText, bool teradataTarget);
