#include "DaoLib/stage/ApplicationObjectTable.h"

#include "DaoLib/core/RowSet.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ColumnData.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ApplicationObjectTable::ApplicationObjectTable(std::pair<std::wstring, std::wstring> texts,
                                               std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("ApplicationObjectTable needs a statement");
}

std::vector<ApplicationObjectTable::Entry>
ApplicationObjectTable::ReadEntries(const std::vector<ApplicationObjectTableRow>& entries)
{
    std::vector<Entry> read;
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
    if (RunStatement(*statement, text) == Rdbms::StatementResult::NoData)
        throw std::runtime_error("Can't add application objects");
}
} // namespace Quorvelant::Dao
