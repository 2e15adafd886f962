#include "loader/CTeradataMinMaxSessionOptions.h"

#include "OdbcClientLib/QvOdbcApi.h"

#include <sqlext.h>

#include <cstdint>

namespace Quorvelant::Teradata
{
namespace
{
constexpr const char* AmpCountStatement = "select hashamp()+1";

CString StatementError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement)
{
    SQLCHAR state[6] = {};
    SQLINTEGER nativeError = 0;
    SQLCHAR message[512] = {};
    SQLSMALLINT length = 0;
    // A failure to read the diagnostic leaves its text empty: the failure itself is reported all the same.
    QvOdbc::SQLErrorA(environment, connection, statement, state, &nativeError, message,
                      static_cast<SQLSMALLINT>(sizeof message), &length);
    return CString(reinterpret_cast<const char*>(message));
}
} // namespace

CTeradataMinMaxSessionOptions::CTeradataMinMaxSessionOptions(SQLHDBC connection, SQLHENV environment,
                                                             SQLHSTMT statement, CString& failureText,
                                                             CString& failedStatement)
    : connection(connection), environment(environment), statement(statement), failureText(failureText),
      failedStatement(failedStatement)
{
    CountAmps();
}

bool CTeradataMinMaxSessionOptions::GetMinSessions(CString& text)
{
    text.Format("%d", minimumSessions);
    return true;
}

void CTeradataMinMaxSessionOptions::CountAmps()
{
    if (statement == SQL_NULL_HSTMT)
    {
        ampCount = -1;
        return;
    }
    int32_t value = 0;
    SQLLEN indicator = 0;
    // A column that cannot be bound shows in the execution or the fetch.
    QvOdbc::SQLBindCol(statement, 1, SQL_C_SLONG, &value, sizeof value, &indicator);
    const SQLRETURN executed =
        QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(AmpCountStatement)), SQL_NTS);
    if (!SQL_SUCCEEDED(executed))
    {
        const CString message = StatementError(environment, connection, statement);
        Release();
        failureText = "Attempt to count AMPS has failed!\n" + message;
        failedStatement = AmpCountStatement;
        ampCount = -1;
        return;
    }
    int last = 0;
    for (;;)
    {
        value = 0;
        const SQLRETURN fetched = QvOdbc::SQLFetch(statement);
        if (fetched == SQL_NO_DATA)
        {
            break;
        }
        if (!SQL_SUCCEEDED(fetched))
        {
            StatementError(environment, connection, statement);
            Release();
            ampCount = -1;
            return;
        }
        last = indicator == SQL_NULL_DATA ? 0 : value;
    }
    Release();
    ampCount = last;
}

void CTeradataMinMaxSessionOptions::Release()
{
    // The statement is the target cache's, lent for this count: it is closed and unbound, not dropped, so
    // that the cache can hand it out again and no column stays bound to this object. Neither result can
    // change the count.
    QvOdbc::SQLFreeStmt(statement, SQL_CLOSE);
    QvOdbc::SQLFreeStmt(statement, SQL_UNBIND);
}
} // namespace Quorvelant::Teradata
