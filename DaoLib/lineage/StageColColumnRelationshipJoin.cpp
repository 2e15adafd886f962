/*
 * Reads the stage columns related to one column of one object through qv_column_relationship,
 * ordered by cr_order. The three public getters differ only in how they restrict cr_rel_type, and
 * each builds its text through Query.
 */
#include "DaoLib/lineage/StageColColumnRelationshipJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"
#include "DaoLib/lineage/RelationshipType.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
StageColColumnRelationshipJoin::StageColColumnRelationshipJoin(RepositoryContext context,
                                                               std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "StageColColumnRelationshipJoin")
{
}

RowSet<StageColColumnRelationshipJoinRow>
StageColColumnRelationshipJoin::GetByObjKeyColKeyAndRelType(std::int32_t objKey, std::int32_t colKey)
{
    // hashOnly set to true keeps only relationships of type '#'.
    return Query(objKey, colKey, true, std::nullopt);
}

RowSet<StageColColumnRelationshipJoinRow> StageColColumnRelationshipJoin::GetByObjKeyAndColKey(std::int32_t objKey,
                                                                                               std::int32_t colKey)
{
    // No type restriction: every relationship type comes back.
    return Query(objKey, colKey, false, std::nullopt);
}

RowSet<StageColColumnRelationshipJoinRow>
StageColColumnRelationshipJoin::GetByObjKeyRelTypeTextAndColKey(std::int32_t objKey, std::int32_t colKey,
                                                                const std::wstring& relType)
{
    // The type is checked before it reaches the SQL, so an invalid one throws
    // std::invalid_argument and no statement runs.
    CheckRelationshipType(relType);
    return Query(objKey, colKey, false, relType);
}

RowSet<StageColColumnRelationshipJoinRow>
StageColColumnRelationshipJoin::Query(std::int32_t objKey, std::int32_t colKey, bool hashOnly,
                                      const std::optional<std::wstring>& relType)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The '#' condition sits in the inner join's ON clause, which filters like WHERE; e.g.
    // Query(7, 3, true, nullopt) yields "... AND cr_rel_type = '#' WHERE cr_obj_key = 7 AND
    // cr_col_key = 3 ORDER BY cr_order".
    sql << L"SELECT " << Columns{GetSelectColumnList<StageColColumnRelationshipJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_stage_col"} << L"\n"
        << L"    JOIN " << Table{L"qv_column_relationship"} << L" ON cr_rel_col_key = sc_col_key "
        << (hashOnly ? L"AND cr_rel_type = '#' \n" : L"\n") << L"WHERE cr_obj_key = " << objKey << L" AND cr_col_key = "
        << colKey;
    if (relType)
        sql << L" AND cr_rel_type = " << Literal{*relType};
    sql << L" " << L"ORDER BY cr_order";
    return RunQuery<StageColColumnRelationshipJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
