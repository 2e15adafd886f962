/*
 * Chooses, per object type, which columns hold a column's name and data type, and how wide each
 * buffer is.
 */
#include "DaoLib/lineage/BasicColumnInfoRow.h"

#include "rdbms/ObjectTypeTables.h"

namespace Quorvelant::Dao
{
BasicColumnInfoRow::BasicColumnInfoRow(std::int32_t objectType)
{
    const std::wstring prefix = Rdbms::GetMetaColColumnPrefix(objectType);
    // Type 23 reads <prefix>_name at 4000 and <prefix>_data_type at 24. Type 24 reads
    // <prefix>_att_name at 64 and <prefix>_type at 4000. Every other type reads <prefix>_col_name
    // at 64 and <prefix>_data_type at 256.
    if (objectType == 23)
    {
        nameColumn = prefix + L"_name";
        nameWidth = 4000;
        dataTypeColumn = prefix + L"_data_type";
        dataTypeWidth = 24;
    }
    else if (objectType == 24)
    {
        nameColumn = prefix + L"_att_name";
        nameWidth = 64;
        dataTypeColumn = prefix + L"_type";
        dataTypeWidth = 4000;
    }
    else
    {
        nameColumn = prefix + L"_col_name";
        nameWidth = 64;
        dataTypeColumn = prefix + L"_data_type";
        dataTypeWidth = 256;
    }
}

std::vector<Rdbms::ColumnBinding> BasicColumnInfoRow::GetColumnBindings()
{
    return {
        {nameColumn, &col_name, nameWidth, 0},
        {dataTypeColumn, &data_type, dataTypeWidth, 0},
    };
}
} // namespace Quorvelant::Dao
