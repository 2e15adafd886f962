/*
 * Lists where each qv_meta_admin column of a fetched row is placed inside a MetaAdminTableRow.
 */
#include "DaoLib/objects/MetaAdminTableRow.h"

namespace Quorvelant::Dao
{
// Each entry pairs a column name with its member's address, a size (4000 for the texts, 1 for the
// rest) and 0. The addresses point into this object, so the list is valid only while this row
// lives. The entries follow ma_type, then texts, indicators and values, the same order as the
// column list that MetaAdminTable::Insert writes.
std::vector<Rdbms::ColumnBinding> MetaAdminTableRow::GetColumnBindings()
{
    return {
        {L"ma_type", &ma_type, 1, 0},          {L"ma_text_1", &ma_text_1, 4000, 0},
        {L"ma_text_2", &ma_text_2, 4000, 0},   {L"ma_text_3", &ma_text_3, 4000, 0},
        {L"ma_text_4", &ma_text_4, 4000, 0},   {L"ma_text_5", &ma_text_5, 4000, 0},
        {L"ma_text_6", &ma_text_6, 4000, 0},   {L"ma_text_7", &ma_text_7, 4000, 0},
        {L"ma_text_8", &ma_text_8, 4000, 0},   {L"ma_text_9", &ma_text_9, 4000, 0},
        {L"ma_text_10", &ma_text_10, 4000, 0}, {L"ma_text_11", &ma_text_11, 4000, 0},
        {L"ma_text_12", &ma_text_12, 4000, 0}, {L"ma_ind_1", &ma_ind_1, 1, 0},
        {L"ma_ind_2", &ma_ind_2, 1, 0},        {L"ma_ind_3", &ma_ind_3, 1, 0},
        {L"ma_ind_4", &ma_ind_4, 1, 0},        {L"ma_ind_5", &ma_ind_5, 1, 0},
        {L"ma_ind_6", &ma_ind_6, 1, 0},        {L"ma_ind_7", &ma_ind_7, 1, 0},
        {L"ma_ind_8", &ma_ind_8, 1, 0},        {L"ma_ind_9", &ma_ind_9, 1, 0},
        {L"ma_ind_10", &ma_ind_10, 1, 0},      {L"ma_ind_11", &ma_ind_11, 1, 0},
        {L"ma_ind_12", &ma_ind_12, 1, 0},      {L"ma_val_1", &ma_val_1, 1, 0},
        {L"ma_val_2", &ma_val_2, 1, 0},        {L"ma_val_3", &ma_val_3, 1, 0},
        {L"ma_val_4", &ma_val_4, 1, 0},        {L"ma_val_5", &ma_val_5, 1, 0},
        {L"ma_val_6", &ma_val_6, 1, 0},        {L"ma_val_7", &ma_val_7, 1, 0},
        {L"ma_val_8", &ma_val_8, 1, 0},        {L"ma_val_9", &ma_val_9, 1, 0},
        {L"ma_val_10", &ma_val_10, 1, 0},      {L"ma_val_11", &ma_val_11, 1, 0},
        {L"ma_val_12", &ma_val_12, 1, 0},
    };
}
} // namespace Quorvelant::Dao
