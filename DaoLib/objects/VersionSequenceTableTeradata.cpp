#include "DaoLib/objects/VersionSequenceTableTeradata.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// Each row carries the session that drew it; the highest number of this session is the one just drawn.
std::int32_t VersionSequenceTableTeradata::GetNextVersionNumber()
{
    StatementText insert = NewStatementText();
    insert << L"INSERT INTO " << Table{L"qv_version_sequence"}
           << L" (vs_sequence, vs_date, vs_session) VALUES (NULL, CURRENT_TIMESTAMP, SESSION)";
    RunStatement(GetStatement(), insert.Finish());
    StatementText number = NewStatementText();
    number << L"SELECT MAX(vs_sequence) FROM " << Table{L"qv_version_sequence"} << L" WHERE vs_session = SESSION";
    return ReadNumber(GetStatement(), number.Finish());
}
} // namespace Quorvelant::Dao
