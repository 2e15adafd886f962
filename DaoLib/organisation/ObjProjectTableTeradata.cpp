/*
 * Teradata's insert stamps CURRENT_TIMESTAMP; its lookup of active ungrouped projects trims and
 * upper-cases the stored description but only upper-cases the argument, so 'alpha' matches a
 * stored ' Alpha ' while ' alpha' matches nothing.
 */
#include "DaoLib/organisation/ObjProjectTableTeradata.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
void ObjProjectTableTeradata::Insert(std::int32_t projectKey, const std::wstring& description, bool active)
{
    InsertAt(projectKey, description, active, L"CURRENT_TIMESTAMP");
}

RowSet<ObjProjectTableRow> ObjProjectTableTeradata::GetActiveUngroupedByDescription(const std::wstring& description)
{
    StatementText sql = NewStatementText();
    WriteActiveUngrouped(sql);
    sql << L"UPPER(TRIM(BOTH FROM op_description)) = UPPER(" << Literal{description} << L")";
    return RunQuery<ObjProjectTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
