#pragma once

#include "metadata/records/structZmxColumnList.h"
#include "metadata/records/structZmxConnection.h"
#include "metadata/records/structZmxLoadInfo.h"
#include "metadata/records/structZmxObject.h"
#include "platform/CString.h"

#include <vector>

// The batch script that loads one load table's data file (or every file a wildcard matches) into Parallel
// Data Warehouse with dwloader. The script takes its connection values from the "ZMX_" variables when they
// are defined and falls back on the values given here; user names and passwords reach it only through
// those variables. It reports through its standard output: the result code, the result message, then the
// audit text. scriptFiles gets the endings of the files that the script and dwloader write beside the script
// (its path without the extension, followed by the ending), for the runner to make them new first. Returns
// false, with errorText set, only when a fixed-width column's source column does not name its width; the
// lines then hold the script as far as it got.
bool GeneratePdwLoadScript(const CString& dataFile, const structZmxObject& object, const structZmxLoadInfo& load,
                           const structZmxColumnList& columns, const structZmxConnection& targetConnection,
                           const CString& targetServer, const CString& targetDatabase, const CString& repositoryServer,
                           const CString& repositoryDatabase, const CString& repositorySchema,
                           std::vector<CString>& lines, std::vector<CString>& scriptFiles, CString& errorText);
