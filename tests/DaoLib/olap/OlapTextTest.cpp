/*
 * Pins the exact SQL texts the OLAP tables send in each dialect, with no database involved. Each
 * table is built over a RecordingStatement that records every text sent and what stays bound.
 * RunCases runs one operation per case on a fresh statement and on a table built by the given
 * factory. The single-dialect tests make several calls on one statement and compare the whole
 * recorded sequence. The expected texts show each dialect's schema prefix and terminator: dbo. for
 * SQL Server, DWH. for Db2, dw. for Oracle with no terminator, and dwh. for Teradata.
 */
#include "../VariantTables.h"
#include "DaoLib/olap/CubeDbTableDb2.h"
#include "DaoLib/olap/CubeDbTableOracle.h"
#include "DaoLib/olap/CubeDbTableSqlServer.h"
#include "DaoLib/olap/CubeDbTableTeradata.h"
#include "DaoLib/olap/CubeDimTable.h"
#include "DaoLib/olap/CubeHieTable.h"
#include "DaoLib/olap/CubeTabTable.h"
#include "DaoLib/olap/OlapCubeActTable.h"
#include "DaoLib/olap/OlapCubeDimTable.h"
#include "DaoLib/olap/OlapDbTableDb2.h"
#include "DaoLib/olap/OlapDbTableOracle.h"
#include "DaoLib/olap/OlapDbTableSqlServer.h"
#include "DaoLib/olap/OlapDbTableTeradata.h"
#include "DaoLib/olap/OlapDimAttTable.h"
#include "DaoLib/olap/OlapDimHieTable.h"
#include "DaoLib/olap/OlapMgpMeaTableDb2.h"
#include "DaoLib/olap/OlapMgpMeaTableOracle.h"
#include "DaoLib/olap/OlapMgpMeaTableSqlServer.h"
#include "DaoLib/olap/OlapMgpMeaTableTeradata.h"
#include "DaoLib/olap/OlapMgpTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// One operation on one dialect: the variant picks the class, and run performs the calls on it.
template <typename Interface>
struct Case
{
    std::string variant;
    std::string operation;
    std::function<void(Interface&)> run;
    // Every text the operation must send, in order, so an extra or missing statement fails the
    // case.
    std::vector<std::wstring> expected;
};

// Make is any callable that takes a variant name and a statement and returns a shared pointer to
// Interface; the tests pass a MakeVariant instantiation.
template <typename Interface, typename Make>
void RunCases(const std::vector<Case<Interface>>& cases, Make make)
{
    for (const Case<Interface>& c : cases)
    {
        // Variant and operation name are attached to every failure in this case.
        SCOPED_TRACE(c.variant + " " + c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        // The statement will return 42 as its result row; the Insert cases check that this value
        // comes back as the new key.
        statement->rows = {42};
        const std::shared_ptr<Interface> table = make(c.variant, statement);
        c.run(*table);
        EXPECT_EQ(statement->texts, c.expected);
        // Checked after the operation returns, so every binding must be released by then.
        EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the operation";
    }
}

} // namespace

