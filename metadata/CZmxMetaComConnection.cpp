/*
 * Reads connection and target rows of the metadata repository and turns their option texts into
 * record fields. GetTargetInfo reads a target row, parses its attribute options and then calls
 * GetConnectionInfo for the target's connection. GetConnectionInfo resets the record, reads the
 * connection row and settles its database type. It then runs ParseConnectionCredentials,
 * ParseConnectionAttributes and ParseConnectString in that order, splits the telnet attributes and
 * finally reads the connection's target keys. The repository's connection settings supply the
 * fallback database type, the default schema of connections on the repository's own data source
 * and the default script shell.
 */
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetaColumn.h"
#include "metadata/MetaQueries.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/NameTables.h"
#include "metadata/OptionText.h"
#include "metadata/UnscramblePassword.h"
#include "metadata/WholeTextCheck.h"
#include "metadata/records/structZmxConnection.h"
#include "metadata/records/structZmxTarget.h"
#include "rdbms/ArchitectureText.h"
#include "rdbms/ConnectionType.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

#include <array>
#include <memory>

using enum Quorvelant::DatabaseType;

namespace
{
// A DB2 or Oracle repository names its Linux hosts; the others name their Unix ones.
bool RepositoryNamesLinuxHosts(int repositoryType)
{
    // Decides which word in a connection name picks the shell in DefaultScriptShell.
    switch (repositoryType)
    {
    case DatabaseDb2:
    case DatabaseOracle: return true;
    default: return false;
    }
}

int ReadArchitecture(const CString& attributes, const char* key)
{
    // A missing or unrecognised architecture text gives 0.
    const auto architecture =
        Quorvelant::Rdbms::NarrowStringToArchitecture(GetCountedOption(attributes, key, "").str());
    return architecture ? static_cast<int>(*architecture) : 0;
}

CString DefaultScriptShell(const CString& connectionName)
{
    CString name = connectionName;
    name.MakeUpper();
    // The name is upper-cased, so the match ignores case. On a DB2 or Oracle repository
    // "db_linux_1" gives /bin/sh and "etl01" gives /bin/ksh. On any other repository "UNIX_ETL"
    // gives /bin/ksh and "etl01" gives /bin/sh.
    if (RepositoryNamesLinuxHosts(GetMetadataConnectionSettings().databaseType))
        return name.Find("LINUX") >= 0 ? "/bin/sh" : "/bin/ksh";
    return name.Find("UNIX") >= 0 ? "/bin/ksh" : "/bin/sh";
}
} // namespace

