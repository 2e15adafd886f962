/*
 * Holds the process-wide repository connection settings in a function-local static created on
 * first use. SetMetadataConnection overwrites it field by field, and GetMetadataConnectionSettings
 * hands it out read-only.
 */
#include "metadata/MetadataConnectionSettings.h"

#include "metadata/NameTables.h"
#include "metadata/ProcessEnvironment.h"
#include "platform/TextConversion.h"
#include "rdbms/ArchitectureText.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

#include <stdexcept>

namespace
{
MetadataConnectionSettings& Settings()
{
    static MetadataConnectionSettings settings;
    return settings;
}

CString ArchitectureText(int architecture)
{
    // An architecture that ArchitectureToString rejects with std::out_of_range becomes an empty
    // text, so the exported variable is then empty instead of the call throwing.
    try
    {
        return CString(Quorvelant::Platform::WideToUtf8(
            Quorvelant::Rdbms::ArchitectureToString(static_cast<Quorvelant::Architecture>(architecture))));
    }
    catch (const std::out_of_range&)
    {
        return CString();
    }
}
} // namespace

const MetadataConnectionSettings& GetMetadataConnectionSettings()
{
    return Settings();
}

void SetMetadataConnection(CString dataSource, CString userName, CString password, CString database,
                           CString schemaPrefix, CString owner, int databaseType, int architecture)
{
    MetadataConnectionSettings& settings = Settings();
    settings.databaseType = databaseType;
    settings.schemaPrefix = schemaPrefix;
    settings.database = database;
    settings.owner = owner;
    // Each new Oracle connection takes the user name as its session identifier.
    settings.sessionIdentifier = userName;
    settings.dataSource = dataSource;
    settings.userName = userName;
    settings.password = password;
    settings.architecture = architecture;
    // Oracle statements go without a trailing semicolon; every other repository gets ";".
    settings.terminator = CString(databaseType == Quorvelant::DatabaseOracle ? "" : ";");

    // Drops object-type names recorded for an earlier repository, so names read afterwards come
    // only from this one.
    ResetObjectTypeNames();

    // Failures to export are not reported: the run goes on without the variable.
    SetProcessEnvironmentVariable("ZUL_META_USER", settings.userName, false);
    SetProcessEnvironmentVariable("ZUL_META_PWD", settings.password, false);
    SetProcessEnvironmentVariable("ZUL_META_DSN", settings.dataSource, false);
    SetProcessEnvironmentVariable("ZUL_META_SCHEMA", settings.schemaPrefix, false);
    SetProcessEnvironmentVariable("ZUL_META_DB", settings.database, false);
    SetProcessEnvironmentVariable("ZUL_META_DSN_ARCH", ArchitectureText(architecture), false);
}
