/*
 * Holds the steps that every qv_app_obj variant shares when it inserts many entries in one
 * statement. A variant's InsertMany reads the entries, writes the column list after the table name
 * and runs the finished text once.
 */
#include "DaoLib/stage/ApplicationObjectTable.h"

#include "DaoLib/core/RowSet.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ColumnData.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ApplicationObjectTable::ApplicationObjectTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ApplicationObjectTable")
{
}

std::vector<ApplicationObjectTable::Entry>
ApplicationObjectTable::ReadEntries(const std::vector<ApplicationObjectTableRow>& entries)
{
    std::vector<Entry> read;
    // Each text column becomes a std::wstring here, so the variants build statements from plain
    // values.
    for (const ApplicationObjectTableRow& row : entries)
        read.push_back({row.ao_app_key.GetValue(), Rdbms::WideColumnToWString(row.ao_object),
                        Rdbms::WideColumnToWString(row.ao_action)});
    return read;
}

void ApplicationObjectTable::WriteHead(StatementText& sql)
{
    sql << L"(" << Columns{GetSelectColumnList<ApplicationObjectTableRow>()} << L")\n";
}

void ApplicationObjectTable::RunInsert(const std::wstring& text)
{
    // One statement carries every entry, so a NoData result fails the whole batch with
    // std::runtime_error.
    if (RunStatement(GetStatement(), text) == Rdbms::StatementResult::NoData)
        throw std::runtime_error("Can't add application objects");
}
} // namespace Quorvelant::Dao
