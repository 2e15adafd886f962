#pragma once

#include "DaoLib/core/StatementText.h"
#include "rdbms/DatabaseType.h"

#include <sql.h>
#include <sqlext.h>

#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// A timestamp value written in the repository database's own form: Oracle's TO_DATE call, a quoted
// literal with fractionWidth digits of the second elsewhere; an absent one as the dialect's NULL
// ("CAST(NULL AS TIMESTAMP)" on DB2, "NULL" on the others).
struct TimestampValue
{
    DatabaseType repositoryType;
    const std::optional<TIMESTAMP_STRUCT>& value;
    int fractionWidth;
};

std::wstring FormatTimestampValue(const TimestampValue& timestamp);
StatementText& operator<<(StatementText& sql, const TimestampValue& timestamp);

// The repository database's current time, the time just before it where a header insert asks for one
// (a day earlier, a second on Teradata), and its NULL timestamp; other types throw std::runtime_error
// "Unsupported metadata repository type".
const wchar_t* CurrentTimestamp(DatabaseType repositoryType);
const wchar_t* TimestampJustBefore(DatabaseType repositoryType);
const wchar_t* NullTimestamp(DatabaseType repositoryType);

// A one-character text written as a literal, its quote doubled like any other text.
struct CharLiteral
{
    wchar_t character;
};

StatementText& operator<<(StatementText& sql, CharLiteral literal);
} // namespace Quorvelant::Dao
