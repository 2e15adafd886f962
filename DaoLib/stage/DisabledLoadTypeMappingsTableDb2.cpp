/*
 * Reads the values first, then writes the head once and one SELECT row per mapping from
 * SYSIBM.SYSDUMMY1, with UNION ALL between them; two mappings give SELECT 'Y', -1, ... and SELECT
 * 'Y', -2, .... ReplaceList checks the result of this single text as a whole.
 */
#include "DaoLib/stage/DisabledLoadTypeMappingsTableDb2.h"

namespace Quorvelant::Dao
{
// One INSERT over a UNION of one-row selects.
void DisabledLoadTypeMappingsTableDb2::InsertMany(const std::vector<DisabledLoadTypeMappingsTableRow>& mappings)
{
    const std::vector<Mapping> values = ReadMappings(mappings);
    if (values.empty())
        return;
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_table_attributes"} << L" ";
    WriteHead(sql);
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            sql << L" UNION ALL\n";
        sql << L"SELECT 'Y', ";
        WriteValues(sql, i, values[i]);
        sql << L" FROM SYSIBM.SYSDUMMY1";
    }
    ReplaceList({sql.Finish()});
}
} // namespace Quorvelant::Dao
