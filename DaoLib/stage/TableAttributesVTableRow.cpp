/*
 * Lists the column bindings of one qv_table_attributes_v row: ta_version_no first, then
 * ta_obj_key, ta_type, the twelve texts, the twelve inds and the twelve vals.
 */
#include "DaoLib/stage/TableAttributesVTableRow.h"

namespace Quorvelant::Dao
{
// Each binding pairs a column name with the address of the member that receives it, a size and a
// last value that is 0 throughout. The addresses point into this object, so the bindings are
// usable only while the row lives.
std::vector<Rdbms::ColumnBinding> TableAttributesVTableRow::GetColumnBindings()
{
    // ta_version_no leads because the header declares it with YVD_ROW_COLUMNS_BEFORE, ahead of the
    // columns inherited from TableAttributesTableRow. Only the text columns are bound with 4000;
    // every other column is bound with 1.
    return {
        {L"ta_version_no", &ta_version_no, 1, 0},
        {L"ta_obj_key", &ta_obj_key, 1, 0},
        {L"ta_type", &ta_type, 1, 0},
        {L"ta_text_1", &ta_text_1, 4000, 0},
        {L"ta_text_2", &ta_text_2, 4000, 0},
        {L"ta_text_3", &ta_text_3, 4000, 0},
        {L"ta_text_4", &ta_text_4, 4000, 0},
        {L"ta_text_5", &ta_text_5, 4000, 0},
        {L"ta_text_6", &ta_text_6, 4000, 0},
        {L"ta_text_7", &ta_text_7, 4000, 0},
        {L"ta_text_8", &ta_text_8, 4000, 0},
        {L"ta_text_9", &ta_text_9, 4000, 0},
        {L"ta_text_10", &ta_text_10, 4000, 0},
        {L"ta_text_11", &ta_text_11, 4000, 0},
        {L"ta_text_12", &ta_text_12, 4000, 0},
        {L"ta_ind_1", &ta_ind_1, 1, 0},
        {L"ta_ind_2", &ta_ind_2, 1, 0},
        {L"ta_ind_3", &ta_ind_3, 1, 0},
        {L"ta_ind_4", &ta_ind_4, 1, 0},
        {L"ta_ind_5", &ta_ind_5, 1, 0},
        {L"ta_ind_6", &ta_ind_6, 1, 0},
        {L"ta_ind_7", &ta_ind_7, 1, 0},
        {L"ta_ind_8", &ta_ind_8, 1, 0},
        {L"ta_ind_9", &ta_ind_9, 1, 0},
        {L"ta_ind_10", &ta_ind_10, 1, 0},
        {L"ta_ind_11", &ta_ind_11, 1, 0},
        {L"ta_ind_12", &ta_ind_12, 1, 0},
        {L"ta_val_1", &ta_val_1, 1, 0},
        {L"ta_val_2", &ta_val_2, 1, 0},
        {L"ta_val_3", &ta_val_3, 1, 0},
        {L"ta_val_4", &ta_val_4, 1, 0},
        {L"ta_val_5", &ta_val_5, 1, 0},
        {L"ta_val_6", &ta_val_6, 1, 0},
        {L"ta_val_7", &ta_val_7, 1, 0},
        {L"ta_val_8", &ta_val_8, 1, 0},
        {L"ta_val_9", &ta_val_9, 1, 0},
        {L"ta_val_10", &ta_val_10, 1, 0},
        {L"ta_val_11", &ta_val_11, 1, 0},
        {L"ta_val_12", &ta_val_12, 1, 0},
    };
}
} // namespace Quorvelant::Dao