TEST(OlapTextTest, DimensionAttributeTexts)
{
    // One statement records every call below, so the texts must appear in call order.
    auto statement = std::make_shared<RecordingStatement>();
    OlapDimAttTable attributes(TextsOf("SqlServer"), statement);
    // The source-column subquery appears twice in each link update: once as the new value, and
    // once inside EXISTS, so that a missing column leaves the row untouched. The column name's
    // quote is doubled inside it.
    const std::wstring sourceColumn = L"(\n    SELECT odas_src_key\n    FROM dbo.qv_olap_dim_att_src\n    WHERE "
                                      L"odas_att_key = 12\n    AND UPPER(odas_column) = UPPER('cust''s')\n)";
    // A negative key is written into the text as is.
    attributes.GetByObjKey(-7);
    attributes.GetByObjNameAndAttName(L"O'Dim", L"Att");
    // The quote in the source table name is doubled to 'src'''.
    attributes.GetByDimNameSourceTableAndAttName(L"Dim", L"src'", L"Att");
    attributes.SetNameColumnKey(L"cust's", 12);
    attributes.SetKeyColumnKey(L"cust's", 12);
    attributes.SetValueColumnKey(L"cust's", 12);
    // The order-by link is a plain value with no subquery.
    attributes.SetOrderByAttKey(3, 12);
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"SELECT oda_obj_key, oo_type_key, oo_name, oda_att_name\nFROM dbo.qv_olap_dim_att, "
                  L"dbo.qv_obj_object\nWHERE oda_obj_key = -7\nAND oda_obj_key = oo_obj_key;",
                  L"SELECT " + GetSelectColumnList<OlapDimAttTableRow>()
                      + L"\nFROM dbo.qv_olap_dim_att\nWHERE oda_obj_key = (\n    SELECT oo_obj_key\n    FROM "
                        L"dbo.qv_obj_object\n    WHERE UPPER(oo_name) = UPPER('O''Dim')\n)\nAND "
                        L"UPPER(CAST(oda_att_name AS VARCHAR(4000))) = UPPER('Att');",
                  L"SELECT " + GetSelectColumnList<OlapDimAttTableRow>()
                      + L"\nFROM dbo.qv_olap_dim_att\nWHERE UPPER(oda_att_name) = UPPER('Att')\nAND oda_obj_key = (\n "
                        L"   SELECT od_obj_key\n    FROM dbo.qv_olap_dim\n    WHERE UPPER(od_dim_name) = "
                        L"UPPER('Dim')\n    AND UPPER(CAST(od_source_table as varchar(4000))) = UPPER('src''')\n);",
                  // The link is set only when the attribute has the source column: a misspelt name wiped it.
                  L"UPDATE dbo.qv_olap_dim_att\nSET oda_name_column_key =\n" + sourceColumn
                      + L"\nWHERE oda_att_key = 12\nAND EXISTS " + sourceColumn + L";",
                  L"UPDATE dbo.qv_olap_dim_att\nSET oda_key_column_key =\n" + sourceColumn
                      + L"\nWHERE oda_att_key = 12\nAND EXISTS " + sourceColumn + L";",
                  L"UPDATE dbo.qv_olap_dim_att\nSET oda_value_column_key =\n" + sourceColumn
                      + L"\nWHERE oda_att_key = 12\nAND EXISTS " + sourceColumn + L";",
                  L"UPDATE dbo.qv_olap_dim_att\nSET oda_order_by_att_key = 3\nWHERE oda_att_key = 12;"}));
    // The select list of an attribute row ends with these two columns.
    EXPECT_TRUE(GetSelectColumnList<OlapDimAttTableRow>().ends_with(L"oda_gen_spec, oda_value_column_key"));
}

