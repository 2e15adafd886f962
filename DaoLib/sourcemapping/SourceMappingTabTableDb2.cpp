#include "DaoLib/sourcemapping/SourceMappingTabTableDb2.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The new key comes from the inserted row itself, so a copy of nothing gives no key.
std::int32_t SourceMappingTabTableDb2::InsertCopy(std::int32_t parentObjKey, const std::wstring& tableName,
                                                  const std::wstring& shortName, const CopySource& source)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT smt_source_mapping_key FROM FINAL TABLE (INSERT INTO " << Table{L"qv_source_mapping_tab"} << L" ("
        << InsertColumns << L") SELECT ";
    WriteCopySelect(sql, parentObjKey, tableName, shortName, source);
    sql << L")";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
