#include "DaoLib/stage/ApplicationObjectTableTeradata.h"

namespace Quorvelant::Dao
{
// One INSERT per entry, each with its terminator, all in one text.
void ApplicationObjectTableTeradata::InsertMany(const std::vector<ApplicationObjectTableRow>& entries)
{
    const std::vector<Entry> read = ReadEntries(entries);
    if (read.empty())
        return;
    std::wstring text;
    for (const Entry& entry : read)
    {
        StatementText sql = NewStatementText();
        sql << L"INSERT INTO " << Table{L"qv_app_obj"};
        WriteHead(sql);
        sql << L"VALUES (" << entry.key << L", " << Literal{entry.object} << L", " << Literal{entry.action} << L")\n";
        text += sql.Finish();
    }
    RunInsert(text);
}
} // namespace Quorvelant::Dao
