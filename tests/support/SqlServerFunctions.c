/* SQLite functions that answer the SQL Server queries of the native load, for a stand-in target reached
 * through the SQLite ODBC driver (LoadExt=): db_name(), CONVERT(type, value), varchar(n) and
 * SERVERPROPERTY('servername' | 'ProductVersion'). The answers come from the environment of the process
 * that loads the driver: YVD_STANDIN_DATABASE, YVD_STANDIN_SERVER, YVD_STANDIN_VERSION. */
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include <stdlib.h>
#include <strings.h>

static void Answer(sqlite3_context* context, const char* variable, const char* fallback)
{
    const char* value = getenv(variable);
    sqlite3_result_text(context, value ? value : fallback, -1, SQLITE_TRANSIENT);
}

static void DbName(sqlite3_context* context, int count, sqlite3_value** values)
{
    (void)count;
    (void)values;
    Answer(context, "YVD_STANDIN_DATABASE", "standin_db");
}

static void SecondArgument(sqlite3_context* context, int count, sqlite3_value** values)
{
    (void)count;
    sqlite3_result_value(context, values[1]);
}

static void FirstArgument(sqlite3_context* context, int count, sqlite3_value** values)
{
    (void)count;
    sqlite3_result_value(context, values[0]);
}

static void ServerProperty(sqlite3_context* context, int count, sqlite3_value** values)
{
    (void)count;
    const char* name = (const char*)sqlite3_value_text(values[0]);
    if (name && strcasecmp(name, "servername") == 0)
        Answer(context, "YVD_STANDIN_SERVER", "standin-server");
    else if (name && strcasecmp(name, "ProductVersion") == 0)
        Answer(context, "YVD_STANDIN_VERSION", "15.0.2000.5");
    else
        sqlite3_result_null(context);
}

int sqlite3_extension_init(sqlite3* db, char** error, const sqlite3_api_routines* api)
{
    (void)error;
    SQLITE_EXTENSION_INIT2(api);
    int rc = sqlite3_create_function(db, "db_name", 0, SQLITE_UTF8, 0, DbName, 0, 0);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "convert", 2, SQLITE_UTF8, 0, SecondArgument, 0, 0);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "varchar", 1, SQLITE_UTF8, 0, FirstArgument, 0, 0);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "serverproperty", 1, SQLITE_UTF8, 0, ServerProperty, 0, 0);
    return rc;
}
