#include "CLoaderProbe.h"

#include "loader/PsqlExportTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

namespace
{
std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(PsqlExportTexts, ScriptsAndCommand)
{
    structZmxExportInfo info;
    info.whereClause = "WHERE id > 1";
    info.exportFormat = "csv";
    info.fileDelimiter = "|;";
    info.headerRowInd = 'X';
    CString script;
    BuildPsqlExportSql(script, info, "s.t", "/w/out'program 'rm -rf x'.dat");
    EXPECT_EQ(script, "\\set ON_ERROR_STOP true\n\\COPY (SELECT * FROM s.t WHERE id > 1) TO "
                      "'/w/out''program ''rm -rf x''.dat' WITH CSV DELIMITER '|'\n");

    info = structZmxExportInfo();
    info.useTempTable = 1;
    info.exportOptions = "NULL 'x'";
    CString temp;
    BuildPsqlExportSql(temp, info, "t", "/d");
    EXPECT_EQ(temp.Find("\\set ON_ERROR_STOP true\nCREATE TEMP TABLE zmx_temp_"), 0);
    EXPECT_NE(temp.Find(" AS SELECT * FROM t DISTRIBUTED RANDOMLY;\n\\COPY zmx_temp_"), -1);
    EXPECT_EQ(temp.Right(18), " TO '/d' NULL 'x'\n");

    info = structZmxExportInfo();
    info.triggerName = "/w/trigger.txt";
    info.triggerParam1 = "Rows";
    info.triggerParam2 = "No";
    info.triggerParam3 = "rsum(x)";
    CString trigger;
    CString command;
    BuildPsqlTriggerSql(trigger, command, info, "t", "h", "d", "u", "/w/s.ctl", true);
    EXPECT_EQ(trigger, "\\set ON_ERROR_STOP true\n\\COPY (SELECT TRIM(BOTH ' ' FROM TO_CHAR(COUNT(*), "
                       "'999999999999'))  || ',' || 'NUL'  || ',' || TRIM(BOTH ' ' FROM TO_CHAR(rsum(x), "
                       "'999999999999'))  FROM t) TO '/w/trigger.txt'\n");
    EXPECT_EQ(command, "psql -h h -d d -U u -f \"/w/s.ctl\"\n");
    CString windows;
    BuildPsqlCommand(windows, "C:\\w\\s.ctl", "h", "d", "u", false);
    EXPECT_EQ(windows, "@echo off\npsql.exe -h h -d d -U u -f \"C:\\w\\s.ctl\"\n");
}

// The export through the real psql and the test cluster, with a recording psql first on PATH that hands
// on to the real one.
struct GreenplumExport : LoaderFixture, testing::Test
{
    std::filesystem::path work;
    std::string savedPath;
    // Tests of this fixture run side by side in one database: each process its own table.
    std::string table = "yvd_gp_export_" + std::to_string(::getpid());

    GreenplumExport()
    {
        work = std::filesystem::temp_directory_path() / ("yvd-gpexport-" + std::to_string(::getpid()));
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work / "bin");
        std::ofstream(work / "bin" / "psql")
            << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> " << (work / "argv").string()
            << "\nprintf '%s\\n' \"$PGPASSWORD\" >> " << (work / "env").string() << "\nexec /usr/bin/psql \"$@\"\n";
        std::filesystem::permissions(work / "bin" / "psql", std::filesystem::perms::owner_all);
        std::ofstream(work / "table.sql")
            << "DROP TABLE IF EXISTS " << table << "; CREATE TABLE " << table << " (id int, name text); INSERT INTO "
            << table << " VALUES (1, 'a|b'), (2, 'O''Neil');";
        EXPECT_EQ(std::system(("psql -q -d postgres -f " + (work / "table.sql").string() + " >/dev/null").c_str()), 0);
        savedPath = std::getenv("PATH");
        ::setenv("PATH", ((work / "bin").string() + ":" + savedPath).c_str(), 1);
    }
    ~GreenplumExport() override
    {
        ::setenv("PATH", savedPath.c_str(), 1);
        std::ignore =
            std::system(("psql -q -d postgres -c 'DROP TABLE IF EXISTS " + table + "' >/dev/null 2>&1").c_str());
        std::filesystem::remove_all(work);
    }

    bool Run(const char* database, const char* sourceTable, const std::string& dataFile,
             const std::vector<CString>& actions = {})
    {
        CLoader::PsqlInvocation login;
        login.host = std::getenv("PGHOST") ? std::getenv("PGHOST") : "127.0.0.1";
        login.database = database;
        login.user = std::getenv("PGUSER") ? std::getenv("PGUSER") : "postgres";
        login.password = "S3cret'pw";
        const std::string w = work.string() + "/";
        return loader->RunGreenplumExportLocally(login, sourceTable, (w + "e.ctl").c_str(), (w + "e.aud").c_str(),
                                                 (w + "e.err").c_str(), (w + "e.bat").c_str(), dataFile.c_str(),
                                                 (w + "trigger.txt").c_str(), actions);
    }
};

