/*
 * Checks the SQL texts that the target table's database flavours send to a RecordingStatement.
 * Each flavour's Insert reads back the new target key in its own way. The Teradata flavour's
 * lookups, deletes, updates and rename match names ignoring case by applying UPPER to both sides.
 */
#include "../RecordingStatement.h"
#include "DaoLib/stage/DbcTargetTableDb2.h"
#include "DaoLib/stage/DbcTargetTableOracle.h"
#include "DaoLib/stage/DbcTargetTableSqlServer.h"
#include "DaoLib/stage/DbcTargetTableTeradata.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

TEST(DbcTargetTableTextTest, EachVariantReadsTheNewKeyFromItsInsert)
{
    auto statement = std::make_shared<RecordingStatement>();
    // Only the optional columns that are set get written; an empty string still goes in as ''.
    IDbcTargetTable::OptionalColumns columns;
    columns.dt_schema = L"it's";
    columns.dt_tgt_attributes = L"";
    // Queued results: each Insert reads the next one as its new key, so the four calls return 1 to
    // 4 in turn.
    statement->rows = {1, 2, 3, 4};
    EXPECT_EQ(DbcTargetTableSqlServer({L"dbo.", L";"}, statement).Insert(5, L"O'T", {}), 1);
    EXPECT_EQ(DbcTargetTableDb2({L"DWH.", L";"}, statement).Insert(5, L"O'T", columns), 2);
    EXPECT_EQ(DbcTargetTableOracle({L"dw.", L""}, statement).Insert(5, L"O'T", {}), 3);
    EXPECT_EQ(DbcTargetTableTeradata({L"dwh.", L";"}, statement).Insert(-5, L"O'T", columns), 4);
    // SQL Server collects the key through OUTPUT into a table variable, and Db2 selects it from
    // FINAL TABLE. Oracle takes nextval in the insert and reads currval in a second text. Teradata
    // locks the table inside a transaction, inserts NULL as the key and finds the row again by
    // connect key and name. Four inserts therefore give nine texts.
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_dbc_target (dt_connect_key, "
                  L"dt_name) OUTPUT INSERTED.dt_target_key INTO @keys VALUES (5, 'O''T');\nSET NOCOUNT OFF;\n"
                  L"SELECT k FROM @keys;",
                  L"SELECT dt_target_key FROM FINAL TABLE (INSERT INTO DWH.qv_dbc_target (dt_connect_key, dt_name, "
                  L"\n    dt_schema, \n    dt_tgt_attributes) VALUES (5, 'O''T', \n    'it''s', \n    ''));",
                  L"INSERT INTO dw.qv_dbc_target (dt_target_key, dt_connect_key, dt_name) VALUES "
                  L"(dw.qv_dbc_target_seq.nextval, 5, 'O''T')",
                  L"SELECT dw.qv_dbc_target_seq.currval FROM dual", L"BEGIN TRANSACTION;",
                  L"LOCKING TABLE dwh.qv_dbc_target FOR WRITE;",
                  L"INSERT INTO dwh.qv_dbc_target (dt_target_key, dt_connect_key, dt_name, \n    dt_schema, \n    "
                  L"dt_tgt_attributes) VALUES (NULL, -5, 'O''T', \n    'it''s', \n    '');",
                  L"SELECT dt_target_key\nFROM dwh.qv_dbc_connect\nINNER JOIN dwh.qv_dbc_target ON dt_connect_key = "
                  L"dc_obj_key\nAND UPPER(dt_name) = UPPER('O''T')\nWHERE dc_obj_key = -5;",
                  L"END TRANSACTION;"}));
}

TEST(DbcTargetTableTextTest, LookUpsAndChanges)
{
    auto statement = std::make_shared<RecordingStatement>();
    DbcTargetTableTeradata table({L"dwh.", L";"}, statement);
    IDbcTargetTable::OptionalColumns columns;
    columns.dt_database = L"db";
    columns.dt_work_dir = L"/w";
    table.GetByConnectKeyAndName(5, L"O'T");
    table.GetByTargetKey(6);
    table.GetByConnectKey(5);
    table.DeleteByConnectKey(5);
    table.DeleteByConnectKeyAndName(5, L"O'T");
    // Only the columns that are set are listed, each on its own line.
    table.UpdateByTargetKey(6, columns);
    // With no columns set the update sends no text, which is why eight calls record seven texts.
    table.UpdateByTargetKey(6, {});
    table.RenameByConnectKeyAndName(5, L"O'T", L"N'T");
    const std::wstring select = L"SELECT dt_target_key, dt_name, dt_connect_key, dt_database, dt_schema, "
                                L"dt_work_url, dt_work_dir, dt_tgt_attributes\nFROM dwh.qv_dbc_target\nWHERE ";
    // Each lookup selects all eight columns, and every name condition compares UPPER of both
    // sides.
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  select + L"dt_connect_key = 5 AND UPPER(dt_name) = UPPER('O''T');", select + L"dt_target_key = 6;",
                  select + L"dt_connect_key = 5;", L"DELETE FROM dwh.qv_dbc_target WHERE dt_connect_key = 5;",
                  L"DELETE FROM dwh.qv_dbc_target WHERE dt_connect_key = 5\nAND UPPER(dt_name) = UPPER('O''T');",
                  L"UPDATE dwh.qv_dbc_target SET\n    dt_database = 'db', \n    dt_work_dir = '/w'\n"
                  L"WHERE dt_target_key = 6;",
                  L"UPDATE dwh.qv_dbc_target SET dt_name = 'N''T' WHERE dt_connect_key = 5 AND UPPER(dt_name) = "
                  L"UPPER('O''T');"}));
}
