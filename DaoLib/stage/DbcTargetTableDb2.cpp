#include "DaoLib/stage/DbcTargetTableDb2.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// DB2 hands the new key back from the insert itself.
std::int32_t DbcTargetTableDb2::Insert(std::int32_t connectKey, const std::wstring& name,
                                       const OptionalColumns& columns)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT dt_target_key FROM FINAL TABLE (";
    WriteInsert(sql, connectKey, name, columns, L"(dt_connect_key, dt_name", L") VALUES (");
    sql << L")";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
