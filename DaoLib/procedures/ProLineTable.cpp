/*
 * Builds each qv_pro_line statement as SQL text with the values inlined. Tables are named through
 * the virtual GetLineTable and GetVersionTable, so a subclass such as the Teradata one redirects
 * every statement, reads and writes alike.
 */
#include "DaoLib/procedures/ProLineTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
ProLineTable::ProLineTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ProLineTable")
{
}

void ProLineTable::Insert(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line)
{
    StatementText sql = NewStatementText();
    // Runs on the table's own statement and gives back nothing; the line text passes through
    // Literal before it is inlined.
    sql << L"INSERT INTO " << Table{GetLineTable()} << L" (pl_obj_key, pl_line_no, pl_line) VALUES (" << objKey << L", "
        << lineNo << L", " << Literal{line} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

void ProLineTable::CopyToVersion(std::int32_t versionNo, std::int32_t objKey)
{
    const Columns columns{GetSelectColumnList<ProLineTableRow>()};
    StatementText sql = NewStatementText();
    // Copies every current line of objKey under versionNo in one INSERT ... SELECT, using one
    // column list for both sides so the positions match. For versionNo 3 and objKey 17, each line
    // of object 17 is stored again with pl_version_no 3; an object with no lines copies nothing.
    sql << L"INSERT INTO " << Table{GetVersionTable()} << L" (pl_version_no, " << columns << L") SELECT " << versionNo
        << L", " << columns << L" FROM " << Table{GetLineTable()} << L" WHERE pl_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<ProLineTableRow> ProLineTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // ORDER BY pl_line_no returns the lines in number order rather than insert order; the query
    // runs on the shared statement.
    sql << L"SELECT " << Columns{GetSelectColumnList<ProLineTableRow>()} << L"\nFROM " << Table{GetLineTable()}
        << L"\nWHERE pl_obj_key = " << objKey << L"\nORDER BY pl_line_no";
    return RunQuery<ProLineTableRow>(GetSharedStatement(), sql.Finish());
}

bool ProLineTable::UpdateLineByObjKeyAndLineNo(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line)
{
    StatementText sql = NewStatementText();
    // Matches on both the object key and the line number and returns RunChange's result.
    sql << L"UPDATE " << Table{GetLineTable()} << L"\nSET pl_line = " << Literal{line} << L"\nWHERE pl_obj_key = "
        << objKey << L" AND pl_line_no = " << lineNo;
    return RunChange(sql.Finish());
}

bool ProLineTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Removes every line of the object in one statement.
    sql << L"DELETE FROM " << Table{GetLineTable()} << L" WHERE pl_obj_key = " << objKey;
    return RunChange(sql.Finish());
}
} // namespace Quorvelant::Dao
