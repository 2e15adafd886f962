/*
 * Tests the catalogue readers that find which column tables, and so which object types, have a
 * given column. It first checks the MetaColTableObjectTypes map against
 * GetMetaColTableNameAndColumnPrefix. It then checks the catalogue SQL each dialect's reader sends
 * through a RecordingStatement, and how a table prefix becomes the schema (and on SQL Server the
 * database) that the query names. Last, the Teradata reader runs against the PostgreSQL fixture.
 * In the text tests the lookups come back empty, and only the sent texts are compared.
 */
#include "AttributesTestSupport.h"
#include "DaoLib/attributes/MetaColTableObjectTypes.h"
#include "DaoLib/attributes/MetaTabColsDb2.h"
#include "DaoLib/attributes/MetaTabColsOracle.h"
#include "DaoLib/attributes/MetaTabColsSqlServer.h"
#include "DaoLib/attributes/MetaTabColsTeradata.h"
#include "rdbms/ObjectTypeTables.h"
#include "tests/support/ErrorOf.h"

#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// The twelve column-table names, upper-case and sorted, exactly as every reader writes them in its
// IN list.
const std::wstring TableList = L"'QV_AGG_COL','QV_DIM_COL','QV_EXPORT_COL','QV_FACT_COL','QV_JOIN_COL','QV_LOAD_COL',"
                               L"'QV_NORMAL_COL','QV_ODS_COL','QV_RETRO_COL','QV_SOURCE_MAPPING_COL','QV_STAGE_COL',"
                               L"'QV_VIEW_COL'";

// Builds the reader for a dialect name; any name other than the first three gets the Oracle
// reader. Every reader shares the one recording statement.
std::unique_ptr<IMetaTabCols> MakeVariant(const std::string& variant, FixedRepository* repository,
                                          std::shared_ptr<RecordingStatement> statement)
{
    if (variant == "SqlServer")
        return std::make_unique<MetaTabColsSqlServer>(MakeRepositoryContext(*repository), statement);
    if (variant == "Db2")
        return std::make_unique<MetaTabColsDb2>(MakeRepositoryContext(*repository), statement);
    if (variant == "Teradata")
        return std::make_unique<MetaTabColsTeradata>(MakeRepositoryContext(*repository), statement);
    return std::make_unique<MetaTabColsOracle>(MakeRepositoryContext(*repository), statement);
}

struct Case
{
    std::string variant;
    std::wstring havingColumn;
    std::wstring byObjectType;
};
} // namespace

TEST(MetaColTableObjectTypesTest, EveryColumnTableAndOnlyThose)
{
    // Guards the list text itself: twelve names of these lengths with quotes and commas come to
    // 180 units.
    ASSERT_EQ(TableList.size(), 180u);
    // One table can serve several object types, listed in this order.
    EXPECT_EQ(MetaColTableObjectTypes.at(L"QV_FACT_COL"), (std::vector<int>{5, 2}));
    EXPECT_EQ(MetaColTableObjectTypes.at(L"QV_NORMAL_COL"), (std::vector<int>{27, 28, 29, 30, 31, 32}));
    // Keys are upper-case and lookup is exact, so a lower-case name is absent.
    EXPECT_EQ(MetaColTableObjectTypes.count(L"qv_fact_col"), 0u);
    // The inverse of the column-table names: each type's table, upper-cased, lists the type.
    int types = 0;
    // Each type listed under a table must name that same table when looked up the other way. The
    // 20 counted entries cover every listed type.
    for (const auto& [table, objectTypes] : MetaColTableObjectTypes)
    {
        for (const int objectType : objectTypes)
        {
            std::wstring name = Quorvelant::Rdbms::GetMetaColTableNameAndColumnPrefix(objectType).first;
            for (wchar_t& unit : name)
                unit = static_cast<wchar_t>(std::towupper(unit));
            EXPECT_EQ(name, table) << objectType;
            ++types;
        }
    }
    EXPECT_EQ(types, 20);
    // Type 1 is not a column-table type, so the lookup throws.
    EXPECT_THROW(Quorvelant::Rdbms::GetMetaColTableNameAndColumnPrefix(1), std::logic_error);
}

