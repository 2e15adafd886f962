/*
 * Checks the SQL text written by the qv_meta, qv_meta_admin, qv_meta_names and qv_meta_tables
 * classes, and by the version-sequence class in each of the four dialects. Each case runs one
 * method through CheckTexts and compares the recorded texts. The quotes placed in many arguments
 * show each text value written with its quotes doubled. Separate tests show that UpdateFlags
 * refuses an options number outside the int range before sending anything, and that
 * GetNextVersionNumber returns the value read from the statement, or -1 when none is left.
 */
#include "DaoLib/objects/MetaAdminTable.h"
#include "DaoLib/objects/MetaNamesTable.h"
#include "DaoLib/objects/MetaTable.h"
#include "DaoLib/objects/MetaTablesTable.h"
#include "DaoLib/objects/VersionSequenceTableDb2.h"
#include "DaoLib/objects/VersionSequenceTableOracle.h"
#include "DaoLib/objects/VersionSequenceTableSqlServer.h"
#include "DaoLib/objects/VersionSequenceTableTeradata.h"
#include "TextCases.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Quorvelant::Dao;

TEST(MetaTablesTextTest, MetaTable)
{
    // Full read of qv_meta. The cases below expect GetCoOptions, GetVersionFlags and UpdateFlags
    // to send only this text when the recorder returns no row.
    const std::wstring select =
        L"SELECT meta_name, meta_type_code, meta_type_desc, meta_tables, meta_database, meta_dss_schema, "
        L"meta_satellite_ind, meta_parent_schema, meta_version_table_delete, meta_version_table_create, "
        L"meta_version_script_delete, meta_version_script_save, meta_version_proc_delete, meta_version_proc_compile, "
        L"meta_version_connect_delete, meta_version_connect_save, meta_version_template_save, "
        L"meta_version_index_delete, meta_icon_set, meta_flags, meta_wizard_set_key, meta_version_template_delete "
        L"FROM dwh.qv_meta;";
    // Only three flags are set; the other eight come out as 'N' in the expected UpdateVersionFlags
    // text.
    VersionFlags flags;
    flags.tableCreate = true;
    flags.scriptDelete = true;
    flags.templateDelete = true;
    // With no row returned, GetCoOptions and GetVersionFlags still send the full select, then
    // yield an empty result. UpdateSatelliteInd writes 'A' for true and an empty string for false.
    // UpdateNameTypeCodeAndDssSchema puts the type code inside UPPER with its quote doubled, and
    // leaves out of the SET list any part given as nullopt.
    CheckTexts<MetaTable, IMetaTable>({
        {"Insert",
         [](IMetaTable& t) {
             // The name's quote is doubled in the VALUES list, and 4 is the only unquoted value.
             // The insert has no meta_wizard_set_key, which the select above does read.
             t.Insert(L"Repo's", L"R", L"Red", L"T", L"Db", L"dss", L"A", L"par", L"Y", L"N", L"Y", L"N", L"Y", L"N",
                      L"Y", L"N", L"Y", L"N", 4, L"~CON-N-0CO;", L"Y");
         },
         {L"INSERT INTO dwh.qv_meta (meta_name, meta_type_code, meta_type_desc, meta_tables, meta_database, "
          L"meta_dss_schema, meta_satellite_ind, meta_parent_schema, meta_version_table_delete, "
          L"meta_version_table_create, meta_version_script_delete, meta_version_script_save, meta_version_proc_delete, "
          L"meta_version_proc_compile, meta_version_connect_delete, meta_version_connect_save, "
          L"meta_version_template_save, meta_version_index_delete, meta_icon_set, meta_flags, "
          L"meta_version_template_delete) VALUES ('Repo''s', 'R', 'Red', 'T', 'Db', 'dss', 'A', 'par', 'Y', 'N', 'Y', "
          L"'N', 'Y', 'N', 'Y', 'N', 'Y', 'N', 4, '~CON-N-0CO;', 'Y');"}},
        {"GetAll", [](IMetaTable& t) { t.GetAll(); }, {select}},
        {"GetCoOptions of no row", [](IMetaTable& t) { EXPECT_FALSE(t.GetCoOptions()); }, {select}},
        {"GetVersionFlags of no row", [](IMetaTable& t) { EXPECT_FALSE(t.GetVersionFlags()); }, {select}},
        {"UpdateSatelliteInd",
         [](IMetaTable& t) { t.UpdateSatelliteInd(true); },
         {L"UPDATE dwh.qv_meta SET meta_satellite_ind = 'A';"}},
        {"UpdateSatelliteInd off",
         [](IMetaTable& t) { t.UpdateSatelliteInd(false); },
         {L"UPDATE dwh.qv_meta SET meta_satellite_ind = '';"}},
        {"UpdateNameTypeCodeAndDssSchema",
         [](IMetaTable& t) { t.UpdateNameTypeCodeAndDssSchema(L"N'm", L'\'', L"d's"); },
         {L"UPDATE dwh.qv_meta SET meta_name = 'N''m', meta_type_code = UPPER(''''), meta_dss_schema = 'd''s';"}},
        {"UpdateNameTypeCodeAndDssSchema with the name only",
         [](IMetaTable& t) { t.UpdateNameTypeCodeAndDssSchema(L"Nm", std::nullopt, std::nullopt); },
         {L"UPDATE dwh.qv_meta SET meta_name = 'Nm';"}},
        {"UpdateFlags without a row reads only",
         [](IMetaTable& t) {
             // Without a row to read, UpdateFlags sends only the select and no UPDATE; quotient 1
             // with remainder 14 passes its range check.
             t.UpdateFlags({true, true, 1, 14});
         },
         {select}},
        {"UpdateVersionFlags",
         [=](IMetaTable& t) { t.UpdateVersionFlags(flags); },
         {L"UPDATE dwh.qv_meta SET meta_version_table_create = 'Y', meta_version_table_delete = 'N', "
          L"meta_version_script_save = 'N', meta_version_script_delete = 'Y', meta_version_proc_compile = 'N', "
          L"meta_version_proc_delete = 'N', meta_version_connect_save = 'N', meta_version_connect_delete = 'N', "
          L"meta_version_template_save = 'N', meta_version_template_delete = 'Y', meta_version_index_delete = 'N';"}},
    });
}

