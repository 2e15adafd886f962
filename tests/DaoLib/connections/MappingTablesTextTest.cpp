/*
 * Checks the SQL text that the attribute, mapping-set, mapping-rule, extended-property-definition
 * and engine-edition tables send, per database dialect and without needing a database. CheckTexts
 * runs each case on a table of the named dialect class and compares the statements sent with the
 * expected list. Its optional pair gives the schema prefix and statement terminator used in the
 * texts, and the texts show dwh. and a semicolon when it is left out. The cases show how each
 * dialect hands back the key of a new row: an OUTPUT table variable on SqlServer, FINAL TABLE on
 * Db2, a locked transaction that reads the row back on Teradata, and a sequence on Oracle. Text
 * values are written as literals with their quotes doubled.
 */
#include "../objects/TextCases.h"
#include "DaoLib/connections/DatabaseTypeAttributesTable.h"
#include "DaoLib/connections/EngineEditionTableSqlServer.h"
#include "DaoLib/connections/ExtPropDefTableDb2.h"
#include "DaoLib/connections/ExtPropDefTableOracle.h"
#include "DaoLib/connections/ExtPropDefTableSqlServer.h"
#include "DaoLib/connections/ExtPropDefTableTeradata.h"
#include "DaoLib/connections/MetaWizardNameTableTeradata.h"
#include "DaoLib/connections/MetaWizardSetTableDb2.h"
#include "DaoLib/connections/MetaWizardSetTableOracle.h"
#include "DaoLib/connections/MetaWizardSetTableSqlServer.h"
#include "DaoLib/connections/MetaWizardSetTableTeradata.h"
#include "DaoLib/connections/MetaWizardTypeTableOracle.h"
#include "DaoLib/connections/MetaWizardTypeTableTeradata.h"

#include <gtest/gtest.h>

using namespace Quorvelant::Dao;

TEST(MappingTablesTextTest, DatabaseTypeAttributesTable)
{
    // Keys match through UPPER on both sides, and K'1 is written as 'K''1'.
    const std::wstring where = L" WHERE UPPER(dta_key) = UPPER('K''1')";
    // The second argument, -2, is the part number, and the third, 3, is the database type.
    const std::wstring partAndType = L" AND dta_part_number = -2 AND dta_db_type = 3";
    CheckTexts<DatabaseTypeAttributesTable, IDatabaseTypeAttributesTable>({
        {"Insert",
         [](IDatabaseTypeAttributesTable& t) { t.Insert(L"K'1", -2, 3, L"v'"); },
         {L"INSERT INTO dwh.qv_database_type_attributes (dta_key, dta_part_number, dta_db_type, dta_value) VALUES "
          L"('K''1', -2, 3, 'v''');"}},
        {"GetByKey",
         [](IDatabaseTypeAttributesTable& t) { t.GetByKey(L"K'1"); },
         {L"SELECT dta_key, dta_part_number, dta_db_type, dta_value FROM dwh.qv_database_type_attributes" + where
          + L";"}},
        {"GetByKeyDbTypeAndPart",
         [](IDatabaseTypeAttributesTable& t) { t.GetByKeyDbTypeAndPart(L"K'1", -2, 3); },
         {L"SELECT dta_key, dta_part_number, dta_db_type, dta_value FROM dwh.qv_database_type_attributes" + where
          + partAndType + L";"}},
        {"UpdateValue",
         [](IDatabaseTypeAttributesTable& t) { t.UpdateValue(L"K'1", -2, 3, L"v"); },
         {L"UPDATE dwh.qv_database_type_attributes SET dta_value = 'v'" + where + partAndType + L";"}},
        {"DeleteByKey",
         [](IDatabaseTypeAttributesTable& t) { t.DeleteByKey(L"K'1"); },
         {L"DELETE FROM dwh.qv_database_type_attributes" + where + L";"}},
        {"DeleteByKeyDbTypeAndPart",
         [](IDatabaseTypeAttributesTable& t) { t.DeleteByKeyDbTypeAndPart(L"K'1", -2, 3); },
         {L"DELETE FROM dwh.qv_database_type_attributes" + where + partAndType + L";"}},
    });
}

