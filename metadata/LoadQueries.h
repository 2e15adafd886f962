#pragma once

#include "platform/CString.h"

// Statements of the load-definition readers, built for the repository of MetadataConnectionSettings.

// The load table's row joined with its source connection, script, procedure and script language.
CString BuildLoadInfoQuery(int objectKey);
// The load table's post-load actions by action number.
CString BuildLoadActionsQuery(int objectKey);
