/*
 * Reads the qv_cube_dim rows of one cube, either all of them or those whose dimension name matches
 * a LIKE pattern. It also links one cube's dimension to the same-named dimension of a list of
 * source cubes. WriteSourceDimension writes the parenthesised subquery that
 * SetSourceDimKeyByDimName uses twice: once for the value to set and once for the EXISTS guard.
 */
#include "DaoLib/olap/CubeDimTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
CubeDimTable::CubeDimTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "CubeDimTable")
{
}

RowSet<CubeDimTableRow> CubeDimTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<CubeDimTableRow>()} << L"\nFROM " << Table{L"qv_cube_dim"}
        << L"\nWHERE cd_obj_key = " << objKey;
    return RunQuery<CubeDimTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<CubeDimTableRow> CubeDimTable::GetByObjKeyAndNameLike(std::int32_t objKey, const std::wstring& pattern)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<CubeDimTableRow>()} << L"\nFROM " << Table{L"qv_cube_dim"}
        << L"\nWHERE cd_obj_key = " << objKey << L"\nAND cd_dim_name LIKE " << Literal{pattern};
    return RunQuery<CubeDimTableRow>(GetSharedStatement(), sql.Finish());
}

void CubeDimTable::WriteSourceDimension(StatementText& sql, const wchar_t* selected,
                                        const std::vector<std::int32_t>& objKeys, const std::wstring& dimName) const
{
    sql << L"(\n    SELECT " << selected << L"\n    FROM " << Table{L"qv_cube_dim"} << L"\n    WHERE cd_obj_key IN (";
    for (size_t index = 0; index < objKeys.size(); ++index)
        sql << (index == 0 ? L"" : L", ") << objKeys[index];
    // The name comparison ignores case, matching the outer WHERE of the update.
    sql << L")\n    AND UPPER(CAST(cd_dim_name AS VARCHAR(4000))) = UPPER(" << Literal{dimName} << L")\n)";
}

// Typed keys (a text list went into the IN list as it came), and AND EXISTS: when no listed cube has the
// dimension, the link used to become NULL.
bool CubeDimTable::SetSourceDimKeyByDimName(const std::vector<std::int32_t>& objKeys, std::int32_t objKey,
                                            const std::wstring& dimName)
{
    // With no source cubes listed there is nothing to link, so no statement runs and false is
    // returned.
    if (objKeys.empty())
        return false;
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_cube_dim"} << L"\nSET cd_src_dim_key =\n";
    // MIN picks one key when several listed cubes have a dimension of that name, e.g. keys 30 and
    // 12 give 12.
    WriteSourceDimension(sql, L"MIN(cd_dim_key)", objKeys, dimName);
    sql << L"\nWHERE UPPER(CAST(cd_dim_name AS VARCHAR(4000))) = UPPER(" << Literal{dimName} << L")\nAND cd_obj_key = "
        << objKey << L"\nAND EXISTS ";
    // This second subquery must use the same keys and name as the first, so the guard and the
    // value agree.
    WriteSourceDimension(sql, L"cd_dim_key", objKeys, dimName);
    return RunChange(sql.Finish());
}
} // namespace Quorvelant::Dao
