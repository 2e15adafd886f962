#pragma once

#include "platform/CString.h"

#include <ostream>

// Written after each line of a script text read from the repository; the engine splits on it.
inline constexpr const char* EndOfLineMarker = "{QV_EOL}";
// Name of database type 13, shown with a "*" after it.
inline constexpr const char* CustomDatabaseName = "Custom";
// Flag keys of connection attribute texts.
inline constexpr const char* DoNotCreateIndexesFlag = "DoNotCreateIndexes";
inline constexpr const char* CreateProcsInTableTgtFlag = "CreateProcsInTableTgt";

// Connection type letters of the repository (column dc_type), by index: 0 none, 1 "D", 2 "O", 3 "U",
// 4 "W", 5 "M", 6 "A", 7 "H", 8 "Z". An index outside 0 to 8 gives the empty text.
CString GetConnectionTypeCode(int index);
// The index 1 to 8 of the text's first character (case-sensitive), or 0.
int ParseConnectionTypeCode(const CString& type);

CString GetDatabaseTypeName(int databaseType);

// The repository's name of an object type when it stored one, else the built-in name; numbers outside
// 1 to 33 come back as their decimal text.
CString GetObjectTypeName(int objectType);
// Stores a name read from the repository; indices outside 0 to 33 are ignored.
void SetObjectTypeName(int index, const CString& name);
// Every repository name back to "Unused", the built-in names in place; called once per run.
void ResetObjectTypeNames();

// Display name of a table's sub-kind; a database type of 0 stands for the repository's.
CString GetTableTypeName(int objectType, const CString& typeIndicator, int databaseType);
CString GetDistributionName(int databaseType, int objectType, const CString& distributionIndicator);

bool IsTableObjectType(int objectType);
bool IsViewObjectType(int objectType);
// Kinds whose column table may mark an artificial key column.
bool HasArtificialKey(int objectType);
bool AllowsPartitioning(int objectType, int databaseType);
// A database type of 0 stands for the repository's.
bool SupportsSequences(int databaseType);

std::ostream& operator<<(std::ostream& stream, const CString& text);
