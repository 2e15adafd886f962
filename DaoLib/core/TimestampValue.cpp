#include "DaoLib/core/TimestampValue.h"

#include "DaoLib/core/SqlLiterals.h"

#include <string>

namespace Quorvelant::Dao
{
StatementText& operator<<(StatementText& sql, const TimestampValue& timestamp)
{
    if (!timestamp.value)
        return sql << L"NULL";
    // Formatted first in every dialect, so that a field out of its range is refused in Oracle's form too.
    const std::wstring literal = FormatTimestampLiteral(*timestamp.value, timestamp.fractionWidth);
    // Both forms hold nothing but digits and fixed punctuation.
    if (timestamp.dialect == DatabaseOracle)
        return sql << FormatOracleTimestampLiteral(*timestamp.value).c_str();
    return sql << L"'" << literal.c_str() << L"'";
}
} // namespace Quorvelant::Dao
