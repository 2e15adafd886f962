/*
 * Opens and wraps ODBC connection handles and reads driver and DBMS information from them. The
 * connecting constructor allocates a handle on an Environment's handle and connects it with
 * QvOdbcConnect. On failure it reads the connection's diagnostic records before freeing the handle
 * and puts them into the message of an ExceptionBase that carries the environment's own records. A
 * Connection built over a given handle is marked not owned, so its destructor leaves that handle
 * alone. Each text getter goes through GetInfoString, and GetDatabaseTypes joins names and
 * versions for DetectDatabaseTypes to search.
 */
#include "rdbms/Connection.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "platform/TextConversion.h"
#include "rdbms/Environment.h"
#include "rdbms/ExceptionBase.h"
#include "rdbms/IStatement.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvelant::Rdbms
{
namespace
{
// True when any of the words occurs anywhere in the text, matched with exact case; an empty list
// gives false.
bool ContainsAny(const std::wstring& text, std::initializer_list<const wchar_t*> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const wchar_t* word) { return text.find(word) != std::wstring::npos; });
}
} // namespace

std::shared_ptr<IConnection> MakeConnection(std::shared_ptr<IEnvironment> environment, const std::wstring& dataSource,
                                            const std::wstring& user, const std::wstring& password, int architecture)
{
    return std::make_shared<Connection>(std::move(environment), dataSource, user, password, architecture);
}

std::shared_ptr<IConnection> MakeConnectionFromHandle(SQLHDBC handle, std::shared_ptr<IEnvironment> environment)
{
    return std::make_shared<Connection>(handle, std::move(environment));
}

// Each kind is tested on its own, so one text can give several. A DBMS text holding both "Oracle"
// and "IBM" gives {5, 3}. Only the DB2 words are also looked for in the driver text.
std::vector<int> DetectDatabaseTypes(const std::wstring& dbmsText, const std::wstring& driverText)
{
    std::vector<int> types;
    if (ContainsAny(dbmsText, {L"Oracle"}))
        types.push_back(5);
    const std::initializer_list<const wchar_t*> db2Words{L"DB2", L"Db2", L"IBM", L"Ibm"};
    if (ContainsAny(dbmsText, db2Words) || ContainsAny(driverText, db2Words))
        types.push_back(3);
    if (ContainsAny(dbmsText, {L"Sql Server", L"SQL SERVER", L"SQLSRV", L"SQL Server"}))
        types.push_back(2);
    if (ContainsAny(dbmsText, {L"Teradata", L"TDATA"}))
        types.push_back(4);
    return types;
}

std::wstring FormatConnectFailureMessage(const std::wstring& dataSource, const std::wstring& user,
                                         const std::vector<DiagnosticRecord>& records)
{
    std::wstring message = L"Failed to connect to the Data Source [" + dataSource + L"] as [" + user + L"]";
    const std::wstring details = FormatDiagnosticRecords(records);
    // With no records the message is the first line alone, with no trailing line feed.
    if (!details.empty())
        message += L"\nConnection Error Message: " + details + L"\n";
    return message;
}

Connection::Connection(std::shared_ptr<IEnvironment> environmentIn, const std::wstring& dataSource,
                       const std::wstring& user, const std::wstring& password, int architecture)
    : environment(std::move(environmentIn))
{
    // Only an Environment of this layer has a handle to allocate on, so any other IEnvironment is
    // refused.
    const auto* owner = dynamic_cast<const Environment*>(environment.get());
    if (!owner)
        throw std::runtime_error("Invalid environment object passed to Connection constructor");
    SQLRETURN result = QvOdbc::SQLAllocConnect(owner->GetHandle(), &handle);
    if (!SQL_SUCCEEDED(result))
        throw ExceptionBase(result, L"Failed to allocate a new SQL Connection handle", *owner);
    result = QvOdbc::QvOdbcConnect(handle, Platform::WideToSqlW(dataSource).c_str(), Platform::WideToSqlW(user).c_str(),
                                   Platform::WideToSqlW(password).c_str(), architecture);
    if (SQL_SUCCEEDED(result))
        return;
    // Records are read while the handle still exists, because a freed handle has none to give. The
    // member is then nulled.
    const std::vector<DiagnosticRecord> records = GetDiagnosticRecords(SQL_HANDLE_DBC, handle);
    QvOdbc::SQLFreeConnect(handle);
    handle = SQL_NULL_HDBC;
    throw ExceptionBase(result, FormatConnectFailureMessage(dataSource, user, records), *owner);
}

