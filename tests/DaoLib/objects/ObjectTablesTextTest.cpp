/*
 * Checks, without a database, the exact SQL text that the object-type, project-map and load-table
 * classes build for each call. Each test drives one class through its interface and compares the
 * statements it emits with expected strings, so spacing, column order and quoting all count.
 * Values with apostrophes are used throughout to show that every quote inside a literal is
 * doubled. Text lookups wrap both the column and the value in UPPER, so they ignore case.
 */
#include "DaoLib/objects/LoadTabTable.h"
#include "DaoLib/objects/ObjProMapTable.h"
#include "DaoLib/objects/ObjTypeTable.h"
#include "TextCases.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace Quorvelant::Dao;

// Optional columns show up in INSERT and UPDATE texts only when set. They keep a fixed column
// order, so flags, assigned before position here, still come after it.
TEST(ObjectTablesTextTest, ObjTypeTable)
{
    // Full column list of dwh.qv_obj_type shared by every read case, so a change in column order
    // breaks all of them at once.
    const std::wstring select =
        L"SELECT ot_type_key, ot_short_code, ot_description, ot_class, ot_pre_fix, ot_post_fix, ot_tablespace, "
        L"ot_index_tablespace, ot_like_obj, ot_sub_type, ot_position, ot_end_user_visible, ot_flags, "
        L"ot_index_options, ot_storage_otions, ot_options FROM dwh.qv_obj_type";
    // Separator written before each optional column and each of its values in the generated INSERT
    // and UPDATE texts.
    const std::wstring p = L"\n    ";
    IObjTypeTable::OptionalColumns positionAndFlags;
    // The apostrophe must come out doubled, as 'A''B'.
    positionAndFlags.flags = L"A'B";
    positionAndFlags.position = 3;
    IObjTypeTable::OptionalColumns description;
    description.description = L"Load'";
    // Each case gives a name, a call on the interface and the statements expected from it. An
    // empty list, as for UpdateByTypeKey with no columns, means the call must issue no statement
    // at all.
    CheckTexts<ObjTypeTable, IObjTypeTable>({
        {"Insert without optional columns",
         [](IObjTypeTable& t) { t.Insert(40, {}); },
         {L"INSERT INTO dwh.qv_obj_type (ot_type_key) VALUES (40);"}},
        {"Insert in entry order",
         [=](IObjTypeTable& t) { t.Insert(40, positionAndFlags); },
         {L"INSERT INTO dwh.qv_obj_type (ot_type_key, " + p + L"ot_position, " + p + L"ot_flags) VALUES (40, " + p
          + L"3, " + p + L"'A''B');"}},
        {"GetAll", [](IObjTypeTable& t) { t.GetAll(); }, {select + L";"}},
        {"GetPositionedInKeyRange",
         [](IObjTypeTable& t) {
             // Both ends of the key range are inclusive, and only rows with a position above zero
             // come back, sorted by position. A nullopt range drops the key bounds but keeps that
             // filter.
             t.GetPositionedInKeyRange(std::pair{1, 10});
         },
         {select + L" WHERE ot_position > 0 AND ot_type_key >= 1 AND ot_type_key <= 10 ORDER BY ot_position;"}},
        {"GetPositionedInKeyRange without a range",
         [](IObjTypeTable& t) { t.GetPositionedInKeyRange(std::nullopt); },
         {select + L" WHERE ot_position > 0 ORDER BY ot_position;"}},
        {"GetByTypeKey", [](IObjTypeTable& t) { t.GetByTypeKey(8); }, {select + L" WHERE ot_type_key = 8;"}},
        {"GetByTypeKeyAndClass",
         [](IObjTypeTable& t) { t.GetByTypeKeyAndClass(8, L'\''); },
         {select + L" WHERE ot_type_key = 8 AND UPPER(ot_class) = UPPER('''');"}},
        {"GetByDescription",
         [](IObjTypeTable& t) { t.GetByDescription(L"Load'"); },
         {select + L" WHERE UPPER(ot_description) = UPPER('Load''');"}},
        {"GetByClass",
         [](IObjTypeTable& t) { t.GetByClass(L't'); },
         {select + L" WHERE UPPER(ot_class) = UPPER('t') ORDER BY ot_position;"}},
        {"UpdateByTypeKey of nothing", [](IObjTypeTable& t) { t.UpdateByTypeKey(8, {}); }, {}},
        {"UpdateByTypeKey",
         [=](IObjTypeTable& t) { t.UpdateByTypeKey(8, description); },
         {L"UPDATE dwh.qv_obj_type SET " + p + L"ot_description = 'Load''' WHERE ot_type_key = 8;"}},
    });
}

