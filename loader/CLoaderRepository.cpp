// The engine's repository connection, the release of its connections and the parameter write.
#include "loader/CLoader.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "loader/DatabaseDetection.h"
#include "loader/EngineOdbc.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/ParameterStatement.h"

namespace
{
// Repository connections report driver messages of up to 255 characters.
constexpr size_t RepositoryMessageBytes = 256;
} // namespace

// Opens the repository: allocates the environment, opens two connections to the same DSN, and on
// any connect failure releases everything; it then reads the server, database, driver and DBMS
// texts, detects the database type, sets the statement terminator and passes the settings to
// SetMetadataConnection.
bool CLoader::ConnectODBCDW()
{
    LogMessage("Starting ConnectODBCDW", 9);
    LogMessage("Allocating Environment", 9);
    // The flags are cleared first so that a failed connect leaves none set from an earlier
    // connection.
    repositoryIsSqlServer = false;
    repositoryIsOracle = false;
    repositoryIsDb2 = false;
    repositoryIsTeradata = false;

    if (const auto failed = metaEnvironment.Allocate(metaDsn))
    {
        LogFormat(2, "ODBC Connection Error. %s", failed->Describe().GetString());
        return false;
    }
    // The export's DAO factory reads the environment through this copy, which DisconnectMetadata
    // clears.
    environmentSlot = metaEnvironment.Handle();
    // The driver does not disconnect after a failed connect: the handles are released here.
    if (!OpenConnection(metaEnvironment, metaConnection1, "Connecting to", metaDsn.GetString(),
                        metaUserName.GetString(), metaPassword.GetString(), metaDsnArchitecture,
                        "ODBC Connection Error", RepositoryMessageBytes))
    {
        DisconnectMetadata();
        return false;
    }
    LogMessage("Connected (1)...", 9);
    if (!OpenConnection(metaEnvironment, metaConnection2, "Second Connection to", metaDsn.GetString(),
                        metaUserName.GetString(), metaPassword.GetString(), metaDsnArchitecture,
                        "ODBC Connection Error on second connection", RepositoryMessageBytes))
    {
        DisconnectMetadata();
        return false;
    }
    LogMessage("Connected (2)...", 9);

    repositoryServerName = InfoText(metaConnection1.Handle(), SQL_SERVER_NAME);
    repositoryDatabaseName = InfoText(metaConnection1.Handle(), SQL_DATABASE_NAME);
    // Name and version are joined with no separator; the DBMS text likewise joins database name,
    // DBMS name and version, and detection reads both texts.
    repositoryDriverText.Assign(
        (InfoText(metaConnection1.Handle(), SQL_DRIVER_NAME) + InfoText(metaConnection1.Handle(), SQL_DRIVER_VER))
            .GetString());
    repositoryDbmsText.Assign((InfoText(metaConnection1.Handle(), SQL_DATABASE_NAME)
                               + InfoText(metaConnection1.Handle(), SQL_DBMS_NAME)
                               + InfoText(metaConnection1.Handle(), SQL_DBMS_VER))
                                  .GetString());

    const RepositoryDatabase detected =
        DetectRepositoryDatabase(repositoryDbmsText.c_str(), repositoryDriverText.c_str());
    repositoryIsSqlServer = detected.isSqlServer;
    repositoryIsOracle = detected.isOracle;
    repositoryIsDb2 = detected.isDb2;
    repositoryIsTeradata = detected.isTeradata;
    LogMessage(repositoryDbmsText.c_str(), 9);
    LogMessage(repositoryDriverText.c_str(), 9);

    repositoryKind = detected.kind;
    // Oracle gets an empty terminator and every other kind ';'; the parameter write statement is
    // built with it.
    statementTerminator.Empty();
    if (repositoryKind != Quorvelant::DatabaseOracle)
    {
        statementTerminator.AppendChar(';');
    }

    const RepositoryNames names = RepositoryNamesFor(repositoryIsSqlServer, metaUserName, metaSchema);
    SetMetadataConnection(metaDsn, metaUserName, metaPassword, names.database, names.schemaPrefix, names.owner,
                          repositoryKind, static_cast<int>(metaDsnArchitecture));
    return true;
}

// The connections are released before the environment they belong to, and the copied handle is
// cleared so no stale handle remains; the result is always true.
bool CLoader::DisconnectMetadata()
{
    metaConnection1.Release();
    metaConnection2.Release();
    metaEnvironment.Release();
    environmentSlot = nullptr;
    return true;
}

// The connection is released before its environment; the result is always true.
bool CLoader::DisconnectSource()
{
    sourceStep.sourceConnection.Release();
    sourceStep.sourceEnvironment.Release();
    return true;
}

// The connection is released before its environment; the result is always true.
bool CLoader::DisconnectTarget()
{
    targetStep.targetConnection.Release();
    targetStep.targetEnvironment.Release();
    return true;
}

// Allocates a statement on the first repository connection, builds the write statement for the
// repository kind, binds an output value for Oracle, executes, and logs any failure; only a failed
// allocation returns its own code.
SQLRETURN CLoader::WriteParameter(const char* name, const char* value, const char* comment)
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    const OdbcHandles handles{metaEnvironment.Handle(), metaConnection1.Handle(), SQL_NULL_HSTMT,
                              RepositoryMessageBytes};
    // When allocation fails there is no statement to free, so the method returns before the frees
    // below.
    if (const auto failed = CheckOdbc(QvOdbc::SQLAllocStmt(metaConnection1.Handle(), &statement), "SQLAllocStmt",
                                      CString(name), handles))
    {
        LogFormat(2, "Parameter ( dss_parameter ) Write error %s. %s", failed->error.state, failed->error.message);
        return failed->returnCode;
    }

    const CString sql =
        FormatParameterWriteStatement(repositoryKind, metaSchema, statementTerminator, name, value, comment);
    // The 64-byte buffer and its length start at the buffer size; only the Oracle form binds them,
    // as parameter 1.
    char returnValue[64] = {};
    SQLLEN returnLength = sizeof returnValue;
    OdbcHandles statementHandles = handles;
    statementHandles.statement = statement;
    std::optional<OdbcFailure> failed;
    if (repositoryKind == Quorvelant::DatabaseOracle)
    {
        failed = CheckOdbc(QvOdbc::SQLBindParameter(statement, 1, SQL_PARAM_OUTPUT, SQL_C_CHAR, SQL_VARCHAR, 0, 0,
                                                    returnValue, sizeof returnValue, &returnLength),
                           "SQLBindParameter", CString(name), statementHandles);
    }
    // Execution runs only when the Oracle binding did not fail; with no binding failed is empty,
    // so it always runs.
    if (!failed)
    {
        failed = CheckOdbc(
            QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.GetString())), SQL_NTS),
            "SQLExecDirect", CString(name), statementHandles);
    }
    if (failed)
    {
        LogFormat(2, "Parameter ( dss_parameter ) Write error %s. %s", failed->error.state, failed->error.message);
    }
    // The statement is dropped below whatever these resets return; only the drop's result is the caller's.
    QvOdbc::SQLFreeStmt(statement, SQL_UNBIND);
    QvOdbc::SQLFreeStmt(statement, SQL_CLOSE);
    return QvOdbc::SQLFreeStmt(statement, SQL_DROP);
}