bool CZmxMetaCom::GetConnectionInfo(structZmxConnection& connection, bool /*quiet*/)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    structZmxConnectionLogins& logins = connection.logins;
    // Every output field is reset first, so a connection that is not found or fails the checks
    // leaves no values of an earlier read in the record. The key and name asked for stay as given.
    connection.dbTypeInd = 0;
    connection.method.Empty();
    connection.hostId.Empty();
    connection.dblinkId.Empty();
    connection.databaseId.Empty();
    connection.odbcSource.Empty();
    logins.extractUser.Empty();
    logins.extractPassword.Empty();
    logins.adminUser.Empty();
    logins.adminPassword.Empty();
    logins.authentication.Empty();
    connection.workDir.Empty();
    connection.databaseHome.Empty();
    connection.preLoginAction.Empty();
    connection.loginPrompt.Empty();
    connection.passwordPrompt.Empty();
    connection.postLoginAction.Empty();
    connection.commandPrompt.Empty();
    connection.server.Empty();
    connection.telnetAttributes.Empty();
    connection.attributes.text.Empty();
    connection.connectString.Empty();
    connection.connectionType = 0;
    connection.wizardSetKey = 0;
    // Until the row says otherwise, the connection is taken to be of the repository's own database
    // type.
    connection.databaseType = settings.databaseType;
    connection.targetKeys.clear();

    // Only a look-up by name upper-cases the name; with a key the name is left as it is.
    if (connection.connectKey < 1 && !connection.name.IsEmpty())
        connection.name.MakeUpper();

    MetaIntColumn key, wizardSetKey, dbTypeInd;
    MetaTextColumn name(64), type(1), method(64), hostId(64), dblinkId(1024), databaseId(1024), odbcSource(64);
    MetaTextColumn extractUser(1024), extractPassword(1024), adminUser(1024), adminPassword(1024);
    MetaTextColumn workDir(256), databaseHome(256);
    MetaTextColumn preLogin(64), loginPrompt(64), passwordPrompt(64), postLogin(64), commandPrompt(64);
    auto telnet = std::make_unique<MetaTextColumn>(4000);
    auto attributes = std::make_unique<MetaTextColumn>(4000);
    auto connectString = std::make_unique<MetaTextColumn>(4000);
    auto server = std::make_unique<MetaTextColumn>(4000);
    auto authentication = std::make_unique<MetaTextColumn>(4000);

    // With several rows the bound buffers end up holding the last fetched row, and that row's
    // values are the ones used below.
    int rows = 0;
    const bool read = RunQuery(
        BuildConnectionQuery(connection.connectKey, connection.name),
        [&](SQLHSTMT statement) {
            key.Bind(statement, 1);
            name.Bind(statement, 2);
            type.Bind(statement, 3);
            method.Bind(statement, 4);
            hostId.Bind(statement, 5);
            dblinkId.Bind(statement, 6);
            databaseId.Bind(statement, 7);
            odbcSource.Bind(statement, 8);
            extractUser.Bind(statement, 9);
            extractPassword.Bind(statement, 10);
            adminUser.Bind(statement, 11);
            adminPassword.Bind(statement, 12);
            workDir.Bind(statement, 13);
            databaseHome.Bind(statement, 14);
            preLogin.Bind(statement, 15);
            loginPrompt.Bind(statement, 16);
            passwordPrompt.Bind(statement, 17);
            postLogin.Bind(statement, 18);
            commandPrompt.Bind(statement, 19);
            telnet->Bind(statement, 20);
            attributes->Bind(statement, 21);
            connectString->Bind(statement, 22);
            server->Bind(statement, 23);
            wizardSetKey.Bind(statement, 24);
            dbTypeInd.Bind(statement, 25);
            authentication->Bind(statement, 26);
        },
        [&] { ++rows; }, "Attempt to find object target info has failed!\n",
        "Attempt to read connection info has failed!\n");
    if (!read)
        return false;
    // Finding no row is a failure with its own text, apart from a failed read.
    if (rows == 0)
    {
        errorText = "The specified connection could not be found.";
        return false;
    }
    // Logins, folders, data sources and host commands are used whole or not at all.
    CString owner;
    // The owner text, such as "connection 12", names the connection in the check's message.
    owner.Format("connection %d", key.Value());
    const CString cutField = CheckWholeTexts({{"host", &hostId},
                                              {"database link", &dblinkId},
                                              {"database", &databaseId},
                                              {"ODBC data source", &odbcSource},
                                              {"extract user", &extractUser},
                                              {"extract password", &extractPassword},
                                              {"admin user", &adminUser},
                                              {"admin password", &adminPassword},
                                              {"work folder", &workDir},
                                              {"database home", &databaseHome},
                                              {"pre-login action", &preLogin},
                                              {"login prompt", &loginPrompt},
                                              {"password prompt", &passwordPrompt},
                                              {"post-login action", &postLogin},
                                              {"command prompt", &commandPrompt},
                                              {"telnet attributes", telnet.get()},
                                              {"attributes", attributes.get()},
                                              {"connect string", connectString.get()},
                                              {"server", server.get()},
                                              {"authentication", authentication.get()}},
                                             owner);
    // A field that fails the check ends the read, with the check's text as the reason. Nothing
    // read is copied into the record in that case.
    if (!cutField.IsEmpty())
    {
        errorText = cutField;
        return false;
    }

    connection.connectKey = key.Value();
    connection.name = name.Text();
    connection.connectionType = ParseConnectionTypeCode(type.Text());
    connection.method = method.Text();
    connection.hostId = hostId.Text();
    connection.dblinkId = dblinkId.Text();
    connection.databaseId = databaseId.Text();
    connection.odbcSource = odbcSource.Text();
    logins.extractUser = extractUser.Text();
    logins.extractPassword = extractPassword.Text();
    logins.adminUser = adminUser.Text();
    logins.adminPassword = adminPassword.Text();
    connection.workDir = workDir.Text();
    connection.databaseHome = databaseHome.Text();
    connection.preLoginAction = preLogin.Text();
    connection.loginPrompt = loginPrompt.Text();
    connection.passwordPrompt = passwordPrompt.Text();
    connection.postLoginAction = postLogin.Text();
    connection.commandPrompt = commandPrompt.Text();
    connection.telnetAttributes = telnet->Text();
    connection.attributes.text = attributes->Text();
    connection.connectString = connectString->Text();
    connection.server = server->Text();
    connection.wizardSetKey = wizardSetKey.Value();
    logins.authentication = authentication->Text();

    connection.dbTypeInd = dbTypeInd.Value();
    // dbTypeInd keeps the stored type, except for the multidimensional override below.
    // databaseType is the type the rest of the reader works with.
    connection.databaseType = connection.dbTypeInd;
    // The numbers are the parsed connection-type codes, with their letters beside them. For
    // example, a 'U' row stored as Oracle keeps dbTypeInd Oracle but gets databaseType Other. An
    // 'M' row stored as anything but Tabular becomes Multidimensional in both fields.
    switch (connection.connectionType)
    {
    case 5: // M
    case 6: // A
        if (connection.dbTypeInd != DatabaseTabular)
        {
            connection.dbTypeInd = DatabaseMultidimensional;
            connection.databaseType = DatabaseMultidimensional;
        }
        break;
    case 3: // U
    case 4: // W
    case 7: // H
        connection.databaseType = DatabaseOther;
        break;
    default: break;
    }
    // A connection marked as local is on the repository's own database.
    if (connection.databaseType == DatabaseLocal)
        connection.databaseType = settings.databaseType;

    // Runs after the database type is settled, since the wallet choice below depends on it. It
    // runs before the attributes, whose default schema uses the ODBC user set here.
    ParseConnectionCredentials(connection);
    // The wallet login (value 2) is kept only for Teradata and falls back to 1 elsewhere. Any
    // value but 2 uses the plain extract login.
    if (logins.defaultOdbcUser == 2 && connection.databaseType != DatabaseTeradata)
        logins.defaultOdbcUser = 1;
    if (logins.defaultOdbcUser == 2)
    {
        logins.odbcUser = logins.plainWalletUser;
        logins.odbcPassword = logins.walletReference;
    }
    else
    {
        logins.odbcUser = logins.plainExtractUser;
        logins.odbcPassword = logins.plainExtractPassword;
    }

    ParseConnectionAttributes(connection);
    ParseConnectString(connection);

    // The terminal kind is the telnet text before its first semicolon. SSHPATH~= is looked for
    // only when a semicolon exists, and its value runs to the next semicolon or the end. For
    // example "SSH;SSHPATH~=/usr/bin/ssh;" gives "SSH" and "/usr/bin/ssh".
    connection.terminalKind.Empty();
    connection.sshPath.Empty();
    const int firstSemicolon = connection.telnetAttributes.Find(';');
    if (firstSemicolon >= 0)
    {
        connection.terminalKind = connection.telnetAttributes.Left(firstSemicolon);
        const int sshKey = connection.telnetAttributes.Find("SSHPATH~=");
        if (sshKey >= 0)
        {
            // 9 is the length of "SSHPATH~=".
            const int start = sshKey + 9;
            const int end = connection.telnetAttributes.Find(';', start);
            connection.sshPath =
                end < 0 ? connection.telnetAttributes.Mid(start) : connection.telnetAttributes.Mid(start, end - start);
        }
    }

    // The connection counts as read only when its target keys were read as well; targetKeys was
    // cleared at the start.
    return ReadConnectionTargets(connection);
}

