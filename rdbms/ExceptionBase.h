#pragma once

#include "rdbms/DiagnosticRecord.h"

#include <sql.h>

#include <concepts>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvelant::Rdbms
{
class Environment;
class Connection;
class Statement;

// "ReturnCode = " + code + ", Message = " + message, then two line feeds and the details when there are any.
std::wstring FormatExceptionMessage(SQLSMALLINT returnCode, const std::wstring& message, const std::wstring& details);

// Every ODBC failure of the relational layer and the DAO: the return code, a message and the diagnostic records
// of the handle concerned, all three in what() (UTF-8).
class ExceptionBase : public std::runtime_error
{
public:
    ExceptionBase(SQLSMALLINT returnCode, const std::wstring& message, const std::vector<DiagnosticRecord>& records);
    // With the records of an Environment's, Connection's or Statement's own handle.
    template <typename HandleOwner>
    requires std::same_as<HandleOwner, Environment> || std::same_as<HandleOwner,
                                                                    Connection> || std::same_as<HandleOwner, Statement>
    ExceptionBase(SQLSMALLINT returnCode, const std::wstring& message, const HandleOwner& owner)
        : ExceptionBase(returnCode, message, owner.GetDiagnostics())
    {
    }

    SQLSMALLINT GetReturnCode() const { return returnCode; }

    const std::vector<DiagnosticRecord>& GetDiagnosticRecords() const { return records; }

private:
    SQLSMALLINT returnCode;
    std::vector<DiagnosticRecord> records;
};
} // namespace Quorvelant::Rdbms
