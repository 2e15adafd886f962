// The engine's repository connection, the release of its connections and the parameter write.
#include "loader/CLoader.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "loader/DatabaseDetection.h"
#include "loader/ParameterStatement.h"
#include "metadata/MetadataConnectionSettings.h"
#include "platform/TextConversion.h"

#include <cstring>

namespace
{
bool Succeeded(SQLRETURN rc)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

// The first diagnostic record of the most specific handle given.
struct OdbcError
{
    char state[6] = {};
    SQLINTEGER nativeError = 0;
    char message[256] = {};
};

OdbcError ReadOdbcError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement)
{
    OdbcError error;
    SQLSMALLINT length = 0;
    QvOdbc::SQLErrorA(environment, connection, statement, reinterpret_cast<SQLCHAR*>(error.state), &error.nativeError,
                      reinterpret_cast<SQLCHAR*>(error.message), static_cast<SQLSMALLINT>(sizeof error.message - 1),
                      &length);
    return error;
}

// Appends one information text of the connection, asked with a 128-byte buffer.
template <size_t N>
void AppendInfoText(SQLHDBC connection, SQLUSMALLINT infoType, FixedText<N>& text)
{
    char buffer[128] = {};
    SQLSMALLINT length = 0;
    if (Succeeded(QvOdbc::SQLGetInfoA(connection, infoType, buffer, sizeof buffer, &length)))
    {
        text.Append(buffer, strnlen(buffer, sizeof buffer));
    }
}

CString InfoText(SQLHDBC connection, SQLUSMALLINT infoType)
{
    FixedText<128> text;
    AppendInfoText(connection, infoType, text);
    return CString(text.c_str());
}

SQLRETURN Connect(SQLHDBC connection, const CString& dataSource, const CString& user, const CString& password,
                  Quorvelant::Architecture architecture)
{
    using Quorvelant::Platform::Utf8ToSqlW;
    const auto wideDataSource = Utf8ToSqlW(dataSource.str());
    const auto wideUser = Utf8ToSqlW(user.str());
    const auto widePassword = Utf8ToSqlW(password.str());
    return QvOdbc::QvOdbcConnect(connection, wideDataSource.c_str(), wideUser.c_str(), widePassword.c_str(),
                                 static_cast<int>(architecture));
}
} // namespace

bool CLoader::ConnectODBCDW()
{
    LogMessage("Starting ConnectODBCDW", 9);
    LogMessage("Allocating Environment", 9);
    repositoryIsSqlServer = false;
    repositoryIsOracle = false;
    repositoryIsDb2 = false;
    repositoryIsTeradata = false;

    SQLHENV environment = SQL_NULL_HENV;
    QvOdbc::SQLAllocEnv(&environment);
    environmentSlot = environment;
    QvOdbc::SQLAllocConnect(environment, &metaConnection1);

    LogFormat(4, "Connecting to %s as user %s", metaDsn.GetString(), metaUserName.GetString());
    if (!Succeeded(Connect(metaConnection1, metaDsn, metaUserName, metaPassword, metaDsnArchitecture)))
    {
        const OdbcError error = ReadOdbcError(environment, metaConnection1, SQL_NULL_HSTMT);
        LogFormat(2, "ODBC Connection Error. %s. %s", error.state, error.message);
        // The driver does not disconnect after a failed connect: release the handles here.
        DisconnectMetadata();
        return false;
    }
    LogMessage("Connected (1)...", 9);

    QvOdbc::SQLAllocConnect(environment, &metaConnection2);
    LogFormat(4, "Second Connection to %s as user %s", metaDsn.GetString(), metaUserName.GetString());
    if (!Succeeded(Connect(metaConnection2, metaDsn, metaUserName, metaPassword, metaDsnArchitecture)))
    {
        const OdbcError error = ReadOdbcError(environment, metaConnection2, SQL_NULL_HSTMT);
        LogFormat(2, "ODBC Connection Error on second connection. %s. %s", error.state, error.message);
        DisconnectMetadata();
        return false;
    }
    LogMessage("Connected (2)...", 9);

    repositoryServerName = InfoText(metaConnection1, SQL_SERVER_NAME);
    repositoryDatabaseName = InfoText(metaConnection1, SQL_DATABASE_NAME);
    repositoryDriverText.Clear();
    AppendInfoText(metaConnection1, SQL_DRIVER_NAME, repositoryDriverText);
    AppendInfoText(metaConnection1, SQL_DRIVER_VER, repositoryDriverText);
    repositoryDbmsText.Clear();
    AppendInfoText(metaConnection1, SQL_DATABASE_NAME, repositoryDbmsText);
    AppendInfoText(metaConnection1, SQL_DBMS_NAME, repositoryDbmsText);
    AppendInfoText(metaConnection1, SQL_DBMS_VER, repositoryDbmsText);

    const RepositoryDatabase detected = DetectRepositoryDatabase(repositoryDbmsText.c_str(), repositoryDriverText.c_str());
    repositoryIsSqlServer = detected.isSqlServer;
    repositoryIsOracle = detected.isOracle;
    repositoryIsDb2 = detected.isDb2;
    repositoryIsTeradata = detected.isTeradata;
    LogMessage(repositoryDbmsText.c_str(), 9);
    LogMessage(repositoryDriverText.c_str(), 9);

    repositoryKind = detected.kind;
    statementTerminator.Empty();
    if (repositoryKind != 5)
    {
        statementTerminator.AppendChar(';');
    }

    const RepositoryNames names = RepositoryNamesFor(repositoryIsSqlServer, metaUserName, metaSchema);
    SetMetadataConnection(metaDsn, metaUserName, metaPassword, names.database, names.schemaPrefix, names.owner,
                          repositoryKind, static_cast<int>(metaDsnArchitecture));
    return true;
}

