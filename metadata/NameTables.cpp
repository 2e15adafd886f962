/*
 * Maps numeric codes of object types, connection types and database types, and table-type and
 * distribution indicators, to display names, and sorts object types into kinds. Object-type names
 * come from two equal-sized tables in one static created on first use. One holds the built-in
 * names; the other holds names recorded through SetObjectTypeName, with "Unused" marking an unset
 * entry. ResetObjectTypeNames sets every recorded entry back to "Unused". GetTableTypeName and
 * SupportsSequences treat DatabaseLocal, through RepositoryTypeWhenZero, as the repository's own
 * type.
 */
#include "metadata/NameTables.h"

#include "metadata/MetadataConnectionSettings.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

#include <array>
#include <cctype>

using enum Quorvelant::DatabaseType;
using enum Quorvelant::ObjectType;

namespace
{
// Size of both object-type name tables. An object type is used directly as the index, so indexes
// run from 0 to 33.
constexpr int ObjectTypeNameCount = 34;

// Indexed by connection type number. Entry 0 is empty, and 0 is what ParseConnectionTypeCode
// returns for empty or unknown text.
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

// The recorded table starts as "Unused" in every entry, which GetObjectTypeName reads as not set.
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
    switch (databaseType)
    {
    // DatabaseLocal is replaced by the repository's database type; any other value is kept.
    case DatabaseLocal: return GetMetadataConnectionSettings().databaseType;
    default: return databaseType;
    }
}

// The Data Vault and normalised kinds share one naming family.
bool IsNormalObjectType(int objectType)
{
    switch (objectType)
    {
    case ObjectDataStore:
    case ObjectEdw3nf:
    case ObjectHub:
    case ObjectSatellite:
    case ObjectLink:
    case ObjectCustom1:
    case ObjectCustom2: return true;
    default: return false;
    }
}

// True only for exactly one character, so "RR" or an empty text never match.
bool IsSingleCharacter(const CString& text, char ch)
{
    return text.GetLength() == 1 && text[0] == ch;
}

// Takes the indicator already upper-cased. For 'D' and 'V' the name depends on whether the object
// is a view, for 'M' and 'W' on whether it is a dimension, and Teradata changes a few names. An
// unknown indicator gives "Model Table" on Teradata, else "Dimension" or "View".
CString DimensionTypeName(int objectType, char indicator, int databaseType)
{
    const bool teradata = databaseType == DatabaseTeradata;
    const bool view = objectType == ObjectView;
    const bool dimension = objectType == ObjectDimension;
    switch (indicator)
    {
    case 'D': return view ? "Dimension View" : "Dimension";
    case 'V': return view ? "View" : "Dimension View";
    case 'F': return "Fact View";
    case 'O': return "Other Table View";
    case 'T': return teradata ? "Time" : "Time Dimension";
    case 'P': return "Previous Dimension";
    case 'R': return "Ranged Dimension";
    case 'C': return "Changing Dimension";
    case 'M':
        if (dimension)
            return teradata ? "Model Table" : "Mapping Table";
        return teradata ? "Model View" : "Mapping View";
    case 'W': return dimension ? "Work Table" : "Work View";
    case 'U': return "User Defined View";
    case 'H': return "History Table";
    default:
        if (teradata)
            return "Model Table";
        return dimension ? "Dimension" : "View";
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
    // Starts at 1 to skip the empty entry and compares only the first character, case-sensitively:
    // "W" and "Wide" both give 4, while "w" gives 0.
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
    case DatabaseLocal: return "(local)";
    case DatabaseOther: return "Other";
    case DatabaseSqlServer: return "SQL Server";
    case DatabaseDb2: return "DB2";
    case DatabaseTeradata: return "Teradata";
    case DatabaseOracle: return "Oracle";
    case DatabaseNetezza: return "Netezza";
    case DatabaseGreenplum: return "Greenplum";
    case DatabaseHive: return "Hive";
    case DatabaseMultidimensional: return "Multidimensional";
    case DatabaseParAccel: return "ParAccel";
    case DatabasePdw: return "PDW";
    case DatabaseTabular: return "Tabular";
    // The custom database's name gets a trailing asterisk.
    case DatabaseCustom: return CString(CustomDatabaseName) + "*";
    default: return "Unknown";
    }
}

