// The Unix load script of a file load into Greenplum, written from the fixture repository and run with the
// real sh and a stand-in gpload that keeps the control file the script wrote for it.
#include "CLoaderProbe.h"
#include "StandInUtilities.h"

#include "metadata/CZmxMetaCom.h"
#include "rdbms/DatabaseType.h"
#include "tests/fixtures/repository/TestRepository.h"
#include "tests/support/PlantedNames.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
// Where the link at the name points; empty when there is no link.
std::filesystem::path LinkTarget(const std::filesystem::path& name)
{
    std::error_code error;
    return std::filesystem::read_symlink(name, error);
}

class UnixLoadScriptRepositoryTest : public LoaderFixture, public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("unix_load_script_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        for (const char* sub : {"bin", "work", "data"})
            std::filesystem::create_directories(folder / sub);
        std::ofstream(folder / "data" / "orders.csv") << "1|Ann\n2|Bob\n";
        // Called as "gpload -f CONTROL -q -l LOG": keeps the control file, logs two rows and no errors.
        std::ofstream(folder / "bin" / "gpload")
            << "#!/bin/sh\ncp \"$2\" '" << (folder / "gpload.ctl").string()
            << "'\nprintf 'INFO|rows Inserted          = 2\\nINFO|data formatting errors = 0\\n' >\"$5\"\n";
        std::filesystem::permissions(folder / "bin" / "gpload", std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A loader that reads its control file as the real one does, with PyYAML: it keeps the control file, adds
    // a line for each value it read to readback.txt and "FILE|content" of the file it read to loads.txt, and
    // logs a row for each line of that file. A FIFO it records without opening it (that would wait for a
    // writer); then it runs hook.sh of the test's folder, when there is one, with the file's name and the log's,
    // and exits with the hook's status.
    void UseYamlReadingLoader()
    {
        std::ofstream(folder / "bin" / "gpload")
            << "#!/usr/bin/python3\nimport os, stat, subprocess, sys, yaml\nfolder = '" << folder.string()
            << "/'\ncontrol = open(sys.argv[2], 'rb').read()\nopen(folder + 'gpload.ctl', 'ab').write(control)\n"
               "doc = yaml.safe_load(control)\nsource = doc['GPLOAD']['INPUT'][0]['SOURCE']\n"
               "lines = ['%s=%s' % (key, doc[key]) for key in ('DATABASE', 'USER', 'HOST', 'PORT')]\n"
               "lines += ['LOCAL_HOSTNAME=' + host for host in source['LOCAL_HOSTNAME'] or []]\n"
               "lines += ['PORT_RANGE=%s' % source['PORT_RANGE'], 'FILE=' + source['FILE'][0]]\n"
               "lines += ['%s=%s' % item for entry in doc['GPLOAD']['INPUT'][1:] for item in entry.items()]\n"
               "lines += ['TABLE=' + doc['GPLOAD']['OUTPUT'][0]['TABLE']]\n"
               "open(folder + 'readback.txt', 'a').write('\\n'.join(lines) + '\\n')\n"
               "fifo = stat.S_ISFIFO(os.stat(source['FILE'][0]).st_mode)\n"
               "data = b'FIFO\\n' if fifo else open(source['FILE'][0], 'rb').read()\n"
               "open(folder + 'loads.txt', 'ab').write(source['FILE'][0].encode() + b'|' + data)\n"
               "open(sys.argv[5], 'w').write('INFO|rows Inserted          = %d\\nINFO|data formatting errors = 0\\n'"
               " % data.count(b'\\n'))\n"
               "if os.path.exists(folder + 'hook.sh'):\n"
               "    sys.exit(subprocess.call(['/bin/sh', folder + 'hook.sh', source['FILE'][0], sys.argv[5]]))\n";
    }

    // The script written for a Greenplum table of the given name, as the host gets it; change sets further
    // texts of the load before it is written. Empty when the writer refused it.
    std::string WriteScript(const TestRepository& repository, const char* table,
                            const std::function<void(structZmxLoadInfo&)>& change = {},
                            const std::function<void(CLoaderProbe&)>& adjust = {})
    {
        loader = std::make_unique<CLoaderProbe>(view, "ZmxYvd Version 1.0.0.0 (build 000000-000000)", "/tmp", "yvd",
                                                environmentSlot);
        loader->metaDsn = repository.DataSource();
        loader->metaUserName = TestRepository::User();
        loader->metaPassword = "repository-pw";
        loader->metaSchema = TestRepository::SchemaPrefix();
        loader->metaDsnArchitecture = Quorvelant::Architecture64;
        EXPECT_TRUE(loader->ConnectODBCDW()) << loader->runLog.c_str();
        loader->metaCom = std::make_unique<CZmxMetaCom>();
        loader->sequence = 5;
        loader->hostStep.scriptShellLine = "#!/bin/sh\n";
        // The fixture's Unix host (3) is the source; the target is the fixture's load target (1).
        loader->loadInfo.connectKey = 3;
        loader->loadInfo.filePath = (folder / "data").string().c_str() + CString("/");
        loader->loadInfo.fileName = "orders.csv";
        loader->loadInfo.fileFormat = "TEXT";
        loader->loadInfo.fileDelimiter = "|";
        loader->object.name = "lt_gp";
        loader->object.shortName = "ltgp";
        loader->object.database = "dw";
        loader->object.schemaQualifiedName = table;
        loader->object.targetKey = 1;
        loader->object.effectiveDatabaseType = Quorvelant::DatabaseGreenplum;
        if (change)
            change(loader->loadInfo);
        if (adjust)
            adjust(*loader);
        const bool written = loader->WriteUnixLoadScript();
        loader->DisconnectMetadata();
        if (!written)
            return {};
        std::string text = loader->scriptInfo.scriptText.str();
        for (size_t at = 0; (at = text.find("{QV_EOL}", at)) != std::string::npos;)
            text.replace(at, 8, "\n");
        return text;
    }

    // Runs the script with the shell (sh is dash here), the stand-in loader first on PATH, and the given
    // environment before it; on a terminal, as the SSH session runs it, when the test asks (a program that
    // asks there is answered by the end of input).
    std::string RunScript(const std::string& script, const std::string& environment, const char* shell = "/bin/sh",
                          bool onTerminal = false)
    {
        std::ofstream(folder / "load.sh") << script;
        std::string command = "PATH='" + (folder / "bin").string() + "':\"$PATH\" WORKDIR='"
                              + (folder / "work").string() + "' " + environment + " " + shell
                              + " load.sh >out.txt 2>err.txt";
        if (onTerminal)
        {
            std::ofstream(folder / "run.sh") << command << "\n";
            command = "script -qec 'sh run.sh' /dev/null </dev/null >/dev/null";
        }
        command = "cd '" + folder.string() + "' && " + command;
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(folder / "err.txt");
        return ReadText(folder / "out.txt");
    }

    // Runs the script under sh (dash) and bash with plant putting something at the name of the loader's
    // control file, then at that of its log: each run ends with -2 and the reason before anything is loaded or
    // renamed, and the work folder holds only what was planted, which unchanged checks.
    void ExpectLoaderFileRefused(const std::string& script, const std::string& reason,
                                 const std::function<void(const std::filesystem::path&)>& plant,
                                 const std::function<void(const std::filesystem::path&)>& unchanged)
    {
        const std::filesystem::path work = folder / "work";
        for (const char* shell : {"/bin/sh", "bash"})
        {
            for (const char* kind : {".ctl", ".log"})
            {
                SCOPED_TRACE(std::string(shell) + ": " + kind);
                for (const std::filesystem::path& sub : {work, folder / "done", folder / "data"})
                {
                    std::filesystem::remove_all(sub);
                    std::filesystem::create_directories(sub);
                }
                std::ofstream(folder / "data" / "orders.csv") << "1|Ann\n2|Bob\n";
                std::filesystem::remove(folder / "gpload.ctl");
                const std::filesystem::path name = work / (std::string("zmx_ltgp_5") + kind);
                plant(name);
                EXPECT_EQ(RunScript(script, "", shell), "-2\nlt_gp: The file " + name.string()
                                                            + " on the host cannot be created new: " + reason + ".\n");
                unchanged(name);
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work), {}), 1);
                EXPECT_FALSE(std::filesystem::exists(folder / "gpload.ctl"));
                EXPECT_TRUE(std::filesystem::exists(folder / "data" / "orders.csv"));
                EXPECT_TRUE(std::filesystem::is_empty(folder / "done"));
            }
        }
    }

    std::filesystem::path folder;
};
} // namespace

