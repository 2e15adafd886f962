/*
 * Writes qv_app_obj entries on SQL Server as one INSERT fed by selects, run once through
 * RunInsert.
 */
#include "DaoLib/stage/ApplicationObjectTableSqlServer.h"

namespace Quorvelant::Dao
{
// One INSERT over a UNION of one-row selects.
void ApplicationObjectTableSqlServer::InsertMany(const std::vector<ApplicationObjectTableRow>& entries)
{
    const std::vector<Entry> read = ReadEntries(entries);
    if (read.empty())
        return;
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_app_obj"};
    WriteHead(sql);
    // UNION ALL keeps duplicate entries, which UNION would drop; two entries give SELECT 1, 'a',
    // 'b' UNION ALL, then SELECT 2, 'c', 'd' on the next line.
    for (std::size_t i = 0; i < read.size(); ++i)
        sql << (i > 0 ? L" UNION ALL\n" : L"") << L"SELECT " << read[i].key << L", " << Literal{read[i].object} << L", "
            << Literal{read[i].action};
    RunInsert(sql.Finish());
}
} // namespace Quorvelant::Dao
