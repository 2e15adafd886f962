/*
 * Builds a DB2-free Oracle form in which the closing SELECT 1 FROM DUAL gives the one source row
 * each INTO clause needs, so each mapping is added once. For two mappings the clauses carry -1 and
 * -2, and ReplaceList checks the whole text as one result.
 */
#include "DaoLib/stage/DisabledLoadTypeMappingsTableOracle.h"

namespace Quorvelant::Dao
{
// One INSERT ALL with an INTO clause per mapping.
void DisabledLoadTypeMappingsTableOracle::InsertMany(const std::vector<DisabledLoadTypeMappingsTableRow>& mappings)
{
    const std::vector<Mapping> values = ReadMappings(mappings);
    if (values.empty())
        return;
    StatementText sql = NewStatementText();
    sql << L"INSERT ALL\n";
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        sql << L"INTO " << Table{L"qv_table_attributes"} << L" ";
        WriteHead(sql);
        sql << L"VALUES ('Y', ";
        WriteValues(sql, i, values[i]);
        sql << L")\n";
    }
    sql << L"SELECT 1 FROM DUAL";
    ReplaceList({sql.Finish()});
}
} // namespace Quorvelant::Dao
