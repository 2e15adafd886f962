/*
 * Builds one text per mapping and hands the list to ReplaceList. Because each insert is its own
 * entry there, the check sees every insert's result, and any one that adds no row throws, with the
 * delete and all inserts in one transaction.
 */
#include "DaoLib/stage/DisabledLoadTypeMappingsTableTeradata.h"

namespace Quorvelant::Dao
{
// One INSERT per mapping, each with its terminator.
void DisabledLoadTypeMappingsTableTeradata::InsertMany(const std::vector<DisabledLoadTypeMappingsTableRow>& mappings)
{
    const std::vector<Mapping> values = ReadMappings(mappings);
    if (values.empty())
        return;
    std::vector<std::wstring> inserts;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        StatementText sql = NewStatementText();
        sql << L"INSERT INTO " << Table{L"qv_table_attributes"} << L" ";
        WriteHead(sql);
        sql << L"VALUES ('Y', ";
        WriteValues(sql, i, values[i]);
        sql << L")\n";
        inserts.push_back(sql.Finish());
    }
    ReplaceList(inserts);
}
} // namespace Quorvelant::Dao
