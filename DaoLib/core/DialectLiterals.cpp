/*
 * Supplies per-database SQL text for timestamps and writes timestamp and one-character literals
 * into statement text. ByDatabase returns the string given for the repository type and throws for
 * any type it does not know.
 */
#include "DaoLib/core/DialectLiterals.h"

#include "DaoLib/core/SqlLiterals.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
const wchar_t* ByDatabase(DatabaseType repositoryType, const wchar_t* sqlServer, const wchar_t* db2,
                          const wchar_t* teradata, const wchar_t* oracle)
{
    switch (repositoryType)
    {
    case DatabaseSqlServer: return sqlServer;
    case DatabaseDb2: return db2;
    case DatabaseTeradata: return teradata;
    case DatabaseOracle: return oracle;
    default: throw std::runtime_error("Unsupported metadata repository type");
    }
}
} // namespace

const wchar_t* CurrentTimestamp(DatabaseType repositoryType)
{
    return ByDatabase(repositoryType, L"GETDATE()", L"CURRENT TIMESTAMP", L"CURRENT_TIMESTAMP", L"SYSDATE");
}

const wchar_t* TimestampJustBefore(DatabaseType repositoryType)
{
    // SQL Server and Oracle subtract the number 1, which is a day, DB2 subtracts 1 DAY, and
    // Teradata subtracts one second.
    return ByDatabase(repositoryType, L"GETDATE() - 1", L"CURRENT TIMESTAMP - 1 DAY",
                      L"CURRENT_TIMESTAMP - INTERVAL '1' SECOND", L"SYSDATE - 1");
}

const wchar_t* NullTimestamp(DatabaseType repositoryType)
{
    return ByDatabase(repositoryType, L"NULL", L"CAST(NULL AS TIMESTAMP)", L"NULL", L"NULL");
}

std::wstring FormatTimestampValue(const TimestampValue& timestamp)
{
    // An absent value yields the dialect's NULL text, so no literal is formatted for it.
    if (!timestamp.value)
        return NullTimestamp(timestamp.repositoryType);
    // Formatted first in every dialect, so that a field out of its range is refused in Oracle's form too.
    const std::wstring literal = FormatTimestampLiteral(*timestamp.value, timestamp.fractionWidth);
    // On Oracle the checked literal is dropped, and the Oracle form is built again from the value.
    if (timestamp.repositoryType == DatabaseOracle)
        return FormatOracleTimestampLiteral(*timestamp.value);
    return L"'" + literal + L"'";
}

StatementText& operator<<(StatementText& sql, const TimestampValue& timestamp)
{
    // Built from the structure's numbers only, so it carries no caller text.
    return sql << FormatTimestampValue(timestamp).c_str();
}

StatementText& operator<<(StatementText& sql, CharLiteral literal)
{
    // The character becomes a one-character wstring, so Literal quotes it the same way as any
    // text; a single quote comes out as four quotes.
    const std::wstring text(1, literal.character);
    return sql << Literal{text};
}
} // namespace Quorvelant::Dao