bool CZmxMetaCom::ReadConnectionTargets(structZmxConnection& connection)
{
    MetaIntColumn targetKey;
    return RunQuery(
        BuildConnectionTargetsQuery(connection.connectKey), [&](SQLHSTMT statement) { targetKey.Bind(statement, 1); },
        [&] {
            // Null keys are skipped, and the set drops duplicates.
            if (!targetKey.IsNull())
                connection.targetKeys.insert(targetKey.Value());
        },
        "Attempt to find object target info has failed!\n", "Attempt to read connection targets has failed!\n");
}

void CZmxMetaCom::ParseConnectionCredentials(structZmxConnection& connection)
{
    structZmxConnectionLogins& logins = connection.logins;
    // All modes and decoded values are reset first. The plain extract and admin values start as
    // the stored ones, so with no authentication text they are used as stored.
    logins.defaultOdbcUser = 0;
    logins.extractUserMode = 0;
    logins.extractPasswordMode = 0;
    logins.adminUserMode = 0;
    logins.adminPasswordMode = 0;
    logins.walletUserMode = 0;
    logins.walletStringMode = 0;
    logins.jdbcUserMode = 0;
    logins.jdbcPasswordMode = 0;
    logins.plainExtractUser = logins.extractUser;
    logins.plainExtractPassword = logins.extractPassword;
    logins.plainAdminUser = logins.adminUser;
    logins.plainAdminPassword = logins.adminPassword;
    logins.walletUser.Empty();
    logins.walletString.Empty();
    logins.walletReference.Empty();
    logins.jdbcUser.Empty();
    logins.jdbcPassword.Empty();
    // Values of an earlier read must not survive a connection without them.
    logins.plainWalletUser.Empty();
    logins.plainWalletString.Empty();
    logins.plainJdbcUser.Empty();
    logins.plainJdbcPassword.Empty();

    const CString& text = logins.authentication;
    if (text.IsEmpty())
        return;

    logins.defaultOdbcUser = GetFixedWidthInt(text, "DefODBCUser~=", 2);
    ReadFixedWidthOption(text, "TDWalletUser~=", 3, logins.walletUser);
    ReadFixedWidthOption(text, "TDWalletStr~=", 3, logins.walletString);
    ReadFixedWidthOption(text, "JDBCUser~=", 3, logins.jdbcUser);
    ReadFixedWidthOption(text, "JDBCPwd~=", 3, logins.jdbcPassword);
    logins.extractUserMode = GetFixedWidthInt(text, "ExtUserSecMode~=", 2);
    logins.extractPasswordMode = GetFixedWidthInt(text, "ExtPwdSecMode~=", 2);
    logins.adminUserMode = GetFixedWidthInt(text, "AdminUserSecMode~=", 2);
    logins.adminPasswordMode = GetFixedWidthInt(text, "AdminPwdSecMode~=", 2);
    logins.walletUserMode = GetFixedWidthInt(text, "TDWalletUserSecMode~=", 2);
    logins.walletStringMode = GetFixedWidthInt(text, "TDWalletStringSecMode~=", 2);
    logins.jdbcUserMode = GetFixedWidthInt(text, "JDBCUserSecMode~=", 2);
    logins.jdbcPasswordMode = GetFixedWidthInt(text, "JDBCPwdSecMode~=", 2);

    // The plain copies are made after the stored wallet and JDBC values are read, so the loop
    // below can overwrite them.
    logins.plainWalletUser = logins.walletUser;
    logins.plainWalletString = logins.walletString;
    logins.plainJdbcUser = logins.jdbcUser;
    logins.plainJdbcPassword = logins.jdbcPassword;
    // The entries hold references into logins, so assigning to plain writes into the record even
    // through a const entry. Only mode 1 means stored scrambled; any other mode uses the stored
    // text as it is.
    const struct
    {
        int mode;
        const CString& stored;
        CString& plain;
    } scrambled[] = {
        {logins.extractUserMode, logins.extractUser, logins.plainExtractUser},
        {logins.extractPasswordMode, logins.extractPassword, logins.plainExtractPassword},
        {logins.adminUserMode, logins.adminUser, logins.plainAdminUser},
        {logins.adminPasswordMode, logins.adminPassword, logins.plainAdminPassword},
        {logins.walletUserMode, logins.walletUser, logins.plainWalletUser},
        {logins.walletStringMode, logins.walletString, logins.plainWalletString},
        {logins.jdbcUserMode, logins.jdbcUser, logins.plainJdbcUser},
        {logins.jdbcPasswordMode, logins.jdbcPassword, logins.plainJdbcPassword},
    };
    for (const auto& entry : scrambled)
    {
        if (entry.mode == 1)
            entry.plain = UnscramblePassword(entry.stored);
    }

    // A wallet reference exists only when there is a wallet string. For a string x it reads
    // "$tdwallet(x)", and it is what the ODBC password becomes when the wallet login is chosen.
    if (!logins.plainWalletString.IsEmpty())
        logins.walletReference.Format("$tdwallet(%s)", logins.plainWalletString.GetString());
}

