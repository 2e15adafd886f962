/*
 * Writes times in Oracle's qv_stage_tab statements through FormatOracleTimestampLiteral instead of
 * the shared form.
 */
#include "DaoLib/stage/StageTabTableOracle.h"

#include "DaoLib/core/SqlLiterals.h"

namespace Quorvelant::Dao
{
std::wstring StageTabTableOracle::TimestampLiteral(const TIMESTAMP_STRUCT& timestamp) const
{
    return FormatOracleTimestampLiteral(timestamp);
}
} // namespace Quorvelant::Dao