TEST(MappingTablesTextTest, MetaWizardSetTableReadsBackItsOwnKeyInEachDialect)
{
    // The same insert call is checked in each dialect, and each returns the new set key in its own
    // way.
    const auto insert = [](IMetaWizardSetTable& t) { t.Insert(L"O'Set", L"d"); };
    // SqlServer uses the dbo. prefix. SET NOCOUNT ON keeps the insert's row count from coming
    // back, so the only result is the SELECT of the key that OUTPUT INSERTED caught in @keys.
    CheckTexts<MetaWizardSetTableSqlServer, IMetaWizardSetTable>(
        {{"SqlServer",
          insert,
          {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_meta_wizard_set (mws_name, "
           L"mws_description) OUTPUT INSERTED.mws_wizard_set_key INTO @keys VALUES ('O''Set', 'd');\nSET NOCOUNT OFF;\n"
           L"SELECT k FROM @keys;"}}},
        {L"dbo.", L";"});
    // Db2 reads the generated key straight from the FINAL TABLE of the insert in one statement.
    // Its prefix here is the upper-case DWH.
    CheckTexts<MetaWizardSetTableDb2, IMetaWizardSetTable>(
        {{"Db2",
          insert,
          {L"SELECT mws_wizard_set_key FROM FINAL TABLE (INSERT INTO DWH.qv_meta_wizard_set (mws_name, "
           L"mws_description) VALUES ('O''Set', 'd'));"}}},
        {L"DWH.", L";"});
    // Teradata sends five statements. The write lock inside the transaction holds off other
    // writers between the insert, which leaves the key NULL for the database to fill, and the
    // SELECT that finds the row again by name and description through UPPER.
    CheckTexts<MetaWizardSetTableTeradata, IMetaWizardSetTable>({
        {"Teradata",
         insert,
         {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_meta_wizard_set FOR WRITE;",
          L"INSERT INTO dwh.qv_meta_wizard_set (mws_wizard_set_key, mws_name, mws_description) VALUES (NULL, "
          L"'O''Set', 'd');",
          L"SELECT mws_wizard_set_key FROM dwh.qv_meta_wizard_set WHERE UPPER(mws_name) = UPPER('O''Set') AND "
          L"UPPER(mws_description) = UPPER('d');",
          L"END TRANSACTION;"}},
        {"GetAll",
         [](IMetaWizardSetTable& t) { t.GetAll(); },
         {L"SELECT mws_wizard_set_key, mws_name, mws_description FROM dwh.qv_meta_wizard_set;"}},
        {"GetByWizardSetKey",
         [](IMetaWizardSetTable& t) { t.GetByWizardSetKey(4); },
         {L"SELECT mws_wizard_set_key, mws_name, mws_description FROM dwh.qv_meta_wizard_set WHERE "
          L"mws_wizard_set_key = 4;"}},
        {"GetByNameExcludingKey",
         [](IMetaWizardSetTable& t) { t.GetByNameExcludingKey(L"O'S", 4); },
         {L"SELECT mws_wizard_set_key, mws_name, mws_description FROM dwh.qv_meta_wizard_set WHERE UPPER(mws_name) "
          L"= UPPER('O''S') AND mws_wizard_set_key <> 4;"}},
        {"GetByNameExcludingKey of none",
         [](IMetaWizardSetTable& t) { t.GetByNameExcludingKey(L"S", -1); },
         {L"SELECT mws_wizard_set_key, mws_name, mws_description FROM dwh.qv_meta_wizard_set WHERE UPPER(mws_name) "
          L"= UPPER('S');"}},
        {"UpdateByWizardSetKey",
         [](IMetaWizardSetTable& t) { t.UpdateByWizardSetKey(4, L"n'", L"d'"); },
         {L"UPDATE dwh.qv_meta_wizard_set SET mws_name = 'n''', mws_description = 'd''' WHERE mws_wizard_set_key = "
          L"4;"}},
        {"DeleteByWizardSetKey",
         [](IMetaWizardSetTable& t) { t.DeleteByWizardSetKey(4); },
         {L"DELETE FROM dwh.qv_meta_wizard_set WHERE mws_wizard_set_key = 4;"}},
        {"DeleteByName",
         [](IMetaWizardSetTable& t) { t.DeleteByName(L"O'S"); },
         {L"DELETE FROM dwh.qv_meta_wizard_set WHERE UPPER(mws_name) = UPPER('O''S');"}},
    });
    // The sequence name also takes the schema prefix. Within the same session, currval read from
    // dual returns the value that nextval just gave. These texts carry no terminator.
    CheckTexts<MetaWizardSetTableOracle, IMetaWizardSetTable>(
        {{"Oracle, the sequence in the repository schema",
          insert,
          {L"INSERT INTO dw.qv_meta_wizard_set (mws_wizard_set_key, mws_name, mws_description) VALUES "
           L"(dw.qv_meta_wizard_set_seq.nextval, 'O''Set', 'd')",
           L"SELECT dw.qv_meta_wizard_set_seq.currval FROM dual"}}},
        {L"dw.", L""});
}

TEST(MappingTablesTextTest, MetaWizardNameAndTypeTables)
{
    // The values in column order are name in, order, active flag, name out, display name out and
    // attributes.
    MetaWizardNameValues name{L"in'", 2, L"Y", L"out", L"Out'", L"a"};
    const std::wstring names =
        L"SELECT mwn_wizard_set_key, mwn_wizard_key, mwn_name_in, mwn_order, mwn_active_flag, "
        L"mwn_name_out, mwn_display_name_out, mwn_attributes FROM dwh.qv_meta_wizard_name WHERE ";
    // On Teradata the new rule is read back by its set key and its name in, compared through
    // UPPER.
    CheckTexts<MetaWizardNameTableTeradata, IMetaWizardNameTable>({
        {"Insert stores the set and lets the database give the key",
         [=](IMetaWizardNameTable& t) { t.Insert(4, name); },
         {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_meta_wizard_name FOR WRITE;",
          L"INSERT INTO dwh.qv_meta_wizard_name (mwn_wizard_key, mwn_wizard_set_key, mwn_name_in, mwn_order, "
          L"mwn_active_flag, mwn_name_out, mwn_display_name_out, mwn_attributes) VALUES (NULL, 4, 'in''', 2, 'Y', "
          L"'out', 'Out''', 'a');",
          L"SELECT mwn_wizard_key FROM dwh.qv_meta_wizard_name WHERE mwn_wizard_set_key = 4 AND UPPER(mwn_name_in) = "
          L"UPPER('in''');",
          L"END TRANSACTION;"}},
        {"GetByWizardSetKey",
         [](IMetaWizardNameTable& t) { t.GetByWizardSetKey(4); },
         {names + L"mwn_wizard_set_key = 4;"}},
        {"GetByWizardKey", [](IMetaWizardNameTable& t) { t.GetByWizardKey(9); }, {names + L"mwn_wizard_key = 9;"}},
        {"GetByNameIn",
         [](IMetaWizardNameTable& t) { t.GetByNameIn(L"i'"); },
         {names + L"UPPER(mwn_name_in) = UPPER('i''');"}},
        {"GetByNameOut",
         [](IMetaWizardNameTable& t) { t.GetByNameOut(L"o"); },
         {names + L"UPPER(mwn_name_out) = UPPER('o');"}},
        {"GetByDisplayNameOut",
         [](IMetaWizardNameTable& t) { t.GetByDisplayNameOut(L"d"); },
         {names + L"UPPER(mwn_display_name_out) = UPPER('d');"}},
        {"UpdateByWizardKey",
         [=](IMetaWizardNameTable& t) { t.UpdateByWizardKey(9, 5, name); },
         {L"UPDATE dwh.qv_meta_wizard_name SET mwn_wizard_set_key = 5, mwn_name_in = 'in''', mwn_order = 2, "
          L"mwn_active_flag = 'Y', mwn_name_out = 'out', mwn_display_name_out = 'Out''', mwn_attributes = 'a' WHERE "
          L"mwn_wizard_key = 9;"}},
        {"DeleteByWizardSetKey",
         [](IMetaWizardNameTable& t) { t.DeleteByWizardSetKey(4); },
         {L"DELETE FROM dwh.qv_meta_wizard_name WHERE mwn_wizard_set_key = 4;"}},
        {"DeleteByWizardKey",
         [](IMetaWizardNameTable& t) { t.DeleteByWizardKey(9); },
         {L"DELETE FROM dwh.qv_meta_wizard_name WHERE mwn_wizard_key = 9;"}},
        {"DeleteByNameIn",
         [](IMetaWizardNameTable& t) { t.DeleteByNameIn(L"i'"); },
         {L"DELETE FROM dwh.qv_meta_wizard_name WHERE UPPER(mwn_name_in) = UPPER('i''');"}},
        {"DeleteByNameOut",
         [](IMetaWizardNameTable& t) { t.DeleteByNameOut(L"o"); },
         {L"DELETE FROM dwh.qv_meta_wizard_name WHERE UPPER(mwn_name_out) = UPPER('o');"}},
        {"DeleteByDisplayNameOut",
         [](IMetaWizardNameTable& t) { t.DeleteByDisplayNameOut(L"d"); },
         {L"DELETE FROM dwh.qv_meta_wizard_name WHERE UPPER(mwn_display_name_out) = UPPER('d');"}},
    });

    // These are thirteen values in the column order of the INSERT, from data type in through
    // format out.
    MetaWizardTypeValues type{L"varchar'", 1, L"Y", L"text", L"C", L"m", L"c", L"a", L"Y", L"N", L"N", L"co", L"f"};
    // These are the same values as they appear in the text: the order unquoted, and every other
    // value quoted with its apostrophes doubled.
    const std::wstring values = L"'varchar''', 1, 'Y', 'text', 'C', 'm', 'c', 'a', 'Y', 'N', 'N', 'co', 'f'";
    const std::wstring types = L"SELECT mwt_wizard_set_key, mwt_wizard_key, mwt_data_type_in, mwt_order, "
                               L"mwt_active_flag, mwt_data_type_out, mwt_transform_type, mwt_transform_model, "
                               L"mwt_transform_code, mwt_attributes, mwt_nulls, mwt_numeric, mwt_additive, "
                               L"mwt_collation_out, mwt_format_out FROM dw.qv_meta_wizard_type WHERE ";
    // Oracle texts use the dw. prefix and no terminator, and reads by set key come back sorted by
    // mwt_order.
    CheckTexts<MetaWizardTypeTableOracle, IMetaWizardTypeTable>(
        {
            {"Insert on Oracle",
             [=](IMetaWizardTypeTable& t) { t.Insert(4, type); },
             {L"INSERT INTO dw.qv_meta_wizard_type (mwt_wizard_key, mwt_wizard_set_key, mwt_data_type_in, mwt_order, "
              L"mwt_active_flag, mwt_data_type_out, mwt_transform_type, mwt_transform_model, mwt_transform_code, "
              L"mwt_attributes, mwt_nulls, mwt_numeric, mwt_additive, mwt_collation_out, mwt_format_out) VALUES "
              L"(dw.qv_meta_wizard_type_seq.nextval, 4, "
                  + values + L")",
              L"SELECT dw.qv_meta_wizard_type_seq.currval FROM dual"}},
            {"GetByWizardSetKey",
             [](IMetaWizardTypeTable& t) { t.GetByWizardSetKey(4); },
             {types + L"mwt_wizard_set_key = 4 ORDER BY mwt_order"}},
            {"GetByWizardKey", [](IMetaWizardTypeTable& t) { t.GetByWizardKey(9); }, {types + L"mwt_wizard_key = 9"}},
            {"UpdateByWizardKey",
             [=](IMetaWizardTypeTable& t) { t.UpdateByWizardKey(9, 5, type); },
             {L"UPDATE dw.qv_meta_wizard_type SET mwt_wizard_set_key = 5, mwt_data_type_in = 'varchar''', mwt_order = "
              L"1, mwt_active_flag = 'Y', mwt_data_type_out = 'text', mwt_transform_type = 'C', mwt_transform_model = "
              L"'m', mwt_transform_code = 'c', mwt_attributes = 'a', mwt_nulls = 'Y', mwt_numeric = 'N', mwt_additive "
              L"= 'N', mwt_collation_out = 'co', mwt_format_out = 'f' WHERE mwt_wizard_key = 9"}},
            {"DeleteByWizardSetKey",
             [](IMetaWizardTypeTable& t) { t.DeleteByWizardSetKey(4); },
             {L"DELETE FROM dw.qv_meta_wizard_type WHERE mwt_wizard_set_key = 4"}},
            {"DeleteByWizardKey",
             [](IMetaWizardTypeTable& t) { t.DeleteByWizardKey(9); },
             {L"DELETE FROM dw.qv_meta_wizard_type WHERE mwt_wizard_key = 9"}},
        },
        {L"dw.", L""});
    // The Teradata read-back matches on the set key, both data types through UPPER, and the order.
    CheckTexts<MetaWizardTypeTableTeradata, IMetaWizardTypeTable>({
        {"Insert on Teradata",
         [=](IMetaWizardTypeTable& t) { t.Insert(4, type); },
         {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_meta_wizard_type FOR WRITE;",
          L"INSERT INTO dwh.qv_meta_wizard_type (mwt_wizard_key, mwt_wizard_set_key, mwt_data_type_in, mwt_order, "
          L"mwt_active_flag, mwt_data_type_out, mwt_transform_type, mwt_transform_model, mwt_transform_code, "
          L"mwt_attributes, mwt_nulls, mwt_numeric, mwt_additive, mwt_collation_out, mwt_format_out) VALUES (NULL, 4, "
              + values + L");",
          L"SELECT mwt_wizard_key FROM dwh.qv_meta_wizard_type WHERE mwt_wizard_set_key = 4 AND "
          L"UPPER(mwt_data_type_in) = UPPER('varchar''') AND UPPER(mwt_data_type_out) = UPPER('text') AND "
          L"mwt_order = 1;",
          L"END TRANSACTION;"}},
    });
}

TEST(MappingTablesTextTest, ExtPropDefTable)
{
    // These are the columns after the key, shared by the insert in every dialect.
    const std::wstring columns = L"epd_variable_name, epd_display_name, epd_desc, epd_mask, epd_order";
    // A flag of true is written as 'Y' and false as 'N'. InsertWithOrder writes the given order,
    // -3 here.
    const auto withOrder = [](IExtPropDefTable& t) { t.InsertWithOrder(L"V'1", L"D", L"d'", true, -3); };
    // InsertAtEnd computes the order inside the insert itself as COALESCE(MAX(epd_order)+1, 0), so
    // an empty table starts at 0.
    const auto atEnd = [](IExtPropDefTable& t) { t.InsertAtEnd(L"V'1", L"D", L"d'", false); };
    // SqlServer and Db2 leave epd_key out of the column list, while Oracle and Teradata name it
    // and fill it from a sequence or with NULL.
    CheckTexts<ExtPropDefTableSqlServer, IExtPropDefTable>(
        {{"InsertWithOrder on SqlServer",
          withOrder,
          {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_ext_prop_def (" + columns
           + L") OUTPUT INSERTED.epd_key INTO @keys VALUES ('V''1', 'D', 'd''', 'Y', -3);\nSET NOCOUNT OFF;\n"
             L"SELECT k FROM @keys;"}}},
        {L"dbo.", L";"});
    CheckTexts<ExtPropDefTableDb2, IExtPropDefTable>(
        {{"InsertAtEnd on Db2",
          atEnd,
          {L"SELECT epd_key FROM FINAL TABLE (INSERT INTO DWH.qv_ext_prop_def (" + columns
           + L") VALUES ('V''1', "
             L"'D', 'd''', 'N', (SELECT COALESCE(MAX(epd_order)+1, 0) FROM DWH.qv_ext_prop_def)));"}}},
        {L"DWH.", L";"});
    CheckTexts<ExtPropDefTableOracle, IExtPropDefTable>({{"InsertWithOrder on Oracle",
                                                          withOrder,
                                                          {L"INSERT INTO dw.qv_ext_prop_def (epd_key, " + columns
                                                               + L") VALUES (dw.qv_ext_prop_def_seq.nextval, "
                                                                 L"'V''1', 'D', 'd''', 'Y', -3)",
                                                           L"SELECT dw.qv_ext_prop_def_seq.currval FROM dual"}}},
                                                        {L"dw.", L""});
    // Reads select the key together with every column, and GetAll adds ORDER BY epd_order.
    const std::wstring select = L"SELECT epd_key, epd_variable_name, epd_display_name, epd_desc, epd_mask, epd_order "
                                L"FROM dwh.qv_ext_prop_def";
    // Teradata reads the new key back by variable name alone, through UPPER.
    CheckTexts<ExtPropDefTableTeradata, IExtPropDefTable>({
        {"InsertAtEnd on Teradata",
         atEnd,
         {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_ext_prop_def FOR WRITE;",
          L"INSERT INTO dwh.qv_ext_prop_def (epd_key, " + columns
              + L") VALUES (NULL, 'V''1', 'D', 'd''', 'N', "
                L"(SELECT COALESCE(MAX(epd_order)+1, 0) FROM dwh.qv_ext_prop_def));",
          L"SELECT epd_key FROM dwh.qv_ext_prop_def WHERE UPPER(epd_variable_name) = UPPER('V''1');",
          L"END TRANSACTION;"}},
        {"GetAll", [](IExtPropDefTable& t) { t.GetAll(); }, {select + L" ORDER BY epd_order;"}},
        {"GetByVariableName",
         [](IExtPropDefTable& t) { EXPECT_FALSE(t.GetByVariableName(L"V'1")); },
         {select + L" WHERE UPPER(epd_variable_name) = UPPER('V''1');"}},
        {"UpdateByKey",
         [](IExtPropDefTable& t) { t.UpdateByKey(5, L"V'1", L"D", L"d", true, 7); },
         {L"UPDATE dwh.qv_ext_prop_def SET epd_variable_name = 'V''1', epd_display_name = 'D', epd_desc = 'd', "
          L"epd_mask = 'Y', epd_order = 7 WHERE epd_key = 5;"}},
        {"DeleteByKey",
         [](IExtPropDefTable& t) { t.DeleteByKey(5); },
         {L"DELETE FROM dwh.qv_ext_prop_def WHERE epd_key = 5;"}},
    });
}

TEST(MappingTablesTextTest, EngineEditionAsksTheServer)
{
    // Get reads three server properties in one SELECT. The version and the edition are converted
    // to CHAR(128) from the sql_variant that SERVERPROPERTY returns, while the engine edition is
    // left as it is.
    CheckTexts<EngineEditionTableSqlServer, IEngineEditionTable>(
        {{"Get",
          [](IEngineEditionTable& t) { t.Get(); },
          {L"SELECT CONVERT(CHAR(128), SERVERPROPERTY('ProductVersion')), SERVERPROPERTY('EngineEdition'), "
           L"CONVERT(CHAR(128), SERVERPROPERTY('Edition'));"}}},
        {L"dbo.", L";"});
}
