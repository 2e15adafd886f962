/*
 * Draws a version number on SQL Server by handing InsertWithNewKey a description of a
 * qv_version_sequence row.
 */
#include "DaoLib/objects/VersionSequenceTableSqlServer.h"

#include "DaoLib/core/NewKeyInserts.h"

namespace Quorvelant::Dao
{
// One row a number drawn; its identity is the number.
std::int32_t VersionSequenceTableSqlServer::GetNextVersionNumber()
{
    // Laid out as in CubeDbTable::InsertReadingNewKey: table, vs_sequence key, qv_version_seq
    // sequence, vs_date filled with GETDATE(), and an empty last member where the cube insert
    // writes its select by name.
    return InsertWithNewKey(GetStatement(), DatabaseSqlServer, GetTablePrefix(), GetStatementTerminator(),
                            {L"qv_version_sequence",
                             L"vs_sequence",
                             L"qv_version_seq",
                             L"vs_date",
                             [](StatementText& sql) { sql << L"GETDATE()"; },
                             {}});
}
} // namespace Quorvelant::Dao
