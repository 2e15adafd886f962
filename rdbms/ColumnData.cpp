/*
 * Maps ODBC C data types to the SQL types they bind as, and reads a wide-character column buffer
 * into a std::wstring.
 */
#include "rdbms/ColumnData.h"

#include "platform/TextConversion.h"

#include <stdexcept>
#include <unordered_map>

namespace Quorvelant::Rdbms
{
SQLSMALLINT CTypeToSqlType(SQLSMALLINT cType)
{
    // Built once, on the first call, by the lambda; later calls only look up.
    static const std::unordered_map<SQLSMALLINT, SQLSMALLINT> SqlTypes = [] {
        // Several C types share one SQL type. The signed and unsigned integer forms map to one SQL
        // integer type, both big-integer forms give SQL_BIGINT, and the older and SQL_C_TYPE_ date
        // and time codes give the same SQL_TYPE_ codes.
        std::unordered_map<SQLSMALLINT, SQLSMALLINT> types{
            {SQL_C_CHAR, SQL_VARCHAR},
            {SQL_C_WCHAR, SQL_WVARCHAR},
            {SQL_C_LONG, SQL_INTEGER},
            {SQL_C_SHORT, SQL_SMALLINT},
            {SQL_C_FLOAT, SQL_FLOAT},
            {SQL_C_DOUBLE, SQL_DOUBLE},
            {SQL_C_NUMERIC, SQL_NUMERIC},
            {SQL_C_DATE, SQL_TYPE_DATE},
            {SQL_C_TIME, SQL_TYPE_TIME},
            {SQL_C_TIMESTAMP, SQL_TYPE_TIMESTAMP},
            {SQL_C_TYPE_DATE, SQL_TYPE_DATE},
            {SQL_C_TYPE_TIME, SQL_TYPE_TIME},
            {SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP},
            {SQL_C_BINARY, SQL_BINARY},
            {SQL_C_BIT, SQL_BIT},
            {SQL_C_SBIGINT, SQL_BIGINT},
            {SQL_C_UBIGINT, SQL_BIGINT},
            {SQL_C_TINYINT, SQL_TINYINT},
            {SQL_C_SLONG, SQL_INTEGER},
            {SQL_C_SSHORT, SQL_SMALLINT},
            {SQL_C_STINYINT, SQL_TINYINT},
            {SQL_C_ULONG, SQL_INTEGER},
            {SQL_C_USHORT, SQL_SMALLINT},
            {SQL_C_UTINYINT, SQL_TINYINT},
            {SQL_C_GUID, SQL_GUID},
        };
        // The interval C types bind as the SQL type of the same number.
        for (SQLSMALLINT interval = SQL_C_INTERVAL_YEAR; interval <= SQL_C_INTERVAL_MINUTE_TO_SECOND; ++interval)
            types.emplace(interval, interval);
        // emplace leaves any code already in the list above mapped as it was there.
        return types;
    }();
    const auto found = SqlTypes.find(cType);
    // A C type missing from the table throws rather than falling back to a default SQL type.
    if (found == SqlTypes.end())
        throw std::runtime_error("Unexpected SQL_C_XXX datatype used");
    return found->second;
}

std::wstring WideColumnToWString(const CompoundDataType<wchar_t, SQL_C_WCHAR>& column)
{
    // A NULL column reads the same as an empty value.
    if (column.IsNull())
        return std::wstring();
    // The item count is passed along as the length of the text to convert.
    const size_t units = column.GetItemCount();
    return Platform::SqlWToWide(column.GetItems(), units);
}
} // namespace Quorvelant::Rdbms