TEST(MetaTablesTextTest, UpdateFlagsRefusesNumbersTheBlockCannotHold)
{
    auto statement = std::make_shared<RecordingStatement>();
    MetaTable table({L"dwh.", L";"}, statement);
    // A negative quotient or remainder is refused, as is a pair whose options number would pass
    // 2147483647. The third call uses INT_MAX / 12, which is 178956970, with remainder 12.
    EXPECT_EQ(ErrorOf([&] {
                  table.UpdateFlags({true, false, -1, 0});
              }),
              "The options quotient -1 and remainder 0 give no options number from 0 to 2147483647");
    EXPECT_EQ(ErrorOf([&] {
                  table.UpdateFlags({true, false, 0, -5});
              }),
              "The options quotient 0 and remainder -5 give no options number from 0 to 2147483647");
    EXPECT_EQ(ErrorOf([&] {
                  table.UpdateFlags({true, false, INT_MAX / 12, 12});
              }),
              "The options quotient 178956970 and remainder 12 give no options number from 0 to 2147483647");
    // All three refusals come before the select, so nothing is recorded.
    EXPECT_TRUE(statement->texts.empty());
}

TEST(MetaTablesTextTest, MetaAdminTable)
{
    // Twelve entries per group. Value i is stored as i - 1, giving -1 to 10, which the expected
    // literals write as i - 2 for i from 1 to 12.
    MetaAdminValues values;
    for (size_t i = 0; i < 12; ++i)
    {
        values.texts[i] = L"t" + std::to_wstring(i + 1);
        // The first indicator is a lone quote and must come out as ''''.
        values.indicators[i] = i == 0 ? L"'" : L"Y";
        values.values[i] = static_cast<std::int32_t>(i) - 1;
    }
    // Replaces the first text so that one text value needs its quote doubled.
    values.texts[0] = L"O'Brien";
    // Expected column order: ma_type, then all texts, all indicators and all values, twelve of
    // each. The same list serves as the insert columns and the select list.
    std::wstring columns = L"ma_type";
    std::wstring literals = L"'A'";
    std::wstring assignments;
    for (int i = 1; i <= 12; ++i)
        columns += L", ma_text_" + std::to_wstring(i);
    for (int i = 1; i <= 12; ++i)
        columns += L", ma_ind_" + std::to_wstring(i);
    for (int i = 1; i <= 12; ++i)
        columns += L", ma_val_" + std::to_wstring(i);
    literals += L", 'O''Brien'";
    assignments += L"ma_text_1 = 'O''Brien', ";
    for (int i = 2; i <= 12; ++i)
    {
        literals += L", 't" + std::to_wstring(i) + L"'";
        assignments += L"ma_text_" + std::to_wstring(i) + L" = 't" + std::to_wstring(i) + L"', ";
    }
    literals += L", ''''";
    assignments += L"ma_ind_1 = '''', ";
    for (int i = 2; i <= 12; ++i)
    {
        literals += L", 'Y'";
        assignments += L"ma_ind_" + std::to_wstring(i) + L" = 'Y', ";
    }
    for (int i = 1; i <= 12; ++i)
    {
        literals += L", " + std::to_wstring(i - 2);
        // Only the last assignment lacks a trailing comma, so the UPDATE text reads ma_val_12 = 10
        // WHERE.
        assignments += L"ma_val_" + std::to_wstring(i) + L" = " + std::to_wstring(i - 2) + (i < 12 ? L", " : L"");
    }
    // GetByType, UpdateByType and DeleteByType match ma_type case-insensitively, with UPPER on
    // both sides.
    CheckTexts<MetaAdminTable, IMetaAdminTable>({
        {"Insert",
         [=](IMetaAdminTable& t) { t.Insert(L"A", values); },
         {L"INSERT INTO dwh.qv_meta_admin (" + columns + L") VALUES (" + literals + L");"}},
        {"GetByType",
         [](IMetaAdminTable& t) { t.GetByType(L"'"); },
         {L"SELECT " + columns + L" FROM dwh.qv_meta_admin WHERE UPPER(ma_type) = UPPER('''');"}},
        {"UpdateByType",
         [=](IMetaAdminTable& t) { t.UpdateByType(L"a", values); },
         {L"UPDATE dwh.qv_meta_admin SET " + assignments + L" WHERE UPPER(ma_type) = UPPER('a');"}},
        {"DeleteByType",
         [](IMetaAdminTable& t) { t.DeleteByType(L"a"); },
         {L"DELETE FROM dwh.qv_meta_admin WHERE UPPER(ma_type) = UPPER('a');"}},
    });
}