bool CLoader::DisconnectMetadata()
{
    for (SQLHDBC* connection : {&metaConnection1, &metaConnection2})
    {
        if (*connection != SQL_NULL_HDBC)
        {
            QvOdbc::SQLDisconnect(*connection);
            QvOdbc::SQLFreeConnect(*connection);
            *connection = SQL_NULL_HDBC;
        }
    }
    if (environmentSlot != nullptr)
    {
        QvOdbc::SQLFreeEnv(static_cast<SQLHENV>(environmentSlot));
        environmentSlot = nullptr;
    }
    return true;
}

bool CLoader::DisconnectSource()
{
    if (sourceConnection != SQL_NULL_HDBC)
    {
        QvOdbc::SQLDisconnect(sourceConnection);
        QvOdbc::SQLFreeConnect(sourceConnection);
        sourceConnection = SQL_NULL_HDBC;
    }
    if (sourceEnvironment != SQL_NULL_HENV)
    {
        QvOdbc::SQLFreeEnv(sourceEnvironment);
        sourceEnvironment = SQL_NULL_HENV;
    }
    return true;
}

bool CLoader::DisconnectTarget()
{
    if (targetConnection != SQL_NULL_HDBC)
    {
        QvOdbc::SQLDisconnect(targetConnection);
        QvOdbc::SQLFreeConnect(targetConnection);
        targetConnection = SQL_NULL_HDBC;
    }
    if (targetEnvironment != SQL_NULL_HENV)
    {
        QvOdbc::SQLFreeEnv(targetEnvironment);
        targetEnvironment = SQL_NULL_HENV;
    }
    return true;
}

SQLRETURN CLoader::WriteParameter(const char* name, const char* value, const char* comment)
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    QvOdbc::SQLAllocStmt(metaConnection1, &statement);

    const CString sql =
        FormatParameterWriteStatement(repositoryKind, metaSchema, statementTerminator, name, value, comment);
    char returnValue[64] = {};
    SQLLEN returnLength = sizeof returnValue;
    if (repositoryKind == 5)
    {
        QvOdbc::SQLBindParameter(statement, 1, SQL_PARAM_OUTPUT, SQL_C_CHAR, SQL_VARCHAR, 0, 0, returnValue,
                                 sizeof returnValue, &returnLength);
    }
    const SQLRETURN rc =
        QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.GetString())), SQL_NTS);
    if (!Succeeded(rc))
    {
        const OdbcError error = ReadOdbcError(static_cast<SQLHENV>(environmentSlot), metaConnection1, statement);
        LogFormat(2, "Parameter ( dss_parameter ) Write error %s. %s", error.state, error.message);
    }
    QvOdbc::SQLFreeStmt(statement, SQL_UNBIND);
    QvOdbc::SQLFreeStmt(statement, SQL_CLOSE);
    return QvOdbc::SQLFreeStmt(statement, SQL_DROP);
}