TEST(OlapTextTest, MeasureAndMeasureGroupTextsInEachDialect)
{
    // One lookup, run against every dialect with a quote in the object name.
    const auto byName = [](IOlapMgpMeaTable& t) { t.GetByObjNameMgpNameAndMeasureName(L"O'Cube", L"Sales", L"Qty"); };
    const std::wstring select = L"SELECT " + GetSelectColumnList<OlapMgpMeaTableRow>() + L"\nFROM ";
    // Only the prefix, the two name comparisons and the terminator differ between dialects. The
    // object-name subquery appears twice: once for the measure's object, and once nested in the
    // group lookup.
    const auto expected = [&](const std::wstring& prefix, const std::wstring& group, const std::wstring& measure,
                              const std::wstring& terminator) {
        return select + prefix + L"qv_olap_mgp_mea\nWHERE omm_obj_key = (\n    SELECT oo_obj_key\n    FROM " + prefix
               + L"qv_obj_object\n    WHERE UPPER(oo_name) = UPPER('O''Cube')\n)\nAND omm_mgp_key = (\n    SELECT "
                 L"om_mgp_key\n    FROM "
               + prefix + L"qv_olap_mgp\n" + group
               + L"'Sales')\n    AND om_obj_key = (\n        SELECT oo_obj_key\n        FROM " + prefix
               + L"qv_obj_object\n        WHERE UPPER(oo_name) = UPPER('O''Cube')\n    )\n)\n" + measure + L"'Qty')\n"
               + terminator;
    };
    // Db2 wraps names in CHAR, SQL Server casts them to varchar(4000), and Oracle and Teradata use
    // plain UPPER. Oracle sends no terminator.
    RunCases<IOlapMgpMeaTable>(
        {
            {"Db2",
             "GetByObjNameMgpNameAndMeasureName",
             byName,
             {expected(L"DWH.", L"    WHERE UPPER(CHAR(om_name)) = UPPER(", L"AND UPPER(CHAR(omm_name)) = UPPER(",
                       L";")}},
            {"SqlServer",
             "GetByObjNameMgpNameAndMeasureName",
             byName,
             {expected(L"dbo.", L"    WHERE UPPER(CAST(om_name as varchar(4000))) = UPPER(",
                       L"AND UPPER(CAST(omm_name as varchar(4000))) = UPPER(", L";")}},
            {"Oracle",
             "GetByObjNameMgpNameAndMeasureName",
             byName,
             {expected(L"dw.", L"    WHERE UPPER(om_name) = UPPER(", L"AND UPPER(omm_name) = UPPER(", L"")}},
            {"Teradata",
             "GetByObjNameMgpNameAndMeasureName",
             byName,
             {expected(L"dwh.", L"    WHERE UPPER(om_name) = UPPER(", L"AND UPPER(omm_name) = UPPER(", L";")}},
            {"Oracle",
             "GetByObjKey",
             [](IOlapMgpMeaTable& t) { t.GetByObjKey(5); },
             {L"SELECT omm_obj_key, oo_type_key, oo_name, omm_name\nFROM dw.qv_olap_mgp_mea, dw.qv_obj_object\nWHERE "
              L"omm_obj_key = 5\nAND omm_obj_key = oo_obj_key"}},
        },
        MakeVariant<IOlapMgpMeaTable, OlapMgpMeaTableSqlServer, OlapMgpMeaTableDb2, OlapMgpMeaTableTeradata,
                    OlapMgpMeaTableOracle>);

    // Unlike the Oracle measure lookup, the Oracle group lookup is expected to cast om_name to
    // varchar(4000).
    auto statement = std::make_shared<RecordingStatement>();
    OlapMgpTable groups(TextsOf("Oracle"), statement);
    groups.GetByObjNameAndMgpName(L"O'Cube", L"Sales");
    EXPECT_EQ(statement->texts, std::vector<std::wstring>{
                                    L"SELECT " + GetSelectColumnList<OlapMgpTableRow>()
                                    + L"\nFROM dw.qv_olap_mgp\nWHERE om_obj_key = (\n    SELECT oo_obj_key\n    FROM "
                                      L"dw.qv_obj_object\n    WHERE UPPER(oo_name) = UPPER('O''Cube')\n)\nAND "
                                      L"UPPER(CAST(om_name as varchar(4000))) = UPPER('Sales')"});
}

