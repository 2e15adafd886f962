#include "DaoLib/objects/ObjObjectTableSqlServer.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The key comes back from the insert itself, so no other session's or trigger's identity can take its place.
std::int32_t ObjObjectTableSqlServer::Insert(const std::wstring& name, std::int32_t typeKey, std::int32_t groupKey,
                                             std::int32_t projectKey, const std::wstring& schema,
                                             const std::wstring& active, std::int32_t targetKey)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_obj_object"}
        << L" (oo_name, oo_type_key, oo_group_key, oo_project_key, oo_schema, oo_active, oo_target_key)"
        << L" OUTPUT INSERTED.oo_obj_key VALUES (";
    WriteInsertValues(sql, name, typeKey, groupKey, projectKey, schema, active, targetKey);
    sql << L")";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