CString GetObjectTypeName(int objectType)
{
    // Only 1 to 33 are looked up. A recorded name that is empty or "Unused" falls back to the
    // built-in one, and any other number comes back in decimal: 0 gives "0", 40 gives "40".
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
    // Out-of-range indexes are ignored.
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
    // Only the first character counts, upper-cased, so "d" and "Dx" both act as 'D'. An empty
    // indicator becomes '\0', which falls to each kind's default.
    const char indicator =
        typeIndicator.IsEmpty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(typeIndicator[0])));
    switch (objectType)
    {
    case ObjectKpiFactTable:
    case ObjectFactTable:
        switch (indicator)
        {
        case 'D':
        case 'P': return "Detail";
        case 'R':
        case 'Q': return "Rollup";
        case 'E': return "Exchange Partition";
        case 'S': return "KPI";
        case 'W': return "Work Table";
        default: return objectType == ObjectKpiFactTable ? "KPI" : "Fact";
        }
    case ObjectDimension:
    case ObjectDimensionView:
    case ObjectView: return DimensionTypeName(objectType, indicator, databaseType);
    case ObjectStageTable:
        switch (indicator)
        {
        case 'D': return "Data Vault Stage";
        case 'W': return "Work Table";
        case 'P': return "Permanent Stage";
        default: return "Stage";
        }
    case ObjectLoadTable: return "Load Table";
    case ObjectAggregate:
        switch (indicator)
        {
        case 'S': return "Summary";
        case 'W': return "Work Table";
        case 'D': return "Dimension Join Table";
        case 'F': return "Fact Join Table";
        case 'J': return "Join Table";
        default: return "Aggregate";
        }
    case ObjectExport:
        switch (indicator)
        {
        case 'S': return "Script based export";
        case 'F': return "File export";
        case 'I': return "Integration Services export";
        default: return "Export";
        }
    case ObjectJoinIndex: return "Join Index";
    case ObjectRetro:
    case ObjectRetroCopy:
        switch (indicator)
        {
        case 'W': return "Work Table";
        case 'C': return "Copy";
        default: return "Definition";
        }
    case ObjectDataStore: return indicator == 'H' ? "History" : "Data Store";
    case ObjectEdw3nf:
        switch (indicator)
        {
        case 'N': return "Normalized";
        case 'H': return "History";
        // Falls back to GetObjectTypeName, so a name recorded from the repository shows instead of
        // the built-in one.
        default: return GetObjectTypeName(ObjectEdw3nf);
        }
    case ObjectHub:
    case ObjectSatellite:
    case ObjectLink:
    case ObjectCustom1:
    case ObjectCustom2:
        switch (indicator)
        {
        case 'D': return "Detail";
        case 'H': return "History";
        default: return GetObjectTypeName(objectType);
        }
    case ObjectSourceMapping: return "Source Mapping";
    // Kinds not listed return the indicator character itself, or an empty text when there is none.
    default: return indicator ? CString(indicator) : CString();
    }
}

namespace
{
// Parallel Data Warehouse hashes facts, aggregates and the normalised kinds and replicates the rest.
bool PdwHashesByDefault(int objectType)
{
    switch (objectType)
    {
    case ObjectFactTable:
    case ObjectAggregate: return true;
    default: return IsNormalObjectType(objectType);
    }
}
} // namespace

CString GetDistributionName(int databaseType, int objectType, const CString& distributionIndicator)
{
    const bool pdw = databaseType == DatabasePdw;
    // Tests run in this order, each needing exactly one character: 'N' counts only on Netezza and
    // 'E' only on PDW, while 'R' and 'H' count everywhere. Without a match, PDW picks by kind: a
    // fact table gives "Hash" and a dimension "Replicate". Every other database gives "Random
    // (Round-Robin)".
    if (IsSingleCharacter(distributionIndicator, 'N') && databaseType == DatabaseNetezza)
        return "Netezza Designated";
    if (IsSingleCharacter(distributionIndicator, 'E') && pdw)
        return "Round_Robin";
    if (IsSingleCharacter(distributionIndicator, 'R'))
        return pdw ? "Replicate" : "Random (Round-Robin)";
    if (IsSingleCharacter(distributionIndicator, 'H'))
        return "Hash";
    if (pdw)
        return PdwHashesByDefault(objectType) ? "Hash" : "Replicate";
    return "Random (Round-Robin)";
}

bool IsTableObjectType(int objectType)
{
    // The table kinds plus every kind IsNormalObjectType accepts.
    switch (objectType)
    {
    case ObjectKpiFactTable:
    case ObjectFactTable:
    case ObjectDimension:
    case ObjectStageTable:
    case ObjectLoadTable:
    case ObjectAggregate:
    case ObjectJoinIndex:
    case ObjectRetro:
    case ObjectRetroCopy: return true;
    default: return IsNormalObjectType(objectType);
    }
}

bool IsViewObjectType(int objectType)
{
    switch (objectType)
    {
    case ObjectDimensionView:
    case ObjectView: return true;
    default: return false;
    }
}

bool HasArtificialKey(int objectType)
{
    switch (objectType)
    {
    case ObjectKpiFactTable:
    case ObjectFactTable:
    case ObjectDimension:
    case ObjectDimensionView:
    case ObjectView: return true;
    default: return IsNormalObjectType(objectType);
    }
}

bool AllowsPartitioning(int objectType, int databaseType)
{
    // Hive allows it for every kind, and SQL Server, DB2 and Oracle only for fact tables; all
    // other databases never.
    switch (databaseType)
    {
    case DatabaseHive: return true;
    case DatabaseSqlServer:
    case DatabaseDb2:
    case DatabaseOracle: return objectType == ObjectFactTable;
    default: return false;
    }
}

bool SupportsSequences(int databaseType)
{
    // DatabaseLocal counts as the repository's own type here.
    switch (RepositoryTypeWhenZero(databaseType))
    {
    case DatabaseOracle:
    case DatabaseNetezza:
    case DatabaseGreenplum:
    case DatabaseParAccel: return true;
    default: return false;
    }
}

std::ostream& operator<<(std::ostream& stream, const CString& text)
{
    // Writes what str() returns, so a CString can be streamed like any other text.
    return stream << text.str();
}
