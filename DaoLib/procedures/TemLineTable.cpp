/*
 * Reads and writes the numbered text lines of templates in qv_tem_line. Each method composes its
 * SQL in a StatementText, passing table names through Table and line text through Literal, while
 * keys go in as plain numbers. The finished text then goes to RunStatement, RunChange or RunQuery.
 * Queries run on GetSharedStatement; Insert and CopyToVersion run on GetStatement.
 */
#include "DaoLib/procedures/TemLineTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
TemLineTable::TemLineTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "TemLineTable")
{
}

void TemLineTable::Insert(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_tem_line"} << L" (tl_obj_key, tl_line_no, tl_line) VALUES (" << objKey << L", "
        << lineNo << L", " << Literal{line} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

void TemLineTable::CopyToVersion(std::int32_t versionNo, std::int32_t objKey)
{
    // The same column list names the target columns after tl_version_no and the selected source
    // columns, so both tables must hold these columns. With versionNo 3 and objKey 42, every line
    // of object 42 is copied with tl_version_no 3.
    const Columns columns{GetSelectColumnList<TemLineTableRow>()};
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_tem_line_v"} << L" (tl_version_no, " << columns << L") SELECT " << versionNo
        << L", " << columns << L" FROM " << Table{L"qv_tem_line"} << L" WHERE tl_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<TemLineTableRow> TemLineTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<TemLineTableRow>()} << L"\nFROM " << Table{L"qv_tem_line"}
        << L"\nWHERE tl_obj_key = " << objKey << L" ORDER BY tl_line_no";
    return RunQuery<TemLineTableRow>(GetSharedStatement(), sql.Finish());
}

bool TemLineTable::UpdateLineByObjKeyAndLineNo(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_tem_line"} << L"\nSET tl_line = " << Literal{line} << L"\nWHERE tl_obj_key = "
        << objKey << L" AND tl_line_no = " << lineNo;
    // Returns RunChange's result for the single line that matches the object key and line number.
    return RunChange(sql.Finish());
}

bool TemLineTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_tem_line"} << L" WHERE tl_obj_key = " << objKey;
    return RunChange(sql.Finish());
}
} // namespace Quorvelant::Dao
