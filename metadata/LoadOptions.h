#pragma once

#include "platform/CString.h"
#include "rdbms/LoadMethod.h"

struct structZmxLoadInfo;
struct structZmxSsisOptions;

// Load method number of a load type ("F" file, "N" native ODBC, "S" script, ...) from a source
// connection of that type letter; -1 for an unknown or empty load type.
Quorvelant::LoadMethod GetLoadMethod(const CString& loadType, const CString& connectionType, bool hasScript);

// Reads the load options text of the record (with its load method, target database type and source
// connection type already set) into the record's option fields and SSIS group. Always true.
bool ParseLoadOptions(structZmxLoadInfo& load);

// Reads the SSIS options of an option text into the group; fastLoad keeps its value unless the text
// names it. Always true.
bool ParseSsisOptions(const CString& options, structZmxSsisOptions& ssis);