TEST_F(UnixLoadScriptRepositoryTest, TheGreenplumControlFileNamesTheTableOrTheOneTheHostSets)
{
    TestRepository repository("eng_unix_load");
    struct Case
    {
        const char* table;
        const char* environment;
        const char* expected;
    };
    const Case cases[] = {
        {"public.t", "", "public.t"},
        // A name is data to the shell: nothing in it closes the default value or runs. The control file
        // holds it as a YAML text, its quote doubled.
        {"public.o}$(touch pwned)'x", "", "public.o}$(touch pwned)''x"},
        // The host's own value wins over the default.
        {"public.t", "LOADTABLE=sales.preset", "sales.preset"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.table);
        std::filesystem::remove(folder / "gpload.ctl");
        const std::string output = RunScript(WriteScript(repository, c.table), c.environment);
        EXPECT_THAT(output, StartsWith("1\nlt_gp completed.\n2 rows inserted from "));
        EXPECT_THAT(ReadText(folder / "gpload.ctl"),
                    HasSubstr("   OUTPUT:\n    - TABLE: '" + std::string(c.expected) + "'\n    - MODE: INSERT\n"));
        EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    }
}

// The texts that go into the loader's control file: a line end (or the session's line-end marker) is refused
// with the field named, anything else reaches the control file as written and nothing of it runs.
TEST_F(UnixLoadScriptRepositoryTest, ControlFileTextsAreDataOrRefused)
{
    TestRepository repository("eng_unix_hostile");
    struct Case
    {
        const char* label;
        std::function<void(structZmxLoadInfo&)> change;
        // Empty: the script is written and runs; else the start of the refusal.
        const char* refusal;
        const char* controlLines;
    };
    const Case cases[] = {
        {"delimiter line end", [](structZmxLoadInfo& l) { l.fileDelimiter = "\ntouch pwned"; },
         "The file delimiter of load table lt_gp holds a line end (character 10)", ""},
        {"options line end", [](structZmxLoadInfo& l) { l.utilityOptions = "ERROR_LIMIT: 5\rtouch pwned"; },
         "The utility options of load table lt_gp holds a line end (character 13)", ""},
        {"format marker", [](structZmxLoadInfo& l) { l.fileFormat = "TEXT{QV_EOL}touch pwned"; },
         "The file format of load table lt_gp holds \"{QV_EOL}\"", ""},
        {"escape control", [](structZmxLoadInfo& l) { l.escape = "\\\x1b"; }, "", "    - ESCAPE: '\\\x1b' \n"},
        {"tab delimiter", [](structZmxLoadInfo& l) { l.fileDelimiter = "\t"; }, "", "    - DELIMITER: '\t' \n"},
        {"quoting", [](structZmxLoadInfo& l) { l.nullAs = "$(touch pwned)'`touch pwned`\""; }, "",
         "    - NULL_AS: '$(touch pwned)''`touch pwned`\"' \n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(folder / "gpload.ctl");
        const std::string script = WriteScript(repository, "public.t", c.change);
        if (*c.refusal != '\0')
        {
            EXPECT_EQ(script, "");
            EXPECT_THAT(loader->runLog.c_str(), HasSubstr(c.refusal));
            continue;
        }
        EXPECT_THAT(RunScript(script, ""), StartsWith("1\nlt_gp completed.\n"));
        EXPECT_THAT(ReadText(folder / "gpload.ctl"), HasSubstr(c.controlLines));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

// The script uses its paths as unquoted words ("rm $LOADCTL", "find $TRIG_FILE", "mv $ACTFILE"): a value
// that the shell would split or expand there is refused before the script is written, the field named. The
// load file is a pattern of files and keeps its wildcards.
TEST_F(UnixLoadScriptRepositoryTest, UnquotedPathsAreRefusedWhereTheShellWouldSplitOrExpandThem)
{
    TestRepository repository("eng_unix_unquoted");
    const std::string root = folder.string();
    std::filesystem::create_directories(folder / "other");
    std::ofstream(folder / "other" / "keep.txt") << "kept\n";
    std::filesystem::create_directories(folder / "da ta");
    std::ofstream(folder / "da ta" / "orders.csv") << "1|Ann\n";
    // The session's WORKDIR: its pieces would be three words of "rm $LOADCTL".
    const std::string hostileWork = root + "/work " + root + "/other/* " + root + "/work";
    struct Case
    {
        const char* label;
        std::function<void(CLoaderProbe&)> adjust;
        std::string environment;
        const char* refusal;
    };
    const Case cases[] = {
        {"session work folder", [&](CLoaderProbe& p) { p.workFiles.workDirectory.Assign(hostileWork.c_str()); },
         "WORKDIR='" + hostileWork + "'", "The work folder of the source connection of load table lt_gp holds a blank"},
        {"short name tab", [](CLoaderProbe& p) { p.object.shortName = "lt\tgp"; }, "",
         "The short name of load table lt_gp holds a tab"},
        {"file path blank", [&](CLoaderProbe& p) { p.loadInfo.filePath = (root + "/da ta/").c_str(); }, "",
         "The file path of load table lt_gp holds a blank"},
        {"trigger wildcard",
         [&](CLoaderProbe& p) {
             p.loadInfo.triggerPath = (root + "/other/").c_str();
             p.loadInfo.triggerName = "*";
             p.loadInfo.triggerPathRename = (root + "/work/").c_str();
             p.loadInfo.triggerNameRename = "done.trg";
         },
         "", "The trigger file name of load table lt_gp holds \"*\""},
        {"load hosts wildcard",
         [&](CLoaderProbe&) {
             repository.Execute("UPDATE qv_dbc_connect SET dc_attributes = 'LoadHosts~=1;*;' WHERE dc_obj_key = 3;");
         },
         "", "The load hosts of the source connection of load table lt_gp holds \"*\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::string script = WriteScript(repository, "public.t", {}, c.adjust);
        repository.Execute("UPDATE qv_dbc_connect SET dc_attributes = NULL WHERE dc_obj_key = 3;");
        EXPECT_EQ(script, "");
        EXPECT_THAT(loader->runLog.c_str(), HasSubstr(c.refusal));
        EXPECT_THAT(loader->runLog.c_str(), HasSubstr("; the Unix load script is not written."));
        if (!script.empty())
        {
            // What a written script would do on the host.
            RunScript(script, c.environment);
        }
        EXPECT_TRUE(std::filesystem::exists(folder / "other" / "keep.txt"));
    }

    // A wildcard in the load file is the pattern of the files to load.
    const std::string script =
        WriteScript(repository, "public.t", [](structZmxLoadInfo& l) { l.fileName = "ord*.csv"; });
    EXPECT_THAT(script, HasSubstr("\nLOAD_FILE='" + root + "/data/ord*.csv'\n"));
    EXPECT_THAT(RunScript(script, ""),
                StartsWith("1\nlt_gp completed.\n2 rows inserted from " + root + "/data/orders.csv\n"));
}

// The files that the load file's pattern finds, whatever their names hold, under sh (dash) and bash alike:
// each reaches the loader and its rename as the one name it is, never as words or as a pattern for other
// files (a.csv and b.csv of the script's folder). A name with a line end is not loaded, the result says so,
// and the trigger stays as it is: its files were not all loaded.
TEST_F(UnixLoadScriptRepositoryTest, FoundNamesStayOneNameFromFindToRename)
{
    TestRepository repository("eng_unix_names");
    UseYamlReadingLoader();
    const std::filesystem::path data = folder / "data";
    const std::string dataFolder = data.string() + "/";
    std::filesystem::create_directories(folder / "done");
    struct Case
    {
        const char* label;
        std::vector<std::string> delivered;
        // The name that is loaded and renamed; empty when none is.
        std::string loaded;
        // The names as the result lists them when some are not loaded.
        std::string skipped;
    };
    const Case cases[] = {
        {"blank and wildcard", {"sales *.csv"}, "sales *.csv", ""},
        {"blank", {"sales jan.csv"}, "sales jan.csv", ""},
        {"quote and backslashes", {"sales o'k\\c\\n.csv"}, "sales o'k\\c\\n.csv", ""},
        {"line end", {"sales\nx.csv"}, "", dataFolder + "sales?x.csv\n"},
        {"carriage return", {"sales\rx.csv"}, "", dataFolder + "sales?x.csv\n"},
        {"line end beside a loadable file",
         {"sales\nx.csv", "salesfeb.csv"},
         "salesfeb.csv",
         dataFolder + "sales?x.csv\n"},
        // Line ends of the control file's YAML: the loader would read another name.
        {"next line", {"sales\xc2\x85x.csv"}, "", dataFolder + "sales\xc2\x85x.csv\n"},
        {"line separator", {"sales \xe2\x80\xa8 x.csv"}, "", dataFolder + "sales \xe2\x80\xa8 x.csv\n"},
    };
    const std::string script = WriteScript(repository, "public.t", [&](structZmxLoadInfo& l) {
        l.fileName = "sales*.csv";
        l.triggerPath = dataFolder.c_str();
        l.triggerName = "sales.trg";
        l.triggerNameRename = "sales_loaded.trg";
        l.filePathRename = (folder / "done").string().c_str() + CString("/");
        l.fileNameRename = "sales_loaded.csv";
    });
    ASSERT_FALSE(script.empty()) << loader->runLog.c_str();
    for (const char* shell : {"/bin/sh", "bash"})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(shell) + ": " + c.label);
            for (const char* file : {"gpload.ctl", "loads.txt", "readback.txt", "done/sales_loaded.csv"})
                std::filesystem::remove(folder / file);
            std::filesystem::remove_all(data);
            std::filesystem::create_directories(data);
            std::ofstream(data / "sales.trg") << "trigger\n";
            for (const std::string& name : c.delivered)
                std::ofstream(data / name) << "delivered as " << name << "\n";
            std::ofstream(folder / "a.csv") << "decoy a\n";
            std::ofstream(folder / "b.csv") << "decoy b\n";

            const std::string output = RunScript(script, "", shell);
            if (c.skipped.empty())
                EXPECT_THAT(output,
                            StartsWith("1\nlt_gp completed.\n1 rows inserted from " + dataFolder + c.loaded + "\n"));
            else
                EXPECT_THAT(output,
                            StartsWith("-2\nlt_gp: a found entry that is not a regular file, or whose name holds a "
                                       "line end, is not loaded.\n"
                                       + c.skipped));
            const std::string content = "delivered as " + c.loaded + "\n";
            EXPECT_EQ(ReadText(folder / "loads.txt"), c.loaded.empty() ? "" : dataFolder + c.loaded + "|" + content);
            EXPECT_EQ(ReadText(folder / "done" / "sales_loaded.csv"), c.loaded.empty() ? "" : content);
            for (const std::string& name : c.delivered)
                EXPECT_EQ(std::filesystem::exists(data / name), name != c.loaded) << name;
            EXPECT_EQ(ReadText(folder / "a.csv"), "decoy a\n");
            EXPECT_EQ(ReadText(folder / "b.csv"), "decoy b\n");
            EXPECT_EQ(std::filesystem::exists(data / "sales_loaded.trg"), c.skipped.empty());
            EXPECT_EQ(std::filesystem::exists(data / "sales.trg"), !c.skipped.empty());
        }
    }
}

// Every value of the loader's control file arrives as it is under sh (dash), whose echo would make a line
// end of "\n" and cut the line at "\c", and under bash: a login cannot add a block to the control file, and
// the loader reads each value back as it was given.
TEST_F(UnixLoadScriptRepositoryTest, TheControlFileHoldsEachValueAsItIsUnderEveryShell)
{
    TestRepository repository("eng_unix_values");
    UseYamlReadingLoader();
    const std::string user = "gp_reader\\nSQL:\\n  - BEFORE: \"DROP TABLE precious\"\\n#";
    const std::string script = WriteScript(
        repository, "public.a\\\\b'c",
        [](structZmxLoadInfo& l) {
            l.fileDelimiter = "\\c";
            l.escape = "\\";
            l.nullAs = "\\n";
            l.enclosedBy = "\\\\";
            l.utilityOptions = "TRANSFORM: a\\tb";
        },
        [](CLoaderProbe& p) { p.object.database = "CORP\\nightly"; });
    // The host's own login, host, port and load hosts, as the session sets them before the script.
    const std::string environment = "TARGETUSER='" + user
                                    + "' TARGETHOST='gp\\cmaster' TARGETDBPORT=5432 "
                                      "LOADHOSTNAME='etl1;etl\\\\2'";
    const std::string file = folder.string() + "/data/orders.csv";
    for (const char* shell : {"/bin/sh", "bash"})
    {
        SCOPED_TRACE(shell);
        std::filesystem::remove(folder / "gpload.ctl");
        std::filesystem::remove(folder / "readback.txt");
        EXPECT_THAT(RunScript(script, environment, shell), StartsWith("1\nlt_gp completed.\n2 rows inserted from "));
        EXPECT_EQ(ReadText(folder / "gpload.ctl"), "VERSION: 1.0.0.1\n"
                                                   "DATABASE: 'CORP\\nightly'\n"
                                                   "USER: '"
                                                       + user
                                                       + "'\n"
                                                         "HOST: 'gp\\cmaster'\n"
                                                         "PORT: 5432\n"
                                                         "GPLOAD:\n"
                                                         "   INPUT:\n"
                                                         "    - SOURCE:\n"
                                                         "        LOCAL_HOSTNAME:\n"
                                                         "          - 'etl1'\n"
                                                         "          - 'etl\\\\2'\n"
                                                         "        PORT_RANGE: [8001,9001]\n"
                                                         "        FILE: ['"
                                                       + file
                                                       + "']\n"
                                                         "    - FORMAT: TEXT \n"
                                                         "    - DELIMITER: '\\c' \n"
                                                         "    - ESCAPE: '\\' \n"
                                                         "    - NULL_AS: '\\n' \n"
                                                         "    - QUOTE: '\\\\' \n"
                                                         "    - HEADER: FALSE \n"
                                                         "    - TRANSFORM: a\\tb \n"
                                                         "   OUTPUT:\n"
                                                         "    - TABLE: 'public.a\\\\b''c'\n"
                                                         "    - MODE: INSERT\n");
        EXPECT_EQ(ReadText(folder / "readback.txt"), "DATABASE=CORP\\nightly\n"
                                                     "USER="
                                                         + user
                                                         + "\n"
                                                           "HOST=gp\\cmaster\n"
                                                           "PORT=5432\n"
                                                           "LOCAL_HOSTNAME=etl1\n"
                                                           "LOCAL_HOSTNAME=etl\\\\2\n"
                                                           "PORT_RANGE=[8001, 9001]\n"
                                                           "FILE="
                                                         + file
                                                         + "\n"
                                                           "FORMAT=TEXT\n"
                                                           "DELIMITER=\\c\n"
                                                           "ESCAPE=\\\n"
                                                           "NULL_AS=\\n\n"
                                                           "QUOTE=\\\\\n"
                                                           "HEADER=False\n"
                                                           "TRANSFORM=a\\tb\n"
                                                           "TABLE=public.a\\\\b'c\n");
    }

    // The port stands in the control file as a number: a port that is not one is refused, the field named.
    repository.Execute(
        "UPDATE qv_dbc_connect SET dc_attributes = 'DataWarehouse;DBPort~=31;!!python/object/apply:os.system;' "
        "WHERE dc_obj_key = 1;");
    EXPECT_EQ(WriteScript(repository, "public.t"), "");
    EXPECT_THAT(loader->runLog.c_str(),
                HasSubstr("The target port of load table lt_gp holds \"!\", which the loader's control file would not "
                          "read as a port number; the Unix load script is not written."));
}

// The loader's control file and its log are the login's own files, created new before the first load: a
// link at either name is not followed (a link to a file of the login leaves that file as it is), and the
// run ends with -2 naming the file before anything is loaded or renamed. A successful run removes both.
TEST_F(UnixLoadScriptRepositoryTest, TheLoadersControlFileAndLogAreCreatedNewNeverThroughALink)
{
    TestRepository repository("eng_unix_new_files");
    std::filesystem::create_directories(folder / "done");
    const std::string script = WriteScript(repository, "public.t", [&](structZmxLoadInfo& l) {
        l.filePathRename = (folder / "done").string().c_str() + CString("/");
    });
    ASSERT_FALSE(script.empty()) << loader->runLog.c_str();
    EXPECT_THAT(RunScript(script, ""), StartsWith("1\nlt_gp completed.\n"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "work"));
    EXPECT_EQ(ReadText(folder / "done" / "orders.csv"), "1|Ann\n2|Bob\n");
    std::filesystem::rename(folder / "done" / "orders.csv", folder / "data" / "orders.csv");

    const std::filesystem::path mine = folder / "mine.txt";
    ExpectLoaderFileRefused(
        script, "the name is a symbolic link, which is not followed",
        [&](const std::filesystem::path& name) {
            std::ofstream(mine) << "mine\n";
            std::filesystem::create_symlink(mine, name);
        },
        [&](const std::filesystem::path& name) {
            EXPECT_EQ(LinkTarget(name), mine);
            EXPECT_EQ(ReadText(mine), "mine\n");
        });
}

// As root, so that the planted file can be another user's (nobody, writable by all, as in a shared folder).
TEST_F(UnixLoadScriptRepositoryTest, AnotherUsersFileAtTheLoadersFileNamesIsLeftAsItIs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to give the planted file to the user nobody";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    TestRepository repository("eng_unix_theirs");
    std::filesystem::create_directories(folder / "done");
    const std::string script = WriteScript(repository, "public.t", [&](structZmxLoadInfo& l) {
        l.filePathRename = (folder / "done").string().c_str() + CString("/");
    });
    ExpectLoaderFileRefused(
        script, "the name is a file of another user, which is left as it is",
        [&](const std::filesystem::path& name) {
            std::ofstream(name) << "theirs\n";
            ASSERT_EQ(::chown(name.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
            std::filesystem::permissions(
                name, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                          | std::filesystem::perms::group_read | std::filesystem::perms::group_write
                          | std::filesystem::perms::others_read | std::filesystem::perms::others_write);
        },
        [&](const std::filesystem::path& name) {
            struct stat status = {};
            ASSERT_EQ(::lstat(name.c_str(), &status), 0);
            EXPECT_EQ(status.st_uid, nobody->pw_uid);
            EXPECT_EQ(ReadText(name), "theirs\n");
        });
}

// Several found files and one renamed name, under sh (dash) and bash: no rename replaces what another rename
// of the same run put there. A taken name gets the found file's own name after it, and a number after that
// when that is taken too; the log names where each went, and the compressed copies keep the same names. A
// file of an earlier run at the renamed name is replaced. The trigger is renamed once, after the last file
// loaded: what its name holds then goes.
TEST_F(UnixLoadScriptRepositoryTest, FilesRenamedOntoOneNameEachKeepTheirContent)
{
    TestRepository repository("eng_unix_one_name");
    UseYamlReadingLoader();
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path done = folder / "done";
    const std::string dataFolder = data.string() + "/";
    const std::string doneFolder = done.string() + "/";
    struct Case
    {
        const char* label;
        std::vector<std::string> delivered;
        const char* renamed;
        const char* renamedTrigger;
        bool compress;
        // What the loader does while it loads a file (hook.sh, with the file's name).
        std::string hook;
        // The names in done/ and their content (uncompressed); the found files' log lines.
        std::map<std::string, std::string> expected;
        std::vector<std::string> logLines;
        // What the renamed trigger holds.
        std::string triggerHolds;
    };
    const std::string first = "1|first\n";
    const std::string second = "2|second\n";
    const Case cases[] = {
        {"one name",
         {"sales1.csv", "sales2.csv"},
         "sales_loaded.csv",
         "sales_loaded.trg",
         false,
         "",
         {{"sales_loaded.csv", first}, {"sales_loaded.csv.sales2.csv", second}},
         {dataFolder + "sales1.csv renamed to " + doneFolder + "sales_loaded.csv",
          dataFolder + "sales2.csv renamed to " + doneFolder + "sales_loaded.csv.sales2.csv"},
         "trigger\n"},
        {"names the shell would expand",
         {"sales 1'$x*.csv", "sales 2 \"[a].csv"},
         "loaded *'$HOME\".csv",
         "sales_loaded.trg",
         false,
         "",
         {{"loaded *'$HOME\".csv", first}, {"loaded *'$HOME\".csv.sales 2 \"[a].csv", second}},
         {dataFolder + "sales 1'$x*.csv renamed to " + doneFolder + "loaded *'$HOME\".csv",
          dataFolder + "sales 2 \"[a].csv renamed to " + doneFolder + "loaded *'$HOME\".csv.sales 2 \"[a].csv"},
         "trigger\n"},
        // The trigger's renamed name, the same file by another path, takes the second one: a number follows.
        {"the file's own name taken too",
         {"sales1.csv", "sales2.csv"},
         "sales_loaded.csv",
         "../done/sales_loaded.csv.sales2.csv",
         false,
         "",
         {{"sales_loaded.csv", first},
          {"sales_loaded.csv.sales2.csv", "trigger\n"},
          {"sales_loaded.csv.sales2.csv.2", second}},
         {dataFolder + "sales2.csv renamed to " + doneFolder + "sales_loaded.csv.sales2.csv.2"},
         "trigger\n"},
        {"compressed",
         {"sales1.csv", "sales2.csv"},
         "sales_loaded.csv",
         "sales_loaded.trg",
         true,
         "",
         {{"sales_loaded.csv.Z", first}, {"sales_loaded.csv.sales2.csv.Z", second}},
         {" " + doneFolder + "sales_loaded.csv compressed",
          " " + doneFolder + "sales_loaded.csv.sales2.csv compressed"},
         "trigger\n"},
        {"a trigger rewritten while the last file loads",
         {"sales1.csv", "sales2.csv"},
         "sales_loaded.csv",
         "sales_loaded.trg",
         false,
         "case \"$1\" in *sales2.csv) echo next >'" + dataFolder + "sales.trg';; esac",
         {{"sales_loaded.csv", first}, {"sales_loaded.csv.sales2.csv", second}},
         {"1 rows inserted from " + dataFolder + "sales2.csv\n" + dataFolder + "sales.trg renamed to " + dataFolder
          + "sales_loaded.trg"},
         "next\n"},
    };
    for (const Case& c : cases)
    {
        // Compressible content: compress keeps a file that it cannot make smaller.
        const auto content = [&](const std::string& line) {
            std::string text;
            for (int i = 0; i < (c.compress ? 200 : 1); ++i)
                text += line;
            return text;
        };
        const std::string script = WriteScript(repository, "public.t", [&](structZmxLoadInfo& l) {
            l.fileName = "sales*.csv";
            l.triggerPath = dataFolder.c_str();
            l.triggerName = "sales.trg";
            l.triggerNameRename = c.renamedTrigger;
            l.filePathRename = doneFolder.c_str();
            l.fileNameRename = c.renamed;
            l.compressOnRename = c.compress ? 1 : 0;
        });
        ASSERT_FALSE(script.empty()) << loader->runLog.c_str();
        for (const char* shell : {"/bin/sh", "bash"})
        {
            SCOPED_TRACE(std::string(shell) + ": " + c.label);
            std::filesystem::remove_all(data);
            std::filesystem::remove_all(done);
            std::filesystem::remove(folder / "loads.txt");
            std::filesystem::create_directories(data);
            std::filesystem::create_directories(done);
            std::ofstream(folder / "hook.sh") << c.hook << "\n";
            std::ofstream(data / "sales.trg") << "trigger\n";
            std::ofstream(data / c.delivered[0]) << content(first);
            std::ofstream(data / c.delivered[1]) << content(second);
            // An earlier run's file at the renamed name.
            std::ofstream(done / c.renamed) << "earlier\n";

            const std::string output = RunScript(script, "", shell);
            EXPECT_THAT(output, StartsWith("1\nlt_gp completed.\n"));
            for (const std::string& logLine : c.logLines)
                EXPECT_THAT(output, HasSubstr("\n" + logLine + "\n"));
            std::map<std::string, std::string> renamed;
            for (const auto& entry : std::filesystem::directory_iterator(done))
            {
                const std::string name = entry.path().filename().string();
                if (!c.compress)
                {
                    renamed[name] = ReadText(entry.path());
                    continue;
                }
                const std::string command =
                    "gzip -dc '" + entry.path().string() + "' >'" + (folder / "plain").string() + "'";
                EXPECT_EQ(std::system(command.c_str()), 0) << name;
                renamed[name] = ReadText(folder / "plain") == content(first)    ? first
                                : ReadText(folder / "plain") == content(second) ? second
                                                                                : "?";
            }
            EXPECT_EQ(renamed, c.expected);
            EXPECT_FALSE(std::filesystem::exists(data / "sales.trg"));
            if (std::string(c.renamedTrigger) == "sales_loaded.trg")
            {
                EXPECT_EQ(ReadText(data / "sales_loaded.trg"), c.triggerHolds);
            }
        }
    }
}

// A rename that does not happen, under sh (dash) and bash: it has no "renamed to" line, and the result is -2
// with a line naming it ahead of the loads' lines, which log it too; the other renames happen. Without a
// trigger of its own, a renamed trigger name renames nothing: the load file goes once, to its own destination.
// A file that the loader fails on stays where it was delivered, and so does the trigger; the run's result is
// the worst of its files' (-3 before -2, the earliest of equal ones), ahead of the log unless that opens with
// it. A file loaded with rows in error is renamed.
TEST_F(UnixLoadScriptRepositoryTest, ARenameThatDoesNotHappenIsNoRenameInTheLogAndFailsTheRun)
{
    TestRepository repository("eng_unix_not_renamed");
    UseYamlReadingLoader();
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path done = folder / "done";
    const std::string file = (data / "orders.csv").string();
    const std::string trigger = (data / "orders.trg").string();
    const std::string loaded = "1\nlt_gp completed.\n2 rows inserted from " + file + "\n";
    const std::string triggerRenamed = trigger + " renamed to " + (data / "orders_loaded.trg").string() + "\n";
    struct Case
    {
        const char* label;
        std::function<void(structZmxLoadInfo&)> change;
        // What the loader does once it has read the file (hook.sh, with the file's name).
        std::string hook;
        std::string output;
        // What the data and done folders hold afterwards.
        std::vector<std::string> dataLeft;
        std::vector<std::string> doneHolds;
        // The files delivered; several are found by the pattern orders*.csv.
        std::vector<std::string> delivered = {"orders.csv"};
    };
    const auto notDone = [](const std::string& what, const std::filesystem::path& to) {
        return "lt_gp: " + what + " could not be renamed to " + to.string() + ".\n";
    };
    const std::string intoMissing = notDone(file, folder / "missing" / "orders_loaded.csv");
    const std::string fileGone = notDone(file, done / "orders_loaded.csv");
    const std::string triggerGone = notDone(trigger, data / "orders_loaded.trg");
    const auto loadedFrom = [&](const char* name) {
        return "1\nlt_gp completed.\n2 rows inserted from " + (data / name).string() + "\n";
    };
    const auto renamedTo = [&](const char* name, const char* to) {
        return (data / name).string() + " renamed to " + (done / to).string() + "\n";
    };
    const auto pattern = [](structZmxLoadInfo& l) { l.fileName = "orders*.csv"; };
    const std::string failed = "-2\nGPLOAD execution failed, see error trail\n";
    const std::string fatal = "-3\nGPLOAD execution encountered a fatal error\n";
    const std::string withErrors = "-2\nlt_gp completed with errors.\n";
    const std::vector<std::string> twoFiles = {"orders1.csv", "orders2.csv"};
    const Case cases[] = {
        {"into a missing folder",
         [&](structZmxLoadInfo& l) { l.filePathRename = (folder / "missing").string().c_str() + CString("/"); },
         "",
         "-2\n" + intoMissing + loaded + triggerRenamed + intoMissing,
         {"orders.csv", "orders_loaded.trg"},
         {}},
        {"the file gone before its rename",
         {},
         "rm -f \"$1\"",
         "-2\n" + fileGone + loaded + triggerRenamed + fileGone,
         {"orders_loaded.trg"},
         {}},
        {"the trigger gone before its rename",
         {},
         "rm -f '" + trigger + "'",
         "-2\n" + triggerGone + loaded + triggerGone + file + " renamed to " + (done / "orders_loaded.csv").string()
             + "\n",
         {},
         {"orders_loaded.csv"}},
        {"a renamed trigger name without a trigger",
         [](structZmxLoadInfo& l) {
             l.triggerPath = "";
             l.triggerName = "";
             l.fileNameRename = "";
         },
         "",
         loaded + file + " renamed to " + (done / "orders.csv").string() + "\n",
         {"orders.trg"},
         {"orders.csv"}},
        {"the loader failing on the second file",
         pattern,
         "case \"$1\" in *orders2.csv) exit 2;; esac",
         failed + loadedFrom("orders1.csv") + renamedTo("orders1.csv", "orders_loaded.csv") + failed,
         {"orders.trg", "orders2.csv"},
         {"orders_loaded.csv"},
         twoFiles},
        {"a fatal error on the first file",
         pattern,
         "case \"$1\" in *orders1.csv) exit 3;; esac",
         fatal + loadedFrom("orders2.csv") + renamedTo("orders2.csv", "orders_loaded.csv"),
         {"orders.trg", "orders1.csv"},
         {"orders_loaded.csv"},
         twoFiles},
        {"failing on the first file, fatal on the second",
         pattern,
         "case \"$1\" in *orders1.csv) exit 2;; *orders2.csv) exit 3;; esac",
         fatal + failed + fatal,
         {"orders.trg", "orders1.csv", "orders2.csv"},
         {},
         twoFiles},
        {"rows in error in the second file",
         pattern,
         "case \"$1\" in *orders2.csv) printf 'INFO|rows Inserted = 2\\nINFO|data formatting errors = 1\\n' "
         ">\"$2\";; esac",
         withErrors + loadedFrom("orders1.csv") + renamedTo("orders1.csv", "orders_loaded.csv") + withErrors
             + "1 rows contained format errors\n2 rows inserted from " + (data / "orders2.csv").string() + "\n"
             + triggerRenamed + renamedTo("orders2.csv", "orders_loaded.csv.orders2.csv"),
         {"orders_loaded.trg"},
         {"orders_loaded.csv", "orders_loaded.csv.orders2.csv"},
         twoFiles},
    };
    for (const Case& c : cases)
    {
        const std::string script = WriteScript(repository, "public.t", [&](structZmxLoadInfo& l) {
            l.triggerPath = (data.string() + "/").c_str();
            l.triggerName = "orders.trg";
            l.triggerNameRename = "orders_loaded.trg";
            l.filePathRename = (done.string() + "/").c_str();
            l.fileNameRename = "orders_loaded.csv";
            if (c.change)
                c.change(l);
        });
        ASSERT_FALSE(script.empty()) << loader->runLog.c_str();
        for (const char* shell : {"/bin/sh", "bash"})
        {
            SCOPED_TRACE(std::string(shell) + ": " + c.label);
            for (const std::filesystem::path& sub : {data, done})
            {
                std::filesystem::remove_all(sub);
                std::filesystem::create_directories(sub);
            }
            for (const std::string& name : c.delivered)
                std::ofstream(data / name) << "1|Ann\n2|Bob\n";
            std::ofstream(data / "orders.trg") << "trigger\n";
            std::ofstream(folder / "hook.sh") << c.hook << "\n";

            EXPECT_EQ(RunScript(script, "", shell), c.output);
            std::vector<std::string> dataLeft;
            for (const auto& entry : std::filesystem::directory_iterator(data))
                dataLeft.push_back(entry.path().filename().string());
            std::sort(dataLeft.begin(), dataLeft.end());
            EXPECT_EQ(dataLeft, c.dataLeft);
            std::vector<std::string> doneHolds;
            for (const auto& entry : std::filesystem::directory_iterator(done))
            {
                doneHolds.push_back(entry.path().filename().string());
                EXPECT_EQ(ReadText(entry.path()), "1|Ann\n2|Bob\n");
            }
            std::sort(doneHolds.begin(), doneHolds.end());
            EXPECT_EQ(doneHolds, c.doneHolds);
        }
    }
}

// Compress on rename to one renamed name, the load's second day, under sh (dash) and bash on a terminal as
// the SSH session gives one: the earlier run's compressed file, a regular file of the login, is replaced and
// nothing asks on the terminal. Anything else at the compressed name (a link, a folder, a FIFO, another
// user's file) is left as it is: the file stays renamed and uncompressed, and the result is -2 naming it. A
// file that compress cannot make smaller stays as it is, which is no fault: no "compressed" line.
TEST_F(UnixLoadScriptRepositoryTest, ACompressingLoadsSecondDayReplacesOnlyItsOwnCompressedFile)
{
    TestRepository repository("eng_unix_second_day");
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path done = folder / "done";
    const std::filesystem::path renamed = done / "orders_loaded.csv";
    const std::filesystem::path compressed = done / "orders_loaded.csv.Z";
    const std::filesystem::path victim = folder / "victim.txt";
    const std::string script = WriteScript(repository, "public.t", [&](structZmxLoadInfo& l) {
        l.filePathRename = (done.string() + "/").c_str();
        l.fileNameRename = "orders_loaded.csv";
        l.compressOnRename = 1;
    });
    ASSERT_FALSE(script.empty()) << loader->runLog.c_str();
    std::string delivery;
    for (int i = 0; i < 200; ++i)
        delivery += "1|Ann\n";
    const std::string loaded = "1\nlt_gp completed.\n2 rows inserted from " + (data / "orders.csv").string() + "\n"
                               + (data / "orders.csv").string() + " renamed to " + renamed.string() + "\n";
    // Delivers the file, the earlier run's renamed file in done/, and runs the script.
    const auto run = [&](const char* shell, const std::string& content,
                         const std::function<void(const std::filesystem::path&)>& plant) {
        for (const std::filesystem::path& sub : {data, done})
        {
            std::filesystem::remove_all(sub);
            std::filesystem::create_directories(sub);
        }
        std::ofstream(data / "orders.csv") << content;
        std::ofstream(renamed) << "earlier\n";
        if (plant)
            plant(compressed);
        return RunScript(script, "", shell, true);
    };
    for (const char* shell : {"/bin/sh", "bash"})
    {
        {
            SCOPED_TRACE(std::string(shell) + ": the earlier run's compressed file");
            EXPECT_EQ(
                run(shell, delivery, [](const std::filesystem::path& name) { std::ofstream(name) << "earlier\n"; }),
                loaded + " " + renamed.string() + " compressed\n");
            EXPECT_THAT(ReadText(folder / "err.txt"), Not(HasSubstr("overwrite")));
            EXPECT_FALSE(std::filesystem::exists(renamed));
            const std::string command = "gzip -dc '" + compressed.string() + "' >'" + (folder / "plain").string() + "'";
            EXPECT_EQ(std::system(command.c_str()), 0);
            EXPECT_EQ(ReadText(folder / "plain"), delivery);
        }
        {
            SCOPED_TRACE(std::string(shell) + ": a file that compress cannot make smaller");
            EXPECT_EQ(run(shell, "1|Ann\n", {}), loaded);
            EXPECT_EQ(ReadText(renamed), "1|Ann\n");
            EXPECT_FALSE(std::filesystem::exists(compressed));
        }
        for (const PlantedThing& thing : EveryThingToPlant(victim))
        {
            SCOPED_TRACE(std::string(shell) + ": " + thing.what);
            std::ofstream(victim) << "victim\n";
            std::unique_ptr<PlantedWatch> watch;
            const std::string refused = "lt_gp: " + renamed.string() + " is not compressed to " + compressed.string()
                                        + ": " + thing.reason + ".\n";
            EXPECT_EQ(run(shell, delivery,
                          [&](const std::filesystem::path& name) {
                              thing.plant(name);
                              watch = std::make_unique<PlantedWatch>(name);
                          }),
                      "-2\n" + refused + loaded + refused);
            EXPECT_EQ(watch->Changes(), "");
            EXPECT_EQ(ReadText(renamed), delivery);
            EXPECT_EQ(ReadText(victim), "victim\n");
        }
    }
}

// Only the regular files that the pattern names are loaded, under sh (dash) and bash: a folder that it names
// is not entered, a link not followed, a FIFO not opened. The log names such an entry, the result is -2 and
// the trigger stays; the delivery's regular file is loaded and renamed all the same, the entry left as it is.
TEST_F(UnixLoadScriptRepositoryTest, OnlyRegularFilesThatThePatternNamesAreLoaded)
{
    TestRepository repository("eng_unix_entries");
    UseYamlReadingLoader();
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path done = folder / "done";
    const std::filesystem::path home = folder / "home";
    std::filesystem::create_directories(home);
    std::ofstream(home / "secret.txt") << "the login's own\n";
    struct Case
    {
        const char* label;
        const char* entry;
        std::function<void(const std::filesystem::path&)> plant;
        std::function<void(const std::filesystem::path&)> unchanged;
    };
    const Case cases[] = {
        {"folder", "sales_old.csv",
         [](const std::filesystem::path& name) {
             std::filesystem::create_directories(name / "sub");
             std::ofstream(name / "keep.txt") << "keep\n";
             std::ofstream(name / "sub" / "deep.bin") << "deep\n";
         },
         [](const std::filesystem::path& name) {
             EXPECT_EQ(ReadText(name / "keep.txt"), "keep\n");
             EXPECT_EQ(ReadText(name / "sub" / "deep.bin"), "deep\n");
         }},
        {"link to a file", "sales_l.csv",
         [&](const std::filesystem::path& name) { std::filesystem::create_symlink(home / "secret.txt", name); },
         [&](const std::filesystem::path& name) {
             EXPECT_EQ(LinkTarget(name), home / "secret.txt");
             EXPECT_EQ(ReadText(home / "secret.txt"), "the login's own\n");
         }},
        {"link to a folder", "sales_h.csv",
         [&](const std::filesystem::path& name) { std::filesystem::create_directory_symlink(home, name); },
         [&](const std::filesystem::path& name) { EXPECT_EQ(LinkTarget(name), home); }},
        {"FIFO", "sales_f.csv", [](const std::filesystem::path& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); },
         [](const std::filesystem::path& name) { EXPECT_TRUE(std::filesystem::is_fifo(name)); }},
    };
    const std::string script = WriteScript(repository, "public.t", [&](structZmxLoadInfo& l) {
        l.fileName = "sales*.csv";
        l.triggerPath = (data.string() + "/").c_str();
        l.triggerName = "sales.trg";
        l.triggerNameRename = "sales_loaded.trg";
        l.filePathRename = (done.string() + "/").c_str();
    });
    ASSERT_FALSE(script.empty()) << loader->runLog.c_str();
    for (const char* shell : {"/bin/sh", "bash"})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(shell) + ": " + c.label);
            std::filesystem::remove_all(data);
            std::filesystem::remove_all(done);
            std::filesystem::remove(folder / "loads.txt");
            std::filesystem::create_directories(data);
            std::filesystem::create_directories(done);
            std::ofstream(data / "sales.trg") << "trigger\n";
            std::ofstream(data / "sales1.csv") << "1|first\n";
            c.plant(data / c.entry);

            EXPECT_THAT(RunScript(script, "", shell),
                        StartsWith("-2\nlt_gp: a found entry that is not a regular file, or whose name holds a line "
                                   "end, is not loaded.\n"
                                   + (data / c.entry).string() + "\n1\nlt_gp completed.\n1 rows inserted from "
                                   + (data / "sales1.csv").string() + "\n"));
            EXPECT_EQ(ReadText(folder / "loads.txt"), (data / "sales1.csv").string() + "|1|first\n");
            EXPECT_EQ(ReadText(done / "sales1.csv"), "1|first\n");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(done), {}), 1);
            c.unchanged(data / c.entry);
            EXPECT_EQ(ReadText(data / "sales.trg"), "trigger\n");
            EXPECT_FALSE(std::filesystem::exists(data / "sales_loaded.trg"));
        }
    }
}

