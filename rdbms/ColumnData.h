#pragma once

#include "rdbms/CompoundDataType.h"

#include <sql.h>
#include <sqlext.h>

#include <string>

namespace Quorvelant::Rdbms
{
// The SQL type a parameter of that C type is bound as; an unknown C type throws std::runtime_error.
SQLSMALLINT CTypeToSqlType(SQLSMALLINT cType);

// The text of a wide column buffer: empty for NULL, else the units its indicator gives, at most capacity - 1.
std::wstring WideColumnToWString(const CompoundDataType<wchar_t, SQL_C_WCHAR>& column);
} // namespace Quorvelant::Rdbms
