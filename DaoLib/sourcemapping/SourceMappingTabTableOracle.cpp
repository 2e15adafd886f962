#include "DaoLib/sourcemapping/SourceMappingTabTableOracle.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The sequence's current value of this session is the new key only when the copy inserted a row; a copy of
// nothing would otherwise report the key of an earlier insert.
std::int32_t SourceMappingTabTableOracle::InsertCopy(std::int32_t parentObjKey, const std::wstring& tableName,
                                                     const std::wstring& shortName, const CopySource& source)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_tab"} << L" (smt_source_mapping_key, " << InsertColumns
        << L") SELECT " << Table{L"qv_source_mapping_tab_seq"} << L".nextval, ";
    WriteCopySelect(sql, parentObjKey, tableName, shortName, source);
    if (!RunChangeStatement(GetStatement(), sql.Finish()))
        return -1;
    StatementText key = NewStatementText();
    key << L"SELECT " << Table{L"qv_source_mapping_tab_seq"} << L".currval FROM dual";
    return ReadNumber(GetStatement(), key.Finish());
}
} // namespace Quorvelant::Dao