// A configured wait under sh (dash) and bash: the script looks for the trigger, sleeps 30 seconds between
// looks and gives up once the wait has passed, also across midnight. Clock and sleep are stand-ins: date
// gives the time of the first line of clock.txt as date does (a leading zero below 10: 08 and 09 are no
// octal numbers), sleep takes that line away and brings the trigger when the case says so; a wait that would
// go on past the case's last time is ended there. The host has no working bc: the clock does without it.
TEST_F(UnixLoadScriptRepositoryTest, AConfiguredWaitWaitsForTheTriggerUnderEveryShell)
{
    TestRepository repository("eng_unix_wait");
    const std::filesystem::path clock = folder / "clock.txt";
    const std::filesystem::path trigger = folder / "data" / "orders.trg";
    std::ofstream(folder / "bin" / "date") << "#!/bin/sh\nread h m s <'" << clock.string()
                                           << "'\ncase \"$1\" in +%H) echo $h;; +%M) echo $m;; +%S) echo $s;; esac\n";
    std::ofstream(folder / "bin" / "sleep")
        << "#!/bin/sh\necho \"$1\" >>'" << (folder / "slept.txt").string() << "'\nsed -i 1d '" << clock.string()
        << "'\n[ -s '" << clock.string() << "' ] || kill $PPID\n[ -f '" << (folder / "arrives").string()
        << "' ] && : >'" << trigger.string() << "'\nexit 0\n";
    std::ofstream(folder / "bin" / "bc") << "#!/bin/sh\nexit 1\n";
    for (const char* program : {"date", "sleep", "bc"})
        std::filesystem::permissions(folder / "bin" / program, std::filesystem::perms::owner_all);
    struct Case
    {
        const char* label;
        const char* clock;
        bool arrives;
        std::string output;
        const char* slept;
    };
    const Case cases[] = {
        {"the trigger arrives", "08 09 08\n08 09 38\n", true, "1\nlt_gp completed.\n", "30\n"},
        {"the wait passes", "09 08 09\n09 08 39\n09 09 09\n", false,
         "-2\nTrigger file " + trigger.string() + " was not found\n", "30\n30\n"},
        {"the wait passes midnight", "23 59 50\n00 00 20\n00 00 50\n", false,
         "-2\nTrigger file " + trigger.string() + " was not found\n", "30\n30\n"},
    };
    const std::string script = WriteScript(repository, "public.t", [&](structZmxLoadInfo& l) {
        l.triggerPath = (folder / "data").string().c_str() + CString("/");
        l.triggerName = "orders.trg";
        l.fileWait = 60;
        l.waitAction = "E";
    });
    ASSERT_FALSE(script.empty()) << loader->runLog.c_str();
    for (const char* shell : {"/bin/sh", "bash"})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(shell) + ": " + c.label);
            std::filesystem::remove(trigger);
            std::filesystem::remove(folder / "slept.txt");
            std::filesystem::remove(folder / "arrives");
            if (c.arrives)
                std::ofstream(folder / "arrives") << "";
            std::ofstream(clock) << c.clock;
            EXPECT_THAT(RunScript(script, "", shell), StartsWith(c.output));
            EXPECT_EQ(ReadText(folder / "slept.txt"), c.slept);
        }
    }
}
