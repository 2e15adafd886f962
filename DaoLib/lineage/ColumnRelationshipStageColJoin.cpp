/*
 * Reads the relationships of one type that an object's stage columns have to a given related
 * column. Each comes with the stage column's name and key type, in relationship order.
 */
#include "DaoLib/lineage/ColumnRelationshipStageColJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"
#include "DaoLib/lineage/RelationshipType.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ColumnRelationshipStageColJoin::ColumnRelationshipStageColJoin(RepositoryContext context,
                                                               std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ColumnRelationshipStageColJoin")
{
}

RowSet<ColumnRelationshipStageColJoinRow>
ColumnRelationshipStageColJoin::GetByObjKeyRelTypeAndRelColKey(std::int32_t objKey, std::int32_t relColKey,
                                                               char relType)
{
    // The char is widened to a one-character string so it can be checked and then written as a
    // literal.
    const std::wstring type(1, static_cast<wchar_t>(relType));
    CheckRelationshipType(type);
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The join matches both the object key and the column key, so each relationship row meets only
    // the stage column with the same object and column key.
    sql << L"SELECT " << Columns{GetSelectColumnList<ColumnRelationshipStageColJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_column_relationship"} << L"\n"
        << L"    JOIN " << Table{L"qv_stage_col"} << L" ON cr_obj_key = sc_obj_key " << L"AND cr_col_key = sc_col_key\n"
        << L"WHERE cr_obj_key = " << objKey << L" " << L"AND cr_rel_type = " << Literal{type} << L" "
        << L"AND cr_rel_col_key = " << relColKey << L" " << L"ORDER BY cr_order";
    return RunQuery<ColumnRelationshipStageColJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
