#include "DaoLib/objects/ObjObjectTableDb2.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The key is selected from the inserted row itself, not looked up by a name that others may share.
std::int32_t ObjObjectTableDb2::Insert(const std::wstring& name, std::int32_t typeKey, std::int32_t groupKey,
                                       std::int32_t projectKey, const std::wstring& schema, const std::wstring& active,
                                       std::int32_t targetKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT oo_obj_key FROM FINAL TABLE (INSERT INTO " << Table{L"qv_obj_object"}
        << L" (oo_name, oo_type_key, oo_group_key, oo_project_key, oo_schema, oo_active, oo_target_key) VALUES (";
    WriteInsertValues(sql, name, typeKey, groupKey, projectKey, schema, active, targetKey);
    sql << L"))";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
