/*
 * Decides a group row's active state from its one-character og_active text, accepting either
 * letter case.
 */
#include "DaoLib/organisation/ObjGroupTableRow.h"

#include "rdbms/ColumnData.h"

namespace Quorvelant::Dao
{
bool ObjGroupTableRow::IsActive() const
{
    const std::wstring active = Rdbms::WideColumnToWString(og_active);
    return active == L"Y" || active == L"y";
}
} // namespace Quorvelant::Dao
