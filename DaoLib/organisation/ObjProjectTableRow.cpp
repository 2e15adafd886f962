/*
 * Reads op_active as text; only 'Y' or 'y' count as active, so NULL and other values are inactive.
 */
#include "DaoLib/organisation/ObjProjectTableRow.h"

#include "rdbms/ColumnData.h"

namespace Quorvelant::Dao
{
bool ObjProjectTableRow::IsActive() const
{
    const std::wstring active = Rdbms::WideColumnToWString(op_active);
    return active == L"Y" || active == L"y";
}
} // namespace Quorvelant::Dao
