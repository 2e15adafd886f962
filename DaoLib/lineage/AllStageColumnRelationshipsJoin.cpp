/*
 * Reads the column relationships of one object from qv_column_relationship, joining qv_stage_col
 * twice to fetch the names of both the column and its related column, and groups them into a
 * ColumnPairMap. The three public getters differ only in the type character they pass: '#', 'm' or
 * 's'. GetColumnPairs runs the query and builds the map.
 */
#include "DaoLib/lineage/AllStageColumnRelationshipsJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"
#include "DaoLib/lineage/RelationshipType.h"
#include "rdbms/ColumnData.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
AllStageColumnRelationshipsJoin::AllStageColumnRelationshipsJoin(RepositoryContext context,
                                                                 std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "AllStageColumnRelationshipsJoin")
{
}

ColumnPairMap AllStageColumnRelationshipsJoin::GetColumnPairsForRelTypeHash(std::int32_t objKey)
{
    return GetColumnPairs(objKey, '#');
}

ColumnPairMap AllStageColumnRelationshipsJoin::GetColumnPairsForRelTypeM(std::int32_t objKey)
{
    return GetColumnPairs(objKey, 'm');
}

ColumnPairMap AllStageColumnRelationshipsJoin::GetColumnPairsForRelTypeS(std::int32_t objKey)
{
    return GetColumnPairs(objKey, 's');
}

RowSet<AllStageColumnRelationshipsJoinRow> AllStageColumnRelationshipsJoin::QueryByObjKeyAndRelType(std::int32_t objKey,
                                                                                                    char relType)
{
    // The char is widened into a one-character string and checked by CheckRelationshipType before
    // any statement text is built.
    const std::wstring type(1, static_cast<wchar_t>(relType));
    CheckRelationshipType(type);
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The aliases col and rel_col tell the two joins apart, and the row bindings name their
    // columns col.sc_col_name and rel_col.sc_col_name to match. ORDER BY cr_order fixes the order
    // in which the map's lists are filled.
    sql << L"SELECT " << Columns{GetSelectColumnList<AllStageColumnRelationshipsJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_column_relationship"} << L"\n"
        << L"JOIN " << Table{L"qv_stage_col"} << L" col "
        << L"    ON cr_obj_key = col.sc_obj_key AND cr_col_key = col.sc_col_key " << L"JOIN " << Table{L"qv_stage_col"}
        << L" rel_col " << L"    ON cr_obj_key = rel_col.sc_obj_key AND cr_rel_col_key = rel_col.sc_col_key\n"
        << L"WHERE cr_obj_key = " << objKey << L" " << L"AND cr_rel_type = " << Literal{type} << L" "
        << L"ORDER BY cr_order";
    return RunQuery<AllStageColumnRelationshipsJoinRow>(GetSharedStatement(), sql.Finish());
}

// Rows are appended as they come, in relationship order; equal pairs are kept.
ColumnPairMap AllStageColumnRelationshipsJoin::GetColumnPairs(std::int32_t objKey, char relType)
{
    ColumnPairMap pairs;
    for (AllStageColumnRelationshipsJoinRow& row : QueryByObjKeyAndRelType(objKey, relType))
        pairs[{row.cr_col_key.GetValue(), Rdbms::WideColumnToWString(row.col_sc_col_name)}].emplace_back(
            row.cr_rel_col_key.GetValue(), Rdbms::WideColumnToWString(row.rel_col_sc_col_name));
    return pairs;
}
} // namespace Quorvelant::Dao
