#include "DaoLib/organisation/ObjGroupTableRow.h"

#include "rdbms/ColumnData.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ObjGroupTableRow::GetColumnBindings()
{
    return {
        {L"og_group_key", &og_group_key, 1, 0},
        {L"og_description", &og_description, 64, 0},
        {L"og_active", &og_active, 1, 0},
        {L"og_purpose", &og_purpose, 4000, 0},
        {L"og_create_user_key", &og_create_user_key, 1, 0},
        {L"og_modify_user_key", &og_modify_user_key, 1, 0},
        {L"og_create_date", &og_create_date, 1, 0},
        {L"og_modify_date", &og_modify_date, 1, 0},
        {L"og_type", &og_type, 64, 0},
        {L"og_user_doc_ind", &og_user_doc_ind, 1, 0},
        {L"og_tech_doc_ind", &og_tech_doc_ind, 1, 0},
    };
}

bool ObjGroupTableRow::IsActive() const
{
    const std::wstring active = Rdbms::WideColumnToWString(og_active);
    return active == L"Y" || active == L"y";
}
} // namespace Quorvelant::Dao