TEST_F(GreenplumExport, WritesTheFileThroughPsqlWithThePasswordOnlyInItsEnvironment)
{
    loader->exportInfo.fileDelimiter = "|";
    loader->exportInfo.exportFormat = "CSV";
    loader->exportInfo.triggerName = "trigger";
    loader->exportInfo.triggerParam1 = "R";
    const std::string dataFile = work.string() + "/out'program 'touch pwned'.csv";
    ASSERT_TRUE(Run("postgres", table.c_str(), dataFile));
    EXPECT_EQ(ReadAll(dataFile), "1|\"a|b\"\n2|O'Neil\n");
    EXPECT_EQ(ReadAll(work.string() + "/trigger.txt"), "2\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_EQ(ReadAll(work.string() + "/e.err"), "0\nExport completed normally\n");
    EXPECT_EQ(ReadAll(work.string() + "/e.bat").substr(0, 20), "@echo off\r\npsql.exe ");
    const std::string argv = ReadAll((work / "argv").string());
    EXPECT_EQ(argv.find("S3cret"), std::string::npos) << argv;
    EXPECT_EQ(ReadAll((work / "env").string()), "S3cret'pw\nS3cret'pw\n");
    // This process's own environment never held it.
    EXPECT_EQ(std::string(std::getenv("PGPASSWORD") ? std::getenv("PGPASSWORD") : "").find("S3cret"),
              std::string::npos);
}

// The first three file actions run after the export, an empty one skipped, and stop at the first that fails;
// the password reaches the action's process only through its environment, never its command line.
TEST_F(GreenplumExport, FileActionsRunWithTheLoginInTheirEnvironmentAndStopAtAFailure)
{
    const std::string w = work.string() + "/";
    const std::vector<CString> actions = {
        "",
        ("printf '%s|%s|%s' $HOST$ \"$USERNAME$\" '$PASSWORD$' > '" + w
         + "action_$SEQUENCE$.txt'; cat /proc/$$/cmdline > '" + w + "cmdline.txt'")
            .c_str(),
        "printf '%s\\n' $PASSWORD$; exit 2",
        ("touch '" + w + "never'").c_str(),
    };
    loader->sequence = 5;
    EXPECT_FALSE(Run("postgres", table.c_str(), w + "out.csv", actions));
    const std::string host = std::getenv("PGHOST") ? std::getenv("PGHOST") : "127.0.0.1";
    const std::string user = std::getenv("PGUSER") ? std::getenv("PGUSER") : "postgres";
    EXPECT_EQ(ReadAll(w + "action_5.txt"), host + "|" + user + "|S3cret'pw");
    EXPECT_EQ(ReadAll(w + "cmdline.txt").find("S3cret"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(w + "never"));
    const std::string audit = ReadAll(w + "e.aud");
    EXPECT_NE(
        audit.find("The file action: \"" + std::string(actions[1].GetString())
                   + "\" completed and returned the value 0\nThe file action: \"printf '%s\\n' $PASSWORD$; exit 2\" "
                     "completed and returned the value 2\n"),
        std::string::npos)
        << audit;
    // What the action printed is logged, its password masked.
    EXPECT_EQ(std::string(loader->runLog.c_str()).find("S3cret"), std::string::npos);
    EXPECT_NE(std::string(loader->runLog.c_str()).find("********"), std::string::npos);
}

TEST_F(GreenplumExport, PsqlFailuresMapToTheirMessages)
{
    struct Case
    {
        const char* database;
        const char* table;
        const char* errorFileStart;
    };
    const Case cases[] = {
        {"yvd_no_such_database", "yvd_gp_export",
         "2\nExport Failed. A connection error occurred in the export utility\n"},
        {"postgres", "yvd_no_such_table", "3\nExport Failed. A script error occurred in the export utility\n"},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove(work / "e.err");
        EXPECT_FALSE(Run(c.database, c.table, work.string() + "/out.csv")) << c.table;
        EXPECT_EQ(ReadAll(work.string() + "/e.err").substr(0, std::string(c.errorFileStart).size()), c.errorFileStart);
        const std::string message(c.errorFileStart + 2);
        EXPECT_NE(std::string(loader->lastMessage.c_str()).find(message.substr(0, message.size() - 1)),
                  std::string::npos);
    }
}
} // namespace
