/*
 * Builds the shared base of the per-database catalogue readers and the loop that turns one
 * catalogue query into a list of column names.
 */
#include "DaoLib/objects/SysColumnsTable.h"

#include "DaoLib/core/TableStatements.h"
#include "DaoLib/objects/SysColumnsTableRow.h"
#include "rdbms/ColumnData.h"

namespace Quorvelant::Dao
{
SysColumnsTable::SysColumnsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SysColumnsTable")
{
}

std::vector<std::wstring> SysColumnsTable::ReadColumnNames(const std::wstring& text) const
{
    std::vector<std::wstring> names;
    // Each row binds a single text column, and WideColumnToWString turns it into a std::wstring. A
    // query with no rows gives an empty vector.
    for (SysColumnsTableRow& row : RunQuery<SysColumnsTableRow>(GetSharedStatement(), text))
        names.push_back(Rdbms::WideColumnToWString(row.ColumnName));
    return names;
}
} // namespace Quorvelant::Dao
