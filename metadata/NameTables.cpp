#include "metadata/NameTables.h"

#include "metadata/MetadataConnectionSettings.h"

#include <array>
#include <cctype>

namespace
{
constexpr int ObjectTypeNameCount = 34;

const std::array<const char*, 9> ConnectionTypeCodes = {"", "D", "O", "U", "W", "M", "A", "H", "Z"};

// clang-format off
const std::array<const char*, ObjectTypeNameCount> BuiltInObjectTypeNames = {
    "",           "Procedure",      "KPI Fact Table", "Host Script", "Template",    "Fact Table",
    "Dimension",  "Stage Table",    "Load Table",     "Aggregate",   "Index",       "Connection",
    "Dimension View", "Export",     "Group",          "Cube",        "Cube Virtual", "Report",
    "View",       "File",           "Join Index",     "Retro",       "Retro Copy",  "OLAP Cube",
    "OLAP Dimension", "OLAP Role",  "Data Store",     "EDW 3NF",     "Hub",         "Satellite",
    "Link",       "CUSTOM 1",       "CUSTOM 2",       ""};
// clang-format on

const char* const UnusedName = "Unused";

struct ObjectTypeNameTables
{
    std::array<CString, ObjectTypeNameCount> builtIn;
    std::array<CString, ObjectTypeNameCount> repository;

    ObjectTypeNameTables() { Reset(); }

    void Reset()
    {
        for (int i = 0; i < ObjectTypeNameCount; ++i)
        {
            builtIn[i] = BuiltInObjectTypeNames[i];
            repository[i] = UnusedName;
        }
    }
};

ObjectTypeNameTables& NameTables()
{
    static ObjectTypeNameTables tables;
    return tables;
}

int RepositoryTypeWhenZero(int databaseType)
{
    return databaseType == 0 ? GetMetadataConnectionSettings().databaseType : databaseType;
}

bool IsSingleCharacter(const CString& text, char ch)
{
    return text.GetLength() == 1 && text[0] == ch;
}

CString DimensionTypeName(int objectType, char indicator, int databaseType)
{
    const bool teradata = databaseType == 4;
    switch (indicator)
    {
    case 'D': return objectType == 18 ? "Dimension View" : "Dimension";
    case 'V': return objectType == 18 ? "View" : "Dimension View";
    case 'F': return "Fact View";
    case 'O': return "Other Table View";
    case 'T': return teradata ? "Time" : "Time Dimension";
    case 'P': return "Previous Dimension";
    case 'R': return "Ranged Dimension";
    case 'C': return "Changing Dimension";
    case 'M':
        if (objectType == 6)
            return teradata ? "Model Table" : "Mapping Table";
        return teradata ? "Model View" : "Mapping View";
    case 'W': return objectType == 6 ? "Work Table" : "Work View";
    case 'U': return "User Defined View";
    case 'H': return "History Table";
    default:
        if (teradata)
            return "Model Table";
        return objectType == 6 ? "Dimension" : "View";
    }
}
} // namespace

CString GetConnectionTypeCode(int index)
{
    if (index < 0 || index >= static_cast<int>(ConnectionTypeCodes.size()))
        return CString();
    return ConnectionTypeCodes[static_cast<size_t>(index)];
}

int ParseConnectionTypeCode(const CString& type)
{
    if (type.IsEmpty())
        return 0;
    for (int i = 1; i < static_cast<int>(ConnectionTypeCodes.size()); ++i)
    {
        if (type[0] == ConnectionTypeCodes[static_cast<size_t>(i)][0])
            return i;
    }
    return 0;
}

CString GetDatabaseTypeName(int databaseType)
{
    switch (databaseType)
    {
    case 0: return "(local)";
    case 1: return "Other";
    case 2: return "SQL Server";
    case 3: return "DB2";
    case 4: return "Teradata";
    case 5: return "Oracle";
    case 6: return "Netezza";
    case 7: return "Greenplum";
    case 8: return "Hive";
    case 9: return "Multidimensional";
    case 10: return "ParAccel";
    case 11: return "PDW";
    case 12: return "Tabular";
    case 13: return CString(CustomDatabaseName) + "*";
    default: return "Unknown";
    }
}

CString GetObjectTypeName(int objectType)
{
    if (objectType >= 1 && objectType < ObjectTypeNameCount)
    {
        const ObjectTypeNameTables& tables = NameTables();
        const CString& stored = tables.repository[static_cast<size_t>(objectType)];
        if (!stored.IsEmpty() && stored != UnusedName)
            return stored;
        return tables.builtIn[static_cast<size_t>(objectType)];
    }
    CString number;
    number.Format("%d", objectType);
    return number;
}

