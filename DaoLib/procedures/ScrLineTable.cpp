/*
 * Builds qv_scr_line statements with fixed table names: line inserts, copies into qv_scr_line_v,
 * reads ordered by line number, and deletes by object key, all with the values inlined.
 */
#include "DaoLib/procedures/ScrLineTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
ScrLineTable::ScrLineTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ScrLineTable")
{
}

void ScrLineTable::Insert(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_scr_line"} << L" (sl_obj_key, sl_line_no, sl_line) VALUES (" << objKey << L", "
        << lineNo << L", " << Literal{line} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

void ScrLineTable::CopyToVersion(std::int32_t versionNo, std::int32_t objKey)
{
    const Columns columns{GetSelectColumnList<ScrLineTableRow>()};
    StatementText sql = NewStatementText();
    // Copies every line of objKey under versionNo in one statement; the shared column list names
    // the target and source columns alike.
    sql << L"INSERT INTO " << Table{L"qv_scr_line_v"} << L" (sl_version_no, " << columns << L") SELECT " << versionNo
        << L", " << columns << L" FROM " << Table{L"qv_scr_line"} << L" WHERE sl_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<ScrLineTableRow> ScrLineTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Returns the lines in sl_line_no order, using the shared statement.
    sql << L"SELECT " << Columns{GetSelectColumnList<ScrLineTableRow>()} << L"\nFROM " << Table{L"qv_scr_line"}
        << L"\nWHERE sl_obj_key = " << objKey << L"\nORDER BY sl_line_no";
    return RunQuery<ScrLineTableRow>(GetSharedStatement(), sql.Finish());
}

bool ScrLineTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Deletes every line of the object and returns RunChange's result.
    sql << L"DELETE FROM " << Table{L"qv_scr_line"} << L" WHERE sl_obj_key = " << objKey;
    return RunChange(sql.Finish());
}
} // namespace Quorvelant::Dao