void CZmxMetaCom::ParseConnectString(structZmxConnection& connection)
{
    const CString& text = connection.connectString;
    // Earlier SSIS and SSAS values are dropped first. The JDBC fields are set only when their
    // options are present.
    connection.ssisConnections.clear();
    connection.ssasConnectString.Empty();

    CString value;
    // An empty value leaves the field as it was; a value that is present is trimmed.
    if (ReadFixedWidthOption(text, "SSASCON=", 4, value) && !value.IsEmpty())
        connection.ssasConnectString = value.Trim();
    value.Empty();
    if (ReadFixedWidthOption(text, "SSISCON=", 4, value) && !value.IsEmpty())
        connection.ssisConnections["OLEDB"] = value.Trim();

    bool firstNumberedEntry = false;
    // Numbered entries SSISCON1, SSISCON2 and on are read until the first missing or empty one, so
    // with SSISCON1 and SSISCON3 only the first is read. Each entry is split at its first colon
    // into connection name and text, so "ADO:Provider=x" maps "ADO" to "Provider=x". An entry
    // without a colon is skipped, and a name of OLEDB replaces the SSISCON= value.
    for (unsigned n = 1;; ++n)
    {
        CString key;
        key.Format("SSISCON%u", n);
        const CString entry = GetCountedOption(text, key, CString());
        if (entry.IsEmpty())
            break;
        if (n == 1)
            firstNumberedEntry = true;
        const int colon = entry.Find(':');
        if (colon >= 0)
            connection.ssisConnections[entry.Left(colon)] = entry.Mid(colon + 1);
    }

    value.Empty();
    if (ReadFixedWidthOption(text, "JDBCCON=", 4, value) && !value.IsEmpty())
        connection.jdbcConnectString = value.Trim();
    value.Empty();
    if (ReadFixedWidthOption(text, "JDBCDRV=", 4, value) && !value.IsEmpty())
        connection.jdbcDriver = value.Trim();

    // Only SSISCON1 marks the numbered form, because a later number is never read without it.
    const bool anyKey = text.Find("SSASCON=") >= 0 || text.Find("SSISCON=") >= 0 || firstNumberedEntry
                        || text.Find("JDBCCON=") >= 0 || text.Find("JDBCDRV=") >= 0;
    // A text with none of the keys is taken whole as the OLEDB connection string. An empty text
    // still yields an empty OLEDB entry.
    if (!anyKey)
    {
        CString whole = text;
        connection.ssisConnections["OLEDB"] = whole.Trim();
    }
}

