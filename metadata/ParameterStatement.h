#pragma once

#include "platform/CString.h"

// Longest name, value and comment of a repository parameter; longer texts are cut to these.
inline constexpr int ParameterNameLimit = 256;
inline constexpr int ParameterValueLimit = 4000;
inline constexpr int ParameterCommentLimit = 256;

// The call of the repository procedure "QvParameterWrite" in the dialect of the repository's database
// type (2 SQL Server, 3 DB2, 5 Oracle, anything else Teradata). The three texts are cut to their limits
// and their single quotes doubled, so that any value arrives intact.
CString FormatParameterWriteStatement(int repositoryKind, const CString& metaSchema, const CString& terminator,
                                      const char* name, const char* value, const char* comment);
