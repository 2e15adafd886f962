#include "DaoLib/objects/VersionSequenceTableOracle.h"

#include "DaoLib/core/NewKeyInserts.h"

namespace Quorvelant::Dao
{
// The repository's own sequence; no row is written.
std::int32_t VersionSequenceTableOracle::GetNextVersionNumber()
{
    return DrawSequenceValue(GetStatement(), GetTablePrefix(), GetStatementTerminator(), L"qv_version_seq");
}
} // namespace Quorvelant::Dao
