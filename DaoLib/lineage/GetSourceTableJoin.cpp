/*
 * Finds the repository objects whose name matches, without regard to case, the source table of any
 * column of one table-kind object. Get refuses the load table and non-table types with
 * std::logic_error. It then takes the type's column table and prefix from the type tables and runs
 * one SELECT on the shared statement.
 */
#include "DaoLib/lineage/GetSourceTableJoin.h"

#include "DaoLib/core/TableStatements.h"
#include "rdbms/ObjectTypeTables.h"

#include <stdexcept>
#include <string>

namespace Quorvelant::Dao
{
GetSourceTableJoin::GetSourceTableJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "GetSourceTableJoin")
{
}

// Every object named like a column's source table, whatever its type, once per such column.
RowSet<GetSourceTableRow> GetSourceTableJoin::Get(std::int32_t objectKey, std::int32_t objectType)
{
    // Every table kind but the load table.
    if (!Rdbms::IsTableObjectType(objectType) || objectType == 8)
    {
        // Types 1 to 33 and 69 are called invalid in this context and all others unknown, so type
        // 8 is invalid and type 70 is unknown.
        const bool known = (objectType >= 1 && objectType <= 33) || objectType == 69;
        throw std::logic_error(std::string("Cannot find Source Table \"\" because given type is ")
                               + (known ? "invalid in this context" : "unknown") + ". (" + std::to_string(objectType)
                               + ")");
    }
    const auto [columnTable, columnPrefix] = Rdbms::GetMetaColTableNameAndColumnPrefix(objectType);
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<GetSourceTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_obj_object"} << L"\n"
        << L"JOIN " << Table{columnTable.c_str()} << L" ON UPPER(oo_name) = UPPER(" << columnPrefix.c_str()
        << L"_src_table)\n"
        << L"WHERE " << columnPrefix.c_str() << L"_obj_key = " << objectKey;
    return RunQuery<GetSourceTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
