#include "DaoLib/objects/ObjObjectTableOracle.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The key from the repository's sequence; its current value in this session is the key just drawn, whoever
// else inserts meanwhile.
std::int32_t ObjObjectTableOracle::Insert(const std::wstring& name, std::int32_t typeKey, std::int32_t groupKey,
                                          std::int32_t projectKey, const std::wstring& schema,
                                          const std::wstring& active, std::int32_t targetKey)
{
    StatementText insert = NewStatementText();
    insert << L"INSERT INTO " << Table{L"qv_obj_object"}
           << L" (oo_obj_key, oo_name, oo_type_key, oo_group_key, oo_project_key, oo_schema, oo_active, oo_target_key)"
           << L" VALUES (" << Table{L"qv_obj_object_seq"} << L".nextval, ";
    WriteInsertValues(insert, name, typeKey, groupKey, projectKey, schema, active, targetKey);
    insert << L")";
    RunStatement(GetStatement(), insert.Finish());
    StatementText key = NewStatementText();
    key << L"SELECT " << Table{L"qv_obj_object_seq"} << L".currval FROM dual";
    return ReadNumber(GetStatement(), key.Finish());
}
} // namespace Quorvelant::Dao
