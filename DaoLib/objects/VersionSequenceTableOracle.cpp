#include "DaoLib/objects/VersionSequenceTableOracle.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The repository's own sequence; no row is written.
std::int32_t VersionSequenceTableOracle::GetNextVersionNumber()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Table{L"qv_version_seq"} << L".nextval FROM dual";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
