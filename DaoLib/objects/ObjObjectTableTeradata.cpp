#include "DaoLib/objects/ObjObjectTableTeradata.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// A NULL key that the database replaces, returned by the insert itself.
std::int32_t ObjObjectTableTeradata::Insert(const std::wstring& name, std::int32_t typeKey, std::int32_t groupKey,
                                            std::int32_t projectKey, const std::wstring& schema,
                                            const std::wstring& active, std::int32_t targetKey)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_obj_object"}
        << L" (oo_obj_key, oo_name, oo_type_key, oo_group_key, oo_project_key, oo_schema, oo_active, oo_target_key)"
        << L" VALUES (NULL, ";
    WriteInsertValues(sql, name, typeKey, groupKey, projectKey, schema, active, targetKey);
    sql << L") RETURNING oo_obj_key";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
