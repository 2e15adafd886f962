/*
 * Reads the values first, then writes the head and VALUES once, followed by one group per mapping;
 * each group after the first starts with a comma, a new line and a tab. Two mappings give ('Y',
 * -1, ...) then ('Y', -2, ...), and ReplaceList checks this single text as a whole.
 */
#include "DaoLib/stage/DisabledLoadTypeMappingsTableSqlServer.h"

namespace Quorvelant::Dao
{
// One INSERT with a value group per mapping.
void DisabledLoadTypeMappingsTableSqlServer::InsertMany(const std::vector<DisabledLoadTypeMappingsTableRow>& mappings)
{
    const std::vector<Mapping> values = ReadMappings(mappings);
    if (values.empty())
        return;
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_table_attributes"} << L" ";
    WriteHead(sql);
    sql << L"VALUES ";
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            sql << L",\n\t";
        sql << L"('Y', ";
        WriteValues(sql, i, values[i]);
        sql << L")";
    }
    ReplaceList({sql.Finish()});
}
} // namespace Quorvelant::Dao
