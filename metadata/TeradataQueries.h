#pragma once

#include "platform/CString.h"

// The Teradata load's statements on the repository, with the run's own schema prefix as given on the command
// line. objectKeyText is the object key in decimal. The statements on the scheduler's work tables take
// every value as a bound parameter ("?"), in the order the comment gives.

// The repository's default loader routine.
CString BuildDefaultLoaderRoutineQuery(const CString& metaSchema);
// The number of the object's "unixload" load actions.
CString BuildUnixLoadCountQuery(const CString& metaSchema, const char* objectKeyText);
// The object's load actions for its file transfer, in action order, with their host connections.
CString BuildTransferActionsQuery(const CString& metaSchema, const char* objectKeyText, const CString& terminator);

// Task key, job key, sequence, name.
CString BuildTaskHeaderInsert(const CString& metaSchema, const CString& terminator);
// Task key, job key, sequence, line number, line.
CString BuildTaskLineInsert(const CString& metaSchema, const CString& terminator);
// Task key, job key, sequence, name, command, control file.
CString BuildTaskQueueInsert(const CString& metaSchema, const CString& terminator);
// Task key, job key, sequence, name: the count of the task's finished queue rows and their status.
CString BuildTaskQueuePoll(const CString& metaSchema);
// Task key, job key, sequence: the task's rows of one work table ("hdr", "line" or "queue").
CString BuildTaskRowsDelete(const CString& metaSchema, const char* table, const CString& terminator);