void SetObjectTypeName(int index, const CString& name)
{
    if (index >= 0 && index < ObjectTypeNameCount)
        NameTables().repository[static_cast<size_t>(index)] = name;
}

void ResetObjectTypeNames()
{
    NameTables().Reset();
}

CString GetTableTypeName(int objectType, const CString& typeIndicator, int databaseType)
{
    databaseType = RepositoryTypeWhenZero(databaseType);
    const char indicator =
        typeIndicator.IsEmpty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(typeIndicator[0])));
    switch (objectType)
    {
    case 2:
    case 5:
        switch (indicator)
        {
        case 'D':
        case 'P': return "Detail";
        case 'R':
        case 'Q': return "Rollup";
        case 'E': return "Exchange Partition";
        case 'S': return "KPI";
        case 'W': return "Work Table";
        default: return objectType == 2 ? "KPI" : "Fact";
        }
    case 6:
    case 12:
    case 18: return DimensionTypeName(objectType, indicator, databaseType);
    case 7:
        switch (indicator)
        {
        case 'D': return "Data Vault Stage";
        case 'W': return "Work Table";
        case 'P': return "Permanent Stage";
        default: return "Stage";
        }
    case 8: return "Load Table";
    case 9:
        switch (indicator)
        {
        case 'S': return "Summary";
        case 'W': return "Work Table";
        case 'D': return "Dimension Join Table";
        case 'F': return "Fact Join Table";
        case 'J': return "Join Table";
        default: return "Aggregate";
        }
    case 13:
        switch (indicator)
        {
        case 'S': return "Script based export";
        case 'F': return "File export";
        case 'I': return "Integration Services export";
        default: return "Export";
        }
    case 20: return "Join Index";
    case 21:
    case 22:
        switch (indicator)
        {
        case 'W': return "Work Table";
        case 'C': return "Copy";
        default: return "Definition";
        }
    case 26: return indicator == 'H' ? "History" : "Data Store";
    case 27:
        switch (indicator)
        {
        case 'N': return "Normalized";
        case 'H': return "History";
        default: return GetObjectTypeName(27);
        }
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
        switch (indicator)
        {
        case 'D': return "Detail";
        case 'H': return "History";
        default: return GetObjectTypeName(objectType);
        }
    case 69: return "Source Mapping";
    default: return indicator ? CString(indicator) : CString();
    }
}

CString GetDistributionName(int databaseType, int objectType, const CString& distributionIndicator)
{
    if (IsSingleCharacter(distributionIndicator, 'N') && databaseType == 6)
        return "Netezza Designated";
    if (IsSingleCharacter(distributionIndicator, 'E') && databaseType == 11)
        return "Round_Robin";
    if (IsSingleCharacter(distributionIndicator, 'R'))
        return databaseType == 11 ? "Replicate" : "Random (Round-Robin)";
    if (IsSingleCharacter(distributionIndicator, 'H'))
        return "Hash";
    if (databaseType == 11)
    {
        const bool hashed = objectType == 5 || objectType == 9 || (objectType >= 26 && objectType <= 32);
        return hashed ? "Hash" : "Replicate";
    }
    return "Random (Round-Robin)";
}

bool IsTableObjectType(int objectType)
{
    switch (objectType)
    {
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 20:
    case 21:
    case 22: return true;
    default: return objectType >= 26 && objectType <= 32;
    }
}

bool IsViewObjectType(int objectType)
{
    return objectType == 12 || objectType == 18;
}

bool HasArtificialKey(int objectType)
{
    switch (objectType)
    {
    case 2:
    case 5:
    case 6:
    case 12:
    case 18: return true;
    default: return objectType >= 26 && objectType <= 32;
    }
}

bool AllowsPartitioning(int objectType, int databaseType)
{
    if (databaseType == 8)
        return true;
    return objectType == 5 && (databaseType == 2 || databaseType == 3 || databaseType == 5);
}

bool SupportsSequences(int databaseType)
{
    databaseType = RepositoryTypeWhenZero(databaseType);
    return databaseType == 5 || databaseType == 6 || databaseType == 7 || databaseType == 10;
}

std::ostream& operator<<(std::ostream& stream, const CString& text)
{
    return stream << text.str();
}
