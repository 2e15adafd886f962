/*
 * Finds the data-type mapping set key of a connection by joining the connection to its wizard set
 * and reading the first row's set key.
 */
#include "DaoLib/lineage/DataTypeMappingByConnectionJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
DataTypeMappingByConnectionJoin::DataTypeMappingByConnectionJoin(RepositoryContext context,
                                                                 std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "DataTypeMappingByConnectionJoin")
{
}

// Returns -1 when there is no set key to give, and otherwise the key read from qv_meta_wizard_set,
// so callers must treat -1 as no set.
std::int32_t DataTypeMappingByConnectionJoin::GetByConnectionKey(std::int32_t connectKey)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    sql << L"SELECT " << Columns{GetSelectColumnList<DataTypeMappingByConnectionJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_dbc_connect"} << L"\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_meta_wizard_set"} << L" ON dc_wizard_set_key = mws_wizard_set_key\n"
        << L"WHERE dc_obj_key = " << connectKey;
    RowSet<DataTypeMappingByConnectionJoinRow> rows =
        RunQuery<DataTypeMappingByConnectionJoinRow>(GetSharedStatement(), sql.Finish());
    // No connection, no set or a set key naming no set: all read as NULL.
    const auto row = rows.begin();
    // Only the first row is read. The indicator is checked before the value because the value is
    // not meaningful when the indicator says NULL.
    if (row == rows.end() || *row->mws_wizard_set_key.GetIndicator() == SQL_NULL_DATA)
        return -1;
    return row->mws_wizard_set_key.GetValue();
}
} // namespace Quorvelant::Dao
