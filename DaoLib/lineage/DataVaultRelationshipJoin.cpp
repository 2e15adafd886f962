/*
 * Finds the normal-table columns with a given name and key type whose objects are of a given type.
 * A test value decides whether the column must be flagged as an artificial key.
 */
#include "DaoLib/lineage/DataVaultRelationshipJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
DataVaultRelationshipJoin::DataVaultRelationshipJoin(RepositoryContext context,
                                                     std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "DataVaultRelationshipJoin")
{
}

RowSet<DataVaultRelationshipJoinRow>
DataVaultRelationshipJoin::GetByTypeColumnNameAndKeyType(std::int32_t objTypeKey, const std::wstring& columnName,
                                                         wchar_t keyType, std::int32_t artificialKeyTest)
{
    // Test 0 keeps only artificial keys and test 1 keeps only the rest. COALESCE makes a NULL flag
    // count as 'N', so with 1 the text reads COALESCE(nc_artificial_key_ind,'N') <> 'Y' and
    // matches rows flagged N or not flagged at all.
    const wchar_t* comparison = artificialKeyTest == 0 ? L"=" : artificialKeyTest == 1 ? L"<>" : L"";
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    sql << L"SELECT " << Columns{GetSelectColumnList<DataVaultRelationshipJoinRow>()} << L"\n"
        << L"  FROM " << Table{L"qv_normal_col"} << L"\n"
        << L"  JOIN " << Table{L"qv_obj_object"} << L" " << L"    ON nc_obj_key = oo_obj_key "
        << L" WHERE oo_type_key = " << objTypeKey << L" " << L"   AND nc_col_name = " << Literal{columnName} << L" "
        << L"   AND nc_key_type = " << Literal{std::wstring(1, keyType)} << L" "
        << L"   AND COALESCE(nc_artificial_key_ind,'N') " << comparison << L" 'Y'";
    return RunQuery<DataVaultRelationshipJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
