#include "DaoLib/sourcemapping/SourceMappingTabTableSqlServer.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The new key comes from the inserted row itself, so a copy of nothing gives no key.
std::int32_t SourceMappingTabTableSqlServer::InsertCopy(std::int32_t parentObjKey, const std::wstring& tableName,
                                                        const std::wstring& shortName, const CopySource& source)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_tab"} << L" (" << InsertColumns
        << L") OUTPUT INSERTED.smt_source_mapping_key SELECT ";
    WriteCopySelect(sql, parentObjKey, tableName, shortName, source);
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