TEST(OlapTextTest, DatabaseTextsInEachDialect)
{
    // The key is read back from the recorded result row set by RunCases.
    const auto insert = [](IOlapDbTable& t) { EXPECT_EQ(t.Insert(L"O'Db", L"d"), 42); };
    const auto byName = [](IOlapDbTable& t) { t.GetByDbName(L"o'db"); };
    // Ends with the closing parenthesis so it can follow either the open parenthesis or the key
    // column in the Teradata and Oracle inserts.
    const std::wstring columns = L"odb_db_name, odb_description, odb_created, odb_updated)";
    // Shared head of every database select; only the prefixed table name and the WHERE clause
    // follow.
    const std::wstring select = L"SELECT " + GetSelectColumnList<OlapDbTableRow>() + L"\nFROM ";
    // SQL Server reads the key from a table variable, Db2 from FINAL TABLE, and Oracle from the
    // sequence's currval. Teradata inserts a NULL key under a write lock inside a transaction,
    // then selects the key back by name and description, both compared without regard to case.
    RunCases<IOlapDbTable>(
        {
            // The key comes back through a table variable: a bare OUTPUT is refused on a table with a trigger.
            {"SqlServer",
             "Insert",
             insert,
             {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_olap_db (" + columns
              + L" OUTPUT INSERTED.odb_db_key INTO @keys VALUES ('O''Db', 'd', GETDATE(), GETDATE());\n"
                L"SET NOCOUNT OFF;\nSELECT k FROM @keys;"}},
            {"Db2",
             "Insert",
             insert,
             {L"SELECT odb_db_key FROM FINAL TABLE (INSERT INTO DWH.qv_olap_db (" + columns
              + L" VALUES ('O''Db', 'd', CURRENT TIMESTAMP, CURRENT TIMESTAMP));"}},
            {"Teradata",
             "Insert",
             insert,
             {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_olap_db FOR WRITE;",
              L"INSERT INTO dwh.qv_olap_db (odb_db_key, " + columns
                  + L" VALUES (NULL, 'O''Db', 'd', CURRENT_TIMESTAMP, CURRENT_TIMESTAMP);",
              L"SELECT odb_db_key FROM dwh.qv_olap_db WHERE UPPER(odb_db_name) = UPPER('O''Db') AND "
              L"UPPER(odb_description) = UPPER('d');",
              L"END TRANSACTION;"}},
            // The sequence lives beside its table in the repository schema.
            {"Oracle",
             "Insert",
             insert,
             {L"INSERT INTO dw.qv_olap_db (odb_db_key, " + columns
                  + L" VALUES (dw.qv_olap_db_seq.nextval, 'O''Db', 'd', SYSDATE, SYSDATE)",
              L"SELECT dw.qv_olap_db_seq.currval FROM dual"}},
            {"Oracle",
             "GetByDbKey",
             [](IOlapDbTable& t) { t.GetByDbKey(-5); },
             {select + L"dw.qv_olap_db\nWHERE odb_db_key = -5"}},
            {"Db2",
             "GetByDbName",
             byName,
             {select + L"DWH.qv_olap_db\nWHERE UPPER(CHAR(odb_db_name)) = UPPER('o''db');"}},
            {"SqlServer",
             "GetByDbName",
             byName,
             {select + L"dbo.qv_olap_db\nWHERE UPPER(CAST(odb_db_name AS VARCHAR(4000))) = UPPER('o''db');"}},
            {"Oracle", "GetByDbName", byName, {select + L"dw.qv_olap_db\nWHERE UPPER(odb_db_name) = UPPER('o''db')"}},
            {"Teradata",
             "GetByDbName",
             byName,
             {select + L"dwh.qv_olap_db\nWHERE UPPER(odb_db_name) = UPPER('o''db');"}},
        },
        MakeVariant<IOlapDbTable, OlapDbTableSqlServer, OlapDbTableDb2, OlapDbTableTeradata, OlapDbTableOracle>);

    // The quote in the description is doubled to 'd''' in every dialect.
    const auto cubeInsert = [](ICubeDbTable& t) { EXPECT_EQ(t.Insert(L"C", L"d'"), 42); };
    // Same shape as the database column list, ending with the parenthesis that closes the insert's
    // column list.
    const std::wstring cubeColumns = L"cdb_db_name, cdb_description, cdb_created, cdb_updated)";
    // The cube database inserts follow the same dialect shapes as the OLAP ones. The Db2 cube name
    // lookup is expected to cast to VARCHAR(4000), where the Db2 OLAP lookup uses CHAR.
    RunCases<ICubeDbTable>(
        {
            {"SqlServer",
             "Insert",
             cubeInsert,
             {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_cube_db (" + cubeColumns
              + L" OUTPUT INSERTED.cdb_db_key INTO @keys VALUES ('C', 'd''', GETDATE(), GETDATE());\n"
                L"SET NOCOUNT OFF;\nSELECT k FROM @keys;"}},
            {"Db2",
             "Insert",
             cubeInsert,
             {L"SELECT cdb_db_key FROM FINAL TABLE (INSERT INTO DWH.qv_cube_db (" + cubeColumns
              + L" VALUES ('C', 'd''', CURRENT TIMESTAMP, CURRENT TIMESTAMP));"}},
            {"Teradata",
             "Insert",
             cubeInsert,
             {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_cube_db FOR WRITE;",
              L"INSERT INTO dwh.qv_cube_db (cdb_db_key, " + cubeColumns
                  + L" VALUES (NULL, 'C', 'd''', CURRENT_TIMESTAMP, CURRENT_TIMESTAMP);",
              L"SELECT cdb_db_key FROM dwh.qv_cube_db WHERE UPPER(cdb_db_name) = UPPER('C') AND "
              L"UPPER(cdb_description) = UPPER('d''');",
              L"END TRANSACTION;"}},
            {"Oracle",
             "Insert",
             cubeInsert,
             {L"INSERT INTO dw.qv_cube_db (cdb_db_key, " + cubeColumns
                  + L" VALUES (dw.qv_cube_db_seq.nextval, 'C', 'd''', SYSDATE, SYSDATE)",
              L"SELECT dw.qv_cube_db_seq.currval FROM dual"}},
            {"Db2",
             "GetByDbName",
             [](ICubeDbTable& t) { t.GetByDbName(L"C"); },
             {L"SELECT " + GetSelectColumnList<CubeDbTableRow>()
              + L"\nFROM DWH.qv_cube_db\nWHERE UPPER(CAST(cdb_db_name AS VARCHAR(4000))) = UPPER('C');"}},
        },
        MakeVariant<ICubeDbTable, CubeDbTableSqlServer, CubeDbTableDb2, CubeDbTableTeradata, CubeDbTableOracle>);
}

TEST(OlapTextTest, CubeTexts)
{
    // One statement serves three tables, so the texts interleave in call order.
    auto statement = std::make_shared<RecordingStatement>();
    // The Teradata texts use the dwh. prefix and end with a semicolon.
    OlapCubeActTable actions(TextsOf("Teradata"), statement);
    OlapCubeDimTable cubeDimensions(TextsOf("Teradata"), statement);
    OlapDimHieTable hierarchies(TextsOf("Teradata"), statement);
    actions.GetByObjNameAndActionName(L"O'Cube", L"Drill");
    // This text keeps WHERE on the same line as FROM.
    cubeDimensions.GetByObjKey(-1);
    // The cube dimension name comparison sits inside the dimension subquery in the expected text.
    cubeDimensions.GetByObjNameDimNameAndName(L"Cube", L"O'Dim", L"Name");
    // Only the hierarchy name carries a quote, and it is doubled.
    hierarchies.GetByDimNameSourceTableAndHieName(L"Dim", L"src", L"O'Hie");
    EXPECT_EQ(
        statement->texts,
        (std::vector<std::wstring>{
            L"SELECT " + GetSelectColumnList<OlapCubeActTableRow>()
                + L"\nFROM dwh.qv_olap_cube_act\nWHERE oca_obj_key = (\n    SELECT oo_obj_key\n    FROM "
                  L"dwh.qv_obj_object\n    WHERE UPPER(oo_name) = UPPER('O''Cube')\n)\nAND "
                  L"UPPER(CAST(oca_name as varchar(4000))) = UPPER('Drill');",
            L"SELECT " + GetSelectColumnList<OlapCubeDimTableRow>()
                + L"\nFROM dwh.qv_olap_cube_dim WHERE ocd_obj_key = -1;",
            L"SELECT " + GetSelectColumnList<OlapCubeDimTableRow>()
                + L"\nFROM dwh.qv_olap_cube_dim\nWHERE ocd_obj_key = (\nSELECT oo_obj_key\nFROM "
                  L"dwh.qv_obj_object\nWHERE UPPER(oo_name) = UPPER('Cube')\n)\nAND ocd_dim_key = (\n    SELECT "
                  L"od_obj_key\n    FROM dwh.qv_olap_dim\n    WHERE UPPER(od_dim_name) = UPPER('O''Dim')\n    AND "
                  L"UPPER(CAST(ocd_name AS VARCHAR(4000))) = UPPER('Name')\n);",
            L"SELECT " + GetSelectColumnList<OlapDimHieTableRow>()
                + L"\nFROM dwh.qv_olap_dim_hie\nWHERE UPPER(odh_hie_name) = UPPER('O''Hie')\nAND odh_obj_key = "
                  L"(\n    SELECT od_obj_key\n    FROM dwh.qv_olap_dim\n    WHERE UPPER(od_dim_name) = "
                  L"UPPER('Dim')\n    AND UPPER(CAST(od_source_table as varchar(4000))) = UPPER('src')\n);"}));
}

TEST(OlapTextTest, CubeDimensionHierarchyAndTableTexts)
{
    // One statement records the calls of all three Db2 tables in order.
    auto statement = std::make_shared<RecordingStatement>();
    CubeDimTable dimensions(TextsOf("Db2"), statement);
    CubeHieTable hierarchies(TextsOf("Db2"), statement);
    CubeTabTable cubes(TextsOf("Db2"), statement);
    const std::wstring dimSelect = L"SELECT " + GetSelectColumnList<CubeDimTableRow>() + L"\nFROM DWH.qv_cube_dim\n";
    const std::wstring hieSelect = L"SELECT " + GetSelectColumnList<CubeHieTableRow>() + L"\nFROM DWH.qv_cube_hie\n";
    // Template of the source subquery; sourceOf replaces its first %s with the selected
    // expression.
    const std::wstring source =
        L"(\n    SELECT %s\n    FROM DWH.qv_cube_dim\n    WHERE cd_obj_key IN (12, -14)\n    AND "
        L"UPPER(CAST(cd_dim_name AS VARCHAR(4000))) = UPPER('dim''s')\n)";
    const auto sourceOf = [&](const std::wstring& selected) {
        std::wstring text = source;
        return text.replace(text.find(L"%s"), 2, selected);
    };

    // A negative object key is written into the text as is.
    dimensions.GetByObjKey(-3);
    // The caller's pattern: its wildcards and backslash are written as given, its quote doubled.
    dimensions.GetByObjKeyAndNameLike(7, L"dim_date%'s\\");
    // An empty key list returns false and records nothing, so the expected sequence has no text
    // for this call.
    EXPECT_FALSE(dimensions.SetSourceDimKeyByDimName({}, 7, L"dim's")) << "an empty key list sends nothing";
    // The keys go into the IN list in the order given, 12 then -14. The update sets
    // MIN(cd_dim_key) and is guarded by EXISTS on the same subquery.
    dimensions.SetSourceDimKeyByDimName({12, -14}, 7, L"dim's");
    // Without a dimension key the ch_dim_key clause is left out.
    hierarchies.GetByObjKeyNameLikeAndDimKey(7, L"by_year", std::nullopt);
    // An empty pattern is written as '', and a zero dimension key still adds its clause.
    hierarchies.GetByObjKeyNameLikeAndDimKey(7, L"", 0);
    cubes.GetByObjKey(7);
    // With no key given, no text is sent at all.
    cubes.UpdateSourceByObjKey(7, std::nullopt, std::nullopt, std::nullopt);
    // Only the given keys appear: the first after SET, each later one on its own line led by a
    // comma.
    cubes.UpdateSourceByObjKey(7, 1, std::nullopt, -3);
    cubes.UpdateSourceByObjKey(7, std::nullopt, std::nullopt, 3);
    // All three keys are written in the order connect, database, source.
    cubes.UpdateSourceByObjKey(7, 1, 2, 3);
    EXPECT_EQ(
        statement->texts,
        (std::vector<std::wstring>{
            dimSelect + L"WHERE cd_obj_key = -3;",
            dimSelect + L"WHERE cd_obj_key = 7\nAND cd_dim_name LIKE 'dim_date%''s\\';",
            L"UPDATE DWH.qv_cube_dim\nSET cd_src_dim_key =\n" + sourceOf(L"MIN(cd_dim_key)")
                + L"\nWHERE UPPER(CAST(cd_dim_name AS VARCHAR(4000))) = UPPER('dim''s')\nAND cd_obj_key = 7\nAND "
                  L"EXISTS "
                + sourceOf(L"cd_dim_key") + L";",
            hieSelect + L"WHERE ch_obj_key = 7\nAND ch_name LIKE 'by_year';",
            hieSelect + L"WHERE ch_obj_key = 7\nAND ch_name LIKE ''\nAND ch_dim_key = 0;",
            L"SELECT " + GetSelectColumnList<CubeTabTableRow>() + L"\nFROM DWH.qv_cube_tab\nWHERE ct_obj_key = 7;",
            // With no key given nothing is sent (the text had no SET clause).
            L"UPDATE DWH.qv_cube_tab\nSET ct_connect_key = 1\n, ct_src_key = -3\nWHERE ct_obj_key = 7;",
            L"UPDATE DWH.qv_cube_tab\nSET ct_src_key = 3\nWHERE ct_obj_key = 7;",
            L"UPDATE DWH.qv_cube_tab\nSET ct_connect_key = 1\n, ct_db_key = 2\n, ct_src_key = 3\nWHERE ct_obj_key "
            L"= 7;"}));
}
