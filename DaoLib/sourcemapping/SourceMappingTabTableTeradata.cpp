#include "DaoLib/sourcemapping/SourceMappingTabTableTeradata.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// A NULL key that the database replaces; the new key comes from the inserted row itself, so a copy of nothing
// gives no key.
std::int32_t SourceMappingTabTableTeradata::InsertCopy(std::int32_t parentObjKey, const std::wstring& tableName,
                                                       const std::wstring& shortName, const CopySource& source)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_tab"} << L" (smt_source_mapping_key, " << InsertColumns
        << L") SELECT NULL, ";
    WriteCopySelect(sql, parentObjKey, tableName, shortName, source);
    sql << L" RETURNING smt_source_mapping_key";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
