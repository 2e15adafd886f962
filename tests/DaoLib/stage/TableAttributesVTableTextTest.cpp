/*
 * Checks the get, delete and update texts of the versioned attributes table. Unlike the plain
 * table, the select list starts with ta_version_no, and the update writes all 36 attribute columns
 * and keys on object, version and type.
 */
#include "../RecordingStatement.h"
#include "DaoLib/stage/TableAttributesVTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

TEST(TableAttributesVTableTextTest, EachOperationWritesItsText)
{
    auto statement = std::make_shared<RecordingStatement>();
    TableAttributesVTable table({L"dwh.", L";"}, statement);
    table.GetByObjKey(-4);
    table.DeleteByObjKey(12);
    // Only a few entries are set. Unset texts and indicators stay empty and `vals{}` zero-fills
    // the numbers, yet every one of them still appears in the SET list.
    std::array<std::wstring, 12> texts;
    std::array<std::wstring, 12> inds;
    std::array<std::int32_t, 12> vals{};
    texts[0] = L"it's";
    inds[11] = L"Y";
    vals[0] = -1;
    vals[11] = 12;
    // The arguments are object key 9, version 3, type 'P', then the three arrays.
    table.UpdateByObjKey(9, 3, L"P", texts, inds, vals);

    std::wstring columns = L"ta_version_no, ta_obj_key, ta_type";
    for (const wchar_t* kind : {L"ta_text_", L"ta_ind_", L"ta_val_"})
        for (int i = 1; i <= 12; ++i)
            columns += L", " + std::wstring(kind) + std::to_wstring(i);
    // Unset text and indicator columns are written as '' and unset numbers as 0. Each assignment
    // is led by four spaces and followed by ", " except the last.
    std::wstring update = L"UPDATE dwh.qv_table_attributes_v SET     ta_text_1 = 'it''s', ";
    for (int i = 2; i <= 12; ++i)
        update += L"    ta_text_" + std::to_wstring(i) + L" = '', ";
    for (int i = 1; i <= 11; ++i)
        update += L"    ta_ind_" + std::to_wstring(i) + L" = '', ";
    update += L"    ta_ind_12 = 'Y',     ta_val_1 = -1, ";
    for (int i = 2; i <= 11; ++i)
        update += L"    ta_val_" + std::to_wstring(i) + L" = 0, ";
    // The key order in the WHERE is object key, then version, then type.
    update += L"    ta_val_12 = 12 WHERE ta_obj_key = 9 AND ta_version_no = 3 AND ta_type = 'P';";

    EXPECT_EQ(statement->texts, (std::vector<std::wstring>{
                                    L"SELECT " + columns + L"\nFROM dwh.qv_table_attributes_v\nWHERE ta_obj_key = -4;",
                                    L"DELETE FROM dwh.qv_table_attributes_v WHERE ta_obj_key = 12;", update}));
}
