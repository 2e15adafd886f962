/*
 * Writes qv_app_obj entries on Oracle as one multi-table insert, run once through RunInsert.
 */
#include "DaoLib/stage/ApplicationObjectTableOracle.h"

namespace Quorvelant::Dao
{
// One INSERT ALL with an INTO clause per entry.
void ApplicationObjectTableOracle::InsertMany(const std::vector<ApplicationObjectTableRow>& entries)
{
    const std::vector<Entry> read = ReadEntries(entries);
    // Returns before any text is built, since an INSERT ALL with no INTO clause would not parse.
    if (read.empty())
        return;
    StatementText sql = NewStatementText();
    sql << L"INSERT ALL\n";
    for (const Entry& entry : read)
    {
        sql << L"INTO " << Table{L"qv_app_obj"};
        WriteHead(sql);
        sql << L"VALUES (" << entry.key << L", " << Literal{entry.object} << L", " << Literal{entry.action} << L")\n";
    }
    // INSERT ALL needs a closing subquery; the single row from DUAL makes each INTO clause insert
    // once.
    sql << L"SELECT 1 FROM DUAL";
    RunInsert(sql.Finish());
}
} // namespace Quorvelant::Dao