TEST(MetaTabColsTest, EachVariantReadsItsCatalogueInTheRepositorySchema)
{
    // DB2 and Teradata compare TABLE names in an IN list like the others, and DB2's schema is
    // written 'DWH' while Teradata keeps 'dwh' as the prefix has it. SQL Server marks its single
    // table name with N, and Oracle sends no terminator.
    const std::vector<Case> cases{
        {"Db2",
         L"SELECT TABNAME, COLNAME\nFROM SYSCAT.COLUMNS\nWHERE TABSCHEMA = 'DWH'\n  AND TABNAME IN (" + TableList
             + L")\nORDER BY COLNAME;",
         L"SELECT TABNAME, COLNAME\nFROM SYSCAT.COLUMNS\nWHERE TABSCHEMA = 'DWH'\n  AND TABNAME = 'QV_FACT_COL'\n"
         L"ORDER BY COLNAME;"},
        // By owner, not only the tables the connected user owns.
        {"Oracle",
         L"SELECT TABLE_NAME, COLUMN_NAME\nFROM ALL_TAB_COLUMNS\nWHERE OWNER = 'DW'\n  AND TABLE_NAME IN (" + TableList
             + L")\nORDER BY COLUMN_NAME",
         L"SELECT TABLE_NAME, COLUMN_NAME\nFROM ALL_TAB_COLUMNS\nWHERE OWNER = 'DW'\n  AND TABLE_NAME = 'QV_FACT_COL'\n"
         L"ORDER BY COLUMN_NAME"},
        // By schema, not every schema of the database.
        {"SqlServer",
         L"SELECT TABLE_NAME, COLUMN_NAME\nFROM INFORMATION_SCHEMA.COLUMNS\nWHERE TABLE_SCHEMA = 'dbo'\n"
         L"  AND TABLE_NAME IN ("
             + TableList + L")\nORDER BY COLUMN_NAME;",
         L"SELECT TABLE_NAME, COLUMN_NAME\nFROM INFORMATION_SCHEMA.COLUMNS\nWHERE TABLE_SCHEMA = 'dbo'\n"
         L"  AND TABLE_NAME = N'QV_FACT_COL'\nORDER BY COLUMN_NAME;"},
        {"Teradata",
         L"SELECT TableName, ColumnName\nFROM DBC.Columns\nWHERE DatabaseName = 'dwh'\n  AND TableName IN (" + TableList
             + L")\nORDER BY ColumnName;",
         L"SELECT TableName, ColumnName\nFROM DBC.Columns\nWHERE DatabaseName = 'dwh'\n  AND TableName = 'QV_FACT_COL'\n"
         L"ORDER BY ColumnName;"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variant);
        auto statement = std::make_shared<RecordingStatement>();
        const auto catalogue = MakeVariant(c.variant, DialectRepository(c.variant), statement);
        // GetObjectTypesHavingColumn sends the IN-list text and GetColumnNamesByObjectType the
        // single-table text, in this order.
        EXPECT_TRUE(catalogue->GetObjectTypesHavingColumn(L"x").empty());
        EXPECT_TRUE(catalogue->GetColumnNamesByObjectType(2).empty());
        EXPECT_EQ(statement->texts, (std::vector<std::wstring>{c.havingColumn, c.byObjectType}));
    }
}