// Insert lists only the columns that were given, so keys passed as nullopt are left out of the
// statement rather than written as NULL.
TEST(ObjectTablesTextTest, ObjProMapTable)
{
    // Common prefix ending in WHERE; each lookup appends only its own conditions.
    const std::wstring select =
        L"SELECT opm_project_key, opm_obj_key, opm_job_key, opm_parameter_name FROM dwh.qv_obj_pro_map WHERE ";
    // With no rows coming back in a text check, the count is expected to be 0 and the object list
    // empty.
    CheckTexts<ObjProMapTable, IObjProMapTable>({
        {"Insert of a job",
         [](IObjProMapTable& t) { t.Insert(4, std::nullopt, 9, std::nullopt); },
         {L"INSERT INTO dwh.qv_obj_pro_map (opm_project_key, opm_job_key) VALUES (4, 9);"}},
        {"Insert of an object and a parameter",
         [](IObjProMapTable& t) { t.Insert(4, 100, std::nullopt, L"O'P"); },
         {L"INSERT INTO dwh.qv_obj_pro_map (opm_project_key, opm_obj_key, opm_parameter_name) VALUES (4, 100, "
          L"'O''P');"}},
        {"GetByObjKey", [](IObjProMapTable& t) { t.GetByObjKey(100); }, {select + L"opm_obj_key = 100;"}},
        {"GetByProjectAndObjKey",
         [](IObjProMapTable& t) { t.GetByProjectAndObjKey(4, 100); },
         {select + L"opm_project_key = 4 AND opm_obj_key = 100;"}},
        {"GetByProjectAndJobKey",
         [](IObjProMapTable& t) { t.GetByProjectAndJobKey(4, 9); },
         {select + L"opm_project_key = 4 AND opm_job_key = 9;"}},
        {"GetByProjectAndParameterName",
         [](IObjProMapTable& t) { t.GetByProjectAndParameterName(4, L"O'P"); },
         {select + L"opm_project_key = 4 AND UPPER(opm_parameter_name) = UPPER('O''P');"}},
        {"CountByProjectAndObjKey",
         [](IObjProMapTable& t) { EXPECT_EQ(t.CountByProjectAndObjKey(4, 100), 0); },
         {L"SELECT COUNT(1) FROM dwh.qv_obj_pro_map WHERE opm_project_key = 4 AND opm_obj_key = 100;"}},
        {"GetObjectsOfProject",
         [](IObjProMapTable& t) { EXPECT_TRUE(t.GetObjectsOfProject(L"Sales'").empty()); },
         {L"SELECT oo_obj_key, oo_type_key, oo_name FROM dwh.qv_obj_object, dwh.qv_obj_project, dwh.qv_obj_pro_map "
          L"WHERE UPPER(op_description) = UPPER('Sales''') AND opm_project_key = op_project_key AND oo_obj_key = "
          L"opm_obj_key AND oo_type_key IN (5, 6, 7, 26, 27, 28, 29, 30, 31, 32, 8, 9, 2, 13, 18, 21, 22, 20, 12) "
          L"ORDER BY oo_name;"}},
        {"DeleteByObjKey",
         [](IObjProMapTable& t) { t.DeleteByObjKey(100); },
         {L"DELETE FROM dwh.qv_obj_pro_map WHERE opm_obj_key = 100;"}},
        {"DeleteByJobKey",
         [](IObjProMapTable& t) { t.DeleteByJobKey(9); },
         {L"DELETE FROM dwh.qv_obj_pro_map WHERE opm_job_key = 9;"}},
        {"DeleteByParameterName",
         [](IObjProMapTable& t) { t.DeleteByParameterName(L"O'P"); },
         {L"DELETE FROM dwh.qv_obj_pro_map WHERE UPPER(opm_parameter_name) = UPPER('O''P');"}},
        {"DeleteByProjectAndObjKey",
         [](IObjProMapTable& t) { t.DeleteByProjectAndObjKey(4, 100); },
         {L"DELETE FROM dwh.qv_obj_pro_map WHERE opm_project_key = 4 AND opm_obj_key = 100;"}},
        {"Insert of nothing",
         [](IObjProMapTable& t) {
             // With no object key, job key or parameter name, Insert throws this message, and the
             // empty expected list shows that no statement is issued.
             EXPECT_EQ(ErrorOf([&] { t.Insert(4, std::nullopt, std::nullopt, std::nullopt); }),
                       "Supply either object key, job key or parameter name");
         },
         {}},
    });
}

// Load-table reads take their column list from GetSelectColumnList for the row type, so the
// expected text follows any change to LoadTabTableRow.
TEST(ObjectTablesTextTest, LoadTabTable)
{
    // CountByConnectionName resolves the name through a subquery on dwh.qv_obj_object limited to
    // one object type, with the schema written out in the text.
    CheckTexts<LoadTabTable, ILoadTabTable>({
        {"GetByObjKey",
         [](ILoadTabTable& t) { t.GetByObjKey(100); },
         {L"SELECT " + Quorvelant::Dao::GetSelectColumnList<LoadTabTableRow>()
          + L" FROM dwh.qv_load_tab WHERE lt_obj_key = 100;"}},
        {"GetByTableName",
         [](ILoadTabTable& t) { t.GetByTableName(L"load_o'b"); },
         {L"SELECT " + Quorvelant::Dao::GetSelectColumnList<LoadTabTableRow>()
          + L" FROM dwh.qv_load_tab WHERE UPPER(lt_table_name) = UPPER('load_o''b');"}},
        {"IsSingleByTableNameAndType",
         [](ILoadTabTable& t) { EXPECT_FALSE(t.IsSingleByTableNameAndType(L"load_o'b", L"d'")); },
         {L"SELECT COUNT(lt_obj_key) FROM dwh.qv_load_tab WHERE UPPER(lt_table_name) = UPPER('load_o''b') AND "
          L"UPPER(lt_type) = UPPER('d''');"}},
        {"CountByConnectionName in the repository's own schema",
         [](ILoadTabTable& t) { EXPECT_EQ(t.CountByConnectionName(L"O'Src"), 0); },
         {L"SELECT COUNT(lt_obj_key) FROM dwh.qv_load_tab WHERE lt_connect_key IN ( SELECT oo_obj_key FROM "
          L"dwh.qv_obj_object WHERE UPPER(oo_name) = UPPER('O''Src') AND oo_type_key = 11);"}},
        {"UpdateViewAndFromTable",
         [](ILoadTabTable& t) { t.UpdateViewAndFromTable(100, L"v'w", L"f'm"); },
         {L"UPDATE dwh.qv_load_tab SET lt_view_table = 'v''w', lt_from_table = 'f''m' WHERE lt_obj_key = 100;"}},
    });
}