TEST(MetaTablesTextTest, MetaNamesTable)
{
    // GetAll appends only the terminator; the other reads add a WHERE that compares in upper case.
    const std::wstring select = L"SELECT mn_object, mn_default, mn_prefix, mn_postfix, mn_name FROM dwh.qv_meta_names";
    CheckTexts<MetaNamesTable, IMetaNamesTable>({
        {"Insert",
         [](IMetaNamesTable& t) { t.Insert(L"Load", L"Y", L"l'", L"_x", L"Load's"); },
         {L"INSERT INTO dwh.qv_meta_names (mn_object, mn_default, mn_prefix, mn_postfix, mn_name) VALUES ('Load', "
          L"'Y', 'l''', '_x', 'Load''s');"}},
        {"GetAll", [](IMetaNamesTable& t) { t.GetAll(); }, {select + L";"}},
        {"GetByObject",
         [](IMetaNamesTable& t) { t.GetByObject(L"L'd"); },
         {select + L" WHERE UPPER(mn_object) = UPPER('L''d');"}},
        {"GetByName",
         [](IMetaNamesTable& t) { t.GetByName(L"N'm"); },
         {select + L" WHERE UPPER(mn_name) = UPPER('N''m');"}},
        {"UpdateByName",
         [](IMetaNamesTable& t) { t.UpdateByName(L"N'm", L"Load", L"N", L"p", L"q"); },
         {L"UPDATE dwh.qv_meta_names SET mn_object = 'Load', mn_default = 'N', mn_prefix = 'p', mn_postfix = 'q' "
          L"WHERE UPPER(mn_name) = UPPER('N''m');"}},
        {"UpdateByObject",
         [](IMetaNamesTable& t) { t.UpdateByObject(L"L'd", L"n", L"p", L"q"); },
         {L"UPDATE dwh.qv_meta_names SET mn_name = 'n', mn_prefix = 'p', mn_postfix = 'q' WHERE UPPER(mn_object) = "
          L"UPPER('L''d');"}},
        {"UpdateNameByObject",
         [](IMetaNamesTable& t) { t.UpdateNameByObject(L"L'd", L"n'"); },
         {L"UPDATE dwh.qv_meta_names SET mn_name = 'n''' WHERE UPPER(mn_object) = UPPER('L''d');"}},
        {"DeleteByName",
         [](IMetaNamesTable& t) { t.DeleteByName(L"N'm"); },
         {L"DELETE FROM dwh.qv_meta_names WHERE UPPER(mn_name) = UPPER('N''m');"}},
    });
}