// DB2 and Teradata cannot read their catalogue without a schema; SQL Server reads every schema of the database
// and Oracle the connected user's tables.
TEST(MetaTabColsTest, WithoutASchemaOnlySqlServerAndOracleRead)
{
    const std::vector<Case> cases{
        {"SqlServer",
         L"SELECT TABLE_NAME, COLUMN_NAME\nFROM INFORMATION_SCHEMA.COLUMNS\nWHERE TABLE_NAME IN (" + TableList
             + L")\nORDER BY COLUMN_NAME;",
         L"SELECT TABLE_NAME, COLUMN_NAME\nFROM INFORMATION_SCHEMA.COLUMNS\nWHERE TABLE_NAME = N'QV_FACT_COL'\n"
         L"ORDER BY COLUMN_NAME;"},
        {"Oracle",
         L"SELECT TABLE_NAME, COLUMN_NAME\nFROM USER_TAB_COLUMNS\nWHERE TABLE_NAME IN (" + TableList
             + L")\nORDER BY COLUMN_NAME",
         L"SELECT TABLE_NAME, COLUMN_NAME\nFROM USER_TAB_COLUMNS\nWHERE TABLE_NAME = 'QV_FACT_COL'\nORDER BY "
         L"COLUMN_NAME"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variant);
        auto statement = std::make_shared<RecordingStatement>();
        // An empty prefix also makes the schema empty, because FixedRepository copies its prefix
        // into its schema.
        FixedRepository noSchema(c.variant == "Oracle" ? 5 : 2, L"", c.variant == "Oracle" ? L"" : L";");
        const auto catalogue = MakeVariant(c.variant, &noSchema, statement);
        EXPECT_TRUE(catalogue->GetObjectTypesHavingColumn(L"x").empty());
        EXPECT_TRUE(catalogue->GetColumnNamesByObjectType(2).empty());
        EXPECT_EQ(statement->texts, (std::vector<std::wstring>{c.havingColumn, c.byObjectType}));
    }
    // These readers throw before building a text, so an unset schema never reaches the catalogue.
    for (const std::string variant : {"Db2", "Teradata"})
    {
        SCOPED_TRACE(variant);
        auto statement = std::make_shared<RecordingStatement>();
        // The kind given here does not decide the query: the reader class that MakeVariant picks
        // does. The prefix test below passes kind 2 for every dialect.
        FixedRepository noSchema(4, L"", L";");
        const auto unset = MakeVariant(variant, &noSchema, statement);
        EXPECT_EQ(ErrorOf([&] { unset->GetObjectTypesHavingColumn(L"x"); }),
                  "The repository has no schema, and the catalogue query needs one");
        EXPECT_EQ(ErrorOf([&] { unset->GetColumnNamesByObjectType(2); }),
                  "The repository has no schema, and the catalogue query needs one");
        EXPECT_TRUE(statement->texts.empty()) << "nothing is sent";
    }
}

// The catalogue names a schema without the brackets or quotes of the prefix, and without the database before it;
// a delimited name keeps its case. On SQL Server the database before it is the one whose catalogue is read, as
// the repository's tables are; the other catalogues have no database of their own to name.
TEST(MetaTabColsTest, SchemaIsTheLastNameOfThePrefix)
{
    struct PrefixCase
    {
        std::string variant;
        std::wstring prefix;
        std::wstring catalogue;
        std::wstring condition;
    };
    // Everything before the last name of the prefix names the database. On SQL Server it qualifies
    // INFORMATION_SCHEMA with its brackets or quotes kept, as in [My Db] or srv.db. The schema
    // loses its delimiters. An undelimited DB2 schema is upper-cased (db.dwh. gives 'DWH'), while
    // a delimited one keeps its case ("Repo" gives 'Repo').
    const std::vector<PrefixCase> cases{
        {"SqlServer", L"[My Db].[My Schema].", L"FROM [My Db].INFORMATION_SCHEMA.COLUMNS\n",
         L"WHERE TABLE_SCHEMA = 'My Schema'\n"},
        {"SqlServer", L"db.dbo.", L"FROM db.INFORMATION_SCHEMA.COLUMNS\n", L"WHERE TABLE_SCHEMA = 'dbo'\n"},
        {"SqlServer", L"\"My Db\".dbo.", L"FROM \"My Db\".INFORMATION_SCHEMA.COLUMNS\n",
         L"WHERE TABLE_SCHEMA = 'dbo'\n"},
        {"SqlServer", L"srv.db.dbo.", L"FROM srv.db.INFORMATION_SCHEMA.COLUMNS\n", L"WHERE TABLE_SCHEMA = 'dbo'\n"},
        {"SqlServer", L"[dbo].", L"FROM INFORMATION_SCHEMA.COLUMNS\n", L"WHERE TABLE_SCHEMA = 'dbo'\n"},
        {"Db2", L"\"Repo\".", L"FROM SYSCAT.COLUMNS\n", L"WHERE TABSCHEMA = 'Repo'\n"},
        {"Db2", L"db.dwh.", L"FROM SYSCAT.COLUMNS\n", L"WHERE TABSCHEMA = 'DWH'\n"},
        {"Oracle", L"\"Dw\".", L"FROM ALL_TAB_COLUMNS\n", L"WHERE OWNER = 'Dw'\n"},
        {"Teradata", L"\"Dwh\".", L"FROM DBC.Columns\n", L"WHERE DatabaseName = 'Dwh'\n"},
    };
    for (const PrefixCase& c : cases)
    {
        SCOPED_TRACE(c.variant + " " + Quorvelant::Platform::WideToUtf8(c.prefix));
        auto statement = std::make_shared<RecordingStatement>();
        FixedRepository repository(2, c.prefix, L";");
        const auto catalogue = MakeVariant(c.variant, &repository, statement);
        catalogue->GetColumnNamesByObjectType(2);
        catalogue->GetObjectTypesHavingColumn(L"x");
        ASSERT_EQ(statement->texts.size(), 2u);
        for (const std::wstring& text : statement->texts)
        {
            // The catalogue line and the schema condition must appear together, directly after a
            // newline, in both texts.
            EXPECT_NE(text.find(L"\n" + c.catalogue + c.condition), std::wstring::npos)
                << Quorvelant::Platform::WideToUtf8(text);
        }
    }
    // The database is written as a name, never as a text that could end the statement.
    FixedRepository badDatabase(2, L"[d;x].dbo.", L";");
    // The bad database name is refused while the reader is built, before any lookup is called.
    EXPECT_THROW(MakeVariant("SqlServer", &badDatabase, std::make_shared<RecordingStatement>()), std::invalid_argument);
}

