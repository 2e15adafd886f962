/*
 * Draws a version number on DB2 by inserting a qv_version_sequence row and reading back the
 * identity that row received.
 */
#include "DaoLib/objects/VersionSequenceTableDb2.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// IDENTITY_VAL_LOCAL() is the last identity this session assigned.
std::int32_t VersionSequenceTableDb2::GetNextVersionNumber()
{
    StatementText insert = NewStatementText();
    // Only vs_date is written, so the database fills the row's identity column.
    insert << L"INSERT INTO " << Table{L"qv_version_sequence"} << L" (vs_date) VALUES (CURRENT TIMESTAMP)";
    RunStatement(GetStatement(), insert.Finish());
    StatementText number = NewStatementText();
    // This must run after the insert; until then the session has assigned no identity for the new
    // row.
    number << L"SELECT IDENTITY_VAL_LOCAL() FROM SYSIBM.SYSDUMMY1";
    return ReadNumber(GetStatement(), number.Finish());
}
} // namespace Quorvelant::Dao
