#include "DaoLib/organisation/ObjProjectTableRow.h"

#include "rdbms/ColumnData.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ObjProjectTableRow::GetColumnBindings()
{
    return {
        {L"op_project_key", &op_project_key, 1, 0},
        {L"op_description", &op_description, 64, 0},
        {L"op_active", &op_active, 1, 0},
    };
}

bool ObjProjectTableRow::IsActive() const
{
    const std::wstring active = Rdbms::WideColumnToWString(op_active);
    return active == L"Y" || active == L"y";
}
} // namespace Quorvelant::Dao