TEST(MetaTabColsTest, SchemaIsALiteral)
{
    for (const std::string variant : {"SqlServer", "Db2", "Teradata", "Oracle"})
    {
        SCOPED_TRACE(variant);
        auto statement = std::make_shared<RecordingStatement>();
        // A quote in the schema must come out doubled. DB2 and Teradata may upper-case an
        // undelimited name, so both letter cases are accepted below.
        FixedRepository quoted(4, L"o'x.", L";");
        const auto catalogue = MakeVariant(variant, &quoted, statement);
        // The unknown type fails in the table lookup before any text is sent.
        EXPECT_EQ(ErrorOf([&] { catalogue->GetColumnNamesByObjectType(1); }),
                  "Unknown object type in GetMetaColTableNameAndColumnPrefix()");
        EXPECT_TRUE(statement->texts.empty()) << "nothing is sent";

        // Type 8 is a valid column-table type, so exactly one text is sent.
        catalogue->GetColumnNamesByObjectType(8);
        ASSERT_EQ(statement->texts.size(), 1u);
        const std::wstring& text = statement->texts[0];
        EXPECT_TRUE(text.find(L"'O''X'") != std::wstring::npos || text.find(L"'o''x'") != std::wstring::npos)
            << "the quote is doubled";
    }
}

class MetaTabColsRepositoryTest : public KindFourRepositoryTest
{
};

TEST_F(MetaTabColsRepositoryTest, CatalogueOfTheRepositorySchemaOnly)
{
    // Adds shared_col to two column tables, puts a same-named column table in another schema, and
    // drops the aggregate column table, so the reads below show both the schema filter and a
    // missing table.
    repository->Execute("ALTER TABLE qv_dim_col ADD COLUMN shared_col integer; "
                        "ALTER TABLE qv_export_col ADD COLUMN shared_col integer; "
                        "CREATE SCHEMA other; CREATE TABLE other.qv_load_col (shared_col integer, ec_extra integer); "
                        "DROP TABLE qv_agg_col");
    MetaTabColsTeradata catalogue(MakeRepositoryContext(settings), NewStatement());

    // The column name is matched in any letter case. The result is sorted because the order of
    // types is not fixed.
    std::vector<int> types = catalogue.GetObjectTypesHavingColumn(L"SHARED_Col");
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<int>{6, 12, 13})) << "other.qv_load_col is another schema's";
    // An existing fixture column maps to object type 8 alone.
    EXPECT_EQ(catalogue.GetObjectTypesHavingColumn(L"LC_OBJ_KEY"), (std::vector<int>{8}));
    EXPECT_TRUE(catalogue.GetObjectTypesHavingColumn(L"no_such_column").empty());

    // Names come back sorted, including the added shared_col.
    EXPECT_EQ(catalogue.GetColumnNamesByObjectType(13),
              (std::vector<std::wstring>{L"ec_col_key", L"ec_col_name", L"ec_obj_key", L"ec_order", L"ec_src_column",
                                         L"ec_src_table", L"ec_transform_code", L"shared_col"}));
    // Types 6 and 12 share one column table, so their column lists are equal.
    EXPECT_EQ(catalogue.GetColumnNamesByObjectType(6), catalogue.GetColumnNamesByObjectType(12));
    // The dropped table yields an empty list, not an error.
    EXPECT_TRUE(catalogue.GetColumnNamesByObjectType(9).empty()) << "the aggregate column table is gone";
}