TEST(MetaTablesTextTest, MetaTablesTable)
{
    // The name is compared in upper case, with its quote doubled.
    CheckTexts<MetaTablesTable, IMetaTablesTable>({
        {"GetByName",
         [](IMetaTablesTable& t) { t.GetByName(L"O'T"); },
         {L"SELECT mt_name, mt_schema, mt_table, mt_version FROM dwh.qv_meta_tables WHERE UPPER(mt_name) = "
          L"UPPER('O''T');"}},
    });
}

TEST(MetaTablesTextTest, VersionSequenceTableInEachDialect)
{
    const auto next = [](IVersionSequenceTable& t) { t.GetNextVersionNumber(); };
    // SqlServer gets the new sequence number in one batch, through OUTPUT into a table variable.
    CheckTexts<VersionSequenceTableSqlServer, IVersionSequenceTable>(
        {{"SqlServer",
          next,
          {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_version_sequence (vs_date) OUTPUT "
           L"INSERTED.vs_sequence INTO @keys VALUES (GETDATE());\nSET NOCOUNT OFF;\nSELECT k FROM @keys;"}}},
        {L"dbo.", L";"});
    // Db2 sends two texts: the insert, then a read of IDENTITY_VAL_LOCAL from SYSIBM.SYSDUMMY1.
    CheckTexts<VersionSequenceTableDb2, IVersionSequenceTable>(
        {{"Db2",
          next,
          {L"INSERT INTO DWH.qv_version_sequence (vs_date) VALUES (CURRENT TIMESTAMP);",
           L"SELECT IDENTITY_VAL_LOCAL() FROM SYSIBM.SYSDUMMY1;"}}},
        {L"DWH.", L";"});
    // Teradata inserts NULL as the key together with the session, then reads the highest key for
    // that session. No config is passed, and the texts expect dwh. and ;.
    CheckTexts<VersionSequenceTableTeradata, IVersionSequenceTable>(
        {{"Teradata",
          next,
          {L"INSERT INTO dwh.qv_version_sequence (vs_sequence, vs_date, vs_session) VALUES (NULL, CURRENT_TIMESTAMP, "
           L"SESSION);",
           L"SELECT MAX(vs_sequence) FROM dwh.qv_version_sequence WHERE vs_session = SESSION;"}}});
    // Oracle only takes nextval from a sequence. The sequence name carries the schema prefix when
    // there is one, as the next case with an empty prefix shows.
    CheckTexts<VersionSequenceTableOracle, IVersionSequenceTable>(
        {{"Oracle, the sequence in the repository schema", next, {L"SELECT dw.qv_version_seq.nextval FROM dual"}}},
        {L"dw.", L""});
    CheckTexts<VersionSequenceTableOracle, IVersionSequenceTable>(
        {{"Oracle without a schema", next, {L"SELECT qv_version_seq.nextval FROM dual"}}}, {L"", L""});
}

TEST(MetaTablesTextTest, VersionNumberIsWhatTheSecondStatementGives)
{
    auto statement = std::make_shared<RecordingStatement>();
    // An empty prefix is enough here, since only the returned number is checked.
    VersionSequenceTableDb2 table({L"", L";"}, statement);
    // One row is queued in the recorder. The first call returns 41 from it, and the second, with
    // no row left, returns -1.
    statement->rows = {41};
    EXPECT_EQ(table.GetNextVersionNumber(), 41);
    EXPECT_EQ(table.GetNextVersionNumber(), -1);
}
