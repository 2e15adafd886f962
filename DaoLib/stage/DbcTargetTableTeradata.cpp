#include "DaoLib/stage/DbcTargetTableTeradata.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// A NULL key that the database replaces, returned by the insert itself.
std::int32_t DbcTargetTableTeradata::Insert(std::int32_t connectKey, const std::wstring& name,
                                            const OptionalColumns& columns)
{
    StatementText sql = NewStatementText();
    WriteInsert(sql, connectKey, name, columns, L"(dt_target_key, dt_connect_key, dt_name", L") VALUES (NULL, ");
    sql << L" RETURNING dt_target_key";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