void CZmxMetaCom::ParseConnectionAttributes(structZmxConnection& connection)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    structZmxConnectionAttributes& attributes = connection.attributes;
    const CString& text = attributes.text;

    attributes.isDataWarehouse = HasOptionFlag(text, "DataWarehouse");
    attributes.notes = GetCountedOption(text, "Notes~", "");
    attributes.defaultLoad = GetCountedOption(text, "DefLoad~", "");
    attributes.defaultLoadScriptConnection = GetCountedOption(text, "DefLoadScriptCon~", "");
    attributes.defaultUpdateScriptConnection = GetCountedOption(text, "DefUpdateScriptCon~", "");
    attributes.defaultPreLoadAction = GetCountedOption(text, "DefPreLoadAct~", "");
    attributes.displayDataSql = GetCountedOption(text, "DisplayDataSQL~", "");
    attributes.rowCountSql = GetCountedOption(text, "RowCountSQL~", "");
    attributes.rowCountSqlBulk = GetCountedOption(text, "RowCountSQLBulk~", "");
    attributes.dropTableSql = GetCountedOption(text, "DropTableSQL~", "");
    attributes.dropViewSql = GetCountedOption(text, "DropViewSQL~", "");
    attributes.truncateSql = GetCountedOption(text, "TruncateSQL~", "");
    attributes.dbServer = GetCountedOption(text, "DBServer~", "");
    attributes.dbPort = GetCountedOption(text, "DBPort~", "");
    attributes.functionSet = GetCountedOption(text, "FuncSet~", "");
    attributes.loadHosts = GetCountedOption(text, "LoadHosts~", "");
    attributes.loadPortStart = GetOptionInt(text, "LoadPortStart~", -1);
    attributes.loadPortEnd = GetOptionInt(text, "LoadPortEnd~", -1);
    // A missing or lower end is raised to the start, so start 5000 without an end gives 5000 to
    // 5000. With neither set, both stay -1.
    if (attributes.loadPortEnd < attributes.loadPortStart)
        attributes.loadPortEnd = attributes.loadPortStart;
    attributes.ssisStageDatabase = GetCountedOption(text, "SSISStageDB~", "");
    attributes.ssisUseColumnNames = HasOptionFlag(text, "SSISUSECOLNAME=TRUE");
    attributes.odbcDsnArchitecture = ReadArchitecture(text, "OdbcDsnArch~");

    // An explicit DefSch~ value wins. Otherwise the default schema follows the database type: the
    // ODBC user on Oracle; on DB2 and Teradata, the repository's database when the connection uses
    // the repository's own data source, else the ODBC user; no schema for any other type.
    if (HasOptionValue(text, "DefSch~"))
    {
        attributes.defaultSchema = GetCountedOption(text, "DefSch~", "");
    }
    else
    {
        switch (connection.databaseType)
        {
        case DatabaseOracle: attributes.defaultSchema = connection.logins.odbcUser; break;
        case DatabaseDb2:
        case DatabaseTeradata:
            attributes.defaultSchema =
                connection.odbcSource == settings.dataSource ? settings.database : connection.logins.odbcUser;
            break;
        default: attributes.defaultSchema.Empty(); break;
        }
    }

    // Only Unix and Hadoop connections get a script shell, falling back to DefaultScriptShell when
    // ScriptShell~ is absent. For other types the field is not touched.
    if (connection.connectionType == Quorvelant::ConnectionTypeUnix
        || connection.connectionType == Quorvelant::ConnectionTypeHadoop)
        attributes.scriptShell = GetCountedOption(text, "ScriptShell~", DefaultScriptShell(connection.name));

    attributes.tptHadoopHost = GetCountedOption(text, "TPTHadoopHost~", "");
    attributes.tptOdbcSource = GetCountedOption(text, "TptODBCSource~", "");
    attributes.tptLoadScriptArchitecture = ReadArchitecture(text, "TptLoadScriptArch~");
    attributes.msasDbClientVersion = GetCountedOption(text, "MsasDbClientVersion~", "");
    // Indexes are created unless the text carries the do-not-create flag.
    attributes.createsIndexes = !HasOptionFlag(text, DoNotCreateIndexesFlag);
    attributes.createsProceduresInTarget = HasOptionFlag(text, CreateProcsInTableTgtFlag);
}

