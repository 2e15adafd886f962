/*
 * Tells the repository's and a source's database kind from the ODBC information texts, by
 * case-sensitive substring search over fixed word lists. A text matching several lists is settled
 * by a fixed order, and the order differs between the two: the repository puts SQL Server before
 * Oracle, the source puts Oracle before SQL Server.
 */
#include "loader/DatabaseDetection.h"

#include <cstring>
#include <initializer_list>

namespace
{
// The search is case-sensitive, hence the separate spellings in each list; it is true on the first
// word found anywhere in the text.
bool HoldsAny(const char* text, std::initializer_list<const char*> words)
{
    for (const char* word : words)
    {
        if (std::strstr(text, word) != nullptr)
        {
            return true;
        }
    }
    return false;
}

constexpr std::initializer_list<const char*> SqlServerWords = {"Sql Server", "SQL SERVER", "SQL Server", "SQLS"};
// "IBM" anywhere, in either text, is enough for DB2.
constexpr std::initializer_list<const char*> Db2Words = {"DB2", "Db2", "db2", "IBM"};
constexpr std::initializer_list<const char*> TeradataWords = {"TERADATA", "Teradata", "teradata"};
} // namespace

RepositoryDatabase DetectRepositoryDatabase(const char* dbmsText, const char* driverText)
{
    RepositoryDatabase detected;
    detected.isOracle = HoldsAny(dbmsText, {"Oracle"});
    detected.isSqlServer = HoldsAny(dbmsText, SqlServerWords);
    // Only DB2 is also looked for in the driver text.
    detected.isDb2 = HoldsAny(dbmsText, Db2Words) || HoldsAny(driverText, Db2Words);
    detected.isTeradata = HoldsAny(dbmsText, TeradataWords);
    if (detected.isSqlServer)
    {
        detected.kind = Quorvelant::DatabaseSqlServer;
    }
    else if (detected.isOracle)
    {
        detected.kind = Quorvelant::DatabaseOracle;
    }
    else if (detected.isDb2)
    {
        detected.kind = Quorvelant::DatabaseDb2;
    }
    else
    {
        // Example: a text naming none of the lists still gets Teradata, with all four flags false.
        detected.kind = Quorvelant::DatabaseTeradata;
    }
    return detected;
}

SourceDatabase DetectSourceDatabase(const char* dbmsText, const char* driverText)
{
    if (HoldsAny(dbmsText, {"Oracle"}))
    {
        return SourceDatabase::Oracle;
    }
    if (HoldsAny(dbmsText, SqlServerWords))
    {
        return SourceDatabase::SqlServer;
    }
    if (HoldsAny(dbmsText, Db2Words) || HoldsAny(driverText, Db2Words))
    {
        return SourceDatabase::Db2;
    }
    // Here the driver name can also identify Teradata, by "TDATA" and its spellings.
    if (HoldsAny(dbmsText, TeradataWords) || HoldsAny(driverText, {"TDATA", "TData", "Tdata", "tdata"}))
    {
        return SourceDatabase::Teradata;
    }
    // "rogress" catches both "Progress" and "progress".
    if (HoldsAny(dbmsText, {"rogress", "PROGRESS"}))
    {
        return SourceDatabase::Progress;
    }
    if (HoldsAny(dbmsText, {"TEXT", "Text"}))
    {
        return SourceDatabase::Text;
    }
    return SourceDatabase::Other;
}

RepositoryNames RepositoryNamesFor(bool isSqlServer, const CString& userName, const CString& schema)
{
    RepositoryNames names;
    const int point = schema.Find('.');
    // Example: schema "SALES.X" gives database "SALES"; a schema without "." gives its whole text,
    // cut to 258 characters.
    names.database = (point >= 0 ? schema.Left(point) : schema).Left(258);
    names.schemaPrefix = isSqlServer ? CString("dbo.") : schema;
    names.owner = isSqlServer ? CString("dbo") : userName;
    return names;
}
