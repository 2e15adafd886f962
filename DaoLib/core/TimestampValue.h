#pragma once

#include "DaoLib/core/StatementText.h"
#include "rdbms/DatabaseType.h"

#include <sql.h>
#include <sqlext.h>

#include <optional>

namespace Quorvelant::Dao
{
// A caller's timestamp as the value of a column: NULL when absent, Oracle's TO_DATE form on Oracle, and
// otherwise the literal with fractionWidth digits of the second between single quotes. A field out of its
// range throws std::invalid_argument before anything is written.
struct TimestampValue
{
    const std::optional<TIMESTAMP_STRUCT>& value;
    DatabaseType dialect;
    int fractionWidth;
};

StatementText& operator<<(StatementText& sql, const TimestampValue& timestamp);
} // namespace Quorvelant::Dao