bool CZmxMetaCom::GetTargetInfo(structZmxTarget& target)
{
    // Reset first, so a failed or missing target leaves no values of an earlier read. The
    // connection key and name are cleared so the connection is looked up only by the key this
    // target names.
    target.name.Empty();
    target.database.Empty();
    target.schema.Empty();
    target.workUrl.Empty();
    target.workDir.Empty();
    target.attributes.Empty();
    target.connection.connectKey = 0;
    target.connection.name.Empty();

    ZmxTargetOptions options;
    // The options come from target.attributes, so this must run after that field is set. On the
    // keyless path below it sees empty attributes and gives the defaults.
    auto applyOptions = [&] {
        options.attributes = target.attributes;
        ParseTargetOptions(options);
        target.color = options.color;
        target.owner = options.owner;
        target.enclosure = options.encapsulation;
        target.tempDatabase = options.tempDatabase;
    };

    // Without a target key no target row is read. The options take their defaults, and with
    // connection key 0 and no name GetConnectionInfo reads the data-warehouse connection. The temp
    // database is not defaulted on this path.
    if (target.targetKey <= 0)
    {
        applyOptions();
        return GetConnectionInfo(target.connection, false);
    }

    MetaTextColumn name(64), database(1024), schema(1024), workUrl(1024), workDir(1024);
    auto attributes = std::make_unique<MetaTextColumn>(4000);
    MetaIntColumn connectKey;
    int rows = 0;
    const bool read = RunQuery(
        BuildTargetQuery(target.targetKey),
        [&](SQLHSTMT statement) {
            name.Bind(statement, 1);
            connectKey.Bind(statement, 2);
            database.Bind(statement, 3);
            schema.Bind(statement, 4);
            workUrl.Bind(statement, 5);
            workDir.Bind(statement, 6);
            attributes->Bind(statement, 7);
        },
        [&] {
            ++rows;
            // With several rows, the last row's connection key is kept.
            target.connection.connectKey = connectKey.Value();
        },
        "Attempt to find object target info has failed!\n", "Attempt to read target info has failed!\n");
    if (!read)
        return false;
    if (rows == 0)
    {
        errorText = "The specified target could not be found.";
        return false;
    }

    target.name = name.Text();
    target.database = database.Text();
    target.schema = schema.Text();
    target.workUrl = workUrl.Text();
    target.workDir = workDir.Text();
    target.attributes = attributes->Text();
    applyOptions();
    if (!GetConnectionInfo(target.connection, false))
        return false;
    // Without TGTTEMPDB= the temp database is the target's own database; this is set only once the
    // connection has been read.
    if (target.tempDatabase.IsEmpty())
        target.tempDatabase = target.database;
    return true;
}

void CZmxMetaCom::ParseTargetOptions(ZmxTargetOptions& options)
{
    // Reset first, so an empty attribute text leaves all options at these defaults. A TGTCOLOR=
    // value that is missing or empty keeps color at 0.
    options.owner.Empty();
    options.encapsulation.Empty();
    options.tempDatabase.Empty();
    options.color = 0;
    if (options.attributes.IsEmpty())
        return;
    options.owner = GetOptionText(options.attributes, "TGTOWNER=");
    options.tempDatabase = GetOptionText(options.attributes, "TGTTEMPDB=");
    options.encapsulation = GetOptionText(options.attributes, "TGTENCAP=");
    const CString color = GetOptionText(options.attributes, "TGTCOLOR=");
    if (!color.IsEmpty())
        options.color = ParseLeadingInt(color);
}