Connection::Connection(SQLHDBC handle, std::shared_ptr<IEnvironment> environment)
    : environment(std::move(environment)), handle(handle), notOwned(true)
{
}

Connection::~Connection()
{
    // An owned handle is disconnected before it is freed.
    if (!notOwned && handle != SQL_NULL_HDBC)
    {
        QvOdbc::SQLDisconnect(handle);
        QvOdbc::SQLFreeConnect(handle);
    }
}

std::shared_ptr<IStatement> Connection::CreateStatement()
{
    // shared_from_this requires this Connection to be held by a shared_ptr, as both factories
    // above make it.
    return MakeStatement(shared_from_this());
}

std::vector<DiagnosticRecord> Connection::GetDiagnostics() const
{
    return GetDiagnosticRecords(SQL_HANDLE_DBC, handle);
}

const std::shared_ptr<IEnvironment>& Connection::GetEnvironment() const
{
    return environment;
}

std::vector<int> Connection::GetDatabaseTypes()
{
    // Name and version are joined by a space, so a keyword found only in the version still counts.
    const std::wstring dbmsText = GetDbmsName() + L" " + GetDbmsVersion();
    const std::wstring driverText = GetDriverName() + L" " + GetDriverVersion();
    return DetectDatabaseTypes(dbmsText, driverText);
}

std::wstring Connection::GetDriverName()
{
    return GetInfoString(SQL_DRIVER_NAME);
}

std::wstring Connection::GetDriverVersion()
{
    return GetInfoString(SQL_DRIVER_VER);
}

std::wstring Connection::GetDatabaseName()
{
    return GetInfoString(SQL_DATABASE_NAME);
}

std::wstring Connection::GetDbmsName()
{
    return GetInfoString(SQL_DBMS_NAME);
}

std::wstring Connection::GetDbmsVersion()
{
    return GetInfoString(SQL_DBMS_VER);
}

std::wstring Connection::GetServerName()
{
    return GetInfoString(SQL_SERVER_NAME);
}

std::wstring Connection::GetInfoString(SQLUSMALLINT infoType)
{
    SQLSMALLINT byteLength = 0;
    // This first call passes no buffer and only learns the value's length in bytes.
    SQLRETURN result = QvOdbc::SQLGetInfoW(handle, infoType, nullptr, 0, &byteLength);
    if (!SQL_SUCCEEDED(result))
        throw ExceptionBase(result, L"Unable to retrieve connection information", *this);

    // Two bytes are added for the terminator, and the total is kept between 2 and 32766, an even
    // size that fits SQLSMALLINT. A 10-byte value gives 12 bytes, a vector of 7 units, and min(5,
    // 5) = 5 units read back.
    const SQLSMALLINT bufferLength = static_cast<SQLSMALLINT>(std::clamp<int>(byteLength + 2, 2, 0x7FFE));
    std::vector<SQLWCHAR> buffer(static_cast<size_t>(bufferLength) / sizeof(SQLWCHAR) + 1, 0);
    result = QvOdbc::SQLGetInfoW(handle, infoType, buffer.data(), bufferLength, &byteLength);
    if (!SQL_SUCCEEDED(result))
        throw ExceptionBase(result, L"Unable to retrieve connection information", *this);
    // An odd byte count cannot be whole 2-byte units.
    if (byteLength % 2 != 0)
        throw ExceptionBase(result, L"Uneven number of bytes returned for wide character string", *this);
    // A value that grew between the two calls was cut to the buffer: keep what it holds.
    const size_t units = std::min(static_cast<size_t>(std::max<SQLSMALLINT>(byteLength, 0)) / sizeof(SQLWCHAR),
                                  static_cast<size_t>(bufferLength) / sizeof(SQLWCHAR) - 1);
    return Platform::SqlWToWide(buffer.data(), units);
}
} // namespace Quorvelant::Rdbms
