// Black-box runs of yvd for a Greenplum export: psql reads a table of the test cluster, either on this
// machine or on a Unix host (this machine again, through a throw-away sshd on 127.0.0.1).
#include "YvdProcess.h"

#include "tests/fixtures/repository/TestRepository.h"
#include "tests/support/LoopbackSshd.h"
#include "tests/support/PlantedNames.h"
#include "tests/support/ProcessesHolding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
// A psql that answers with text and success, and writes no file.
constexpr const char* SilentPsql = "#!/bin/sh\necho 'garbage from a psql that is none'\nexit 0\n";

class GreenplumExportRunRepositoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RequireTestServers();
        folder = TestOutputFolder("gp-export-");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "work");
        table = "gp_orders_" + std::to_string(::getpid());
        Psql("DROP TABLE IF EXISTS " + table + "; CREATE TABLE " + table + " (id int, name text); INSERT INTO " + table
             + " VALUES (1, 'a'), (2, 'b');");
    }
    void TearDown() override
    {
        Psql("DROP TABLE IF EXISTS " + table);
        if (!savedPath.empty())
            ::setenv("PATH", savedPath.c_str(), 1);
    }

    void Psql(const std::string& sql) const
    {
        const std::filesystem::path script = folder / "table.sql";
        std::ofstream(script) << sql;
        EXPECT_EQ(std::system(("psql -q -d postgres -f '" + script.string() + "' >/dev/null").c_str()), 0) << sql;
    }

    // The Greenplum connection 1200 with the password-checked login, the table as an object on it, and the
    // export exp_gp of that table into gp_<sequence>.dat, whose scripts run on the host connection 1100 (the
    // loopback sshd) or, without one, on this machine.
    void AddExport(TestRepository& repository, const LoopbackSshd* sshd)
    {
        const std::string work = Work();
        std::string sql =
            "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_odbc_source, dc_database_id, "
            "dc_extract_userid, dc_extract_pwd, dc_work_dir, dc_attributes, dc_db_type_ind) VALUES (1200, 'Gp', 'O', "
            "'ODBC', 'yvd_pg', 'postgres', '"
            + std::string(std::getenv("YVD_TEST_PASSWORD_USER")) + "', '" + std::getenv("YVD_TEST_PASSWORD") + "', '"
            + work
            + "', 'DBServer~=9;127.0.0.1;OdbcDsnArch~=2;64;', 7);"
              "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name, dt_database) VALUES "
              "(1200, 1200, 'gp', 'postgres');"
              "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
              "(1201, '"
            + table
            + "', 8, 1200), (1202, 'exp_gp', 13, NULL);"
              "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, lt_connect_key) VALUES "
              "(1201, '"
            + table
            + "', 'gpord', 'N', 1200);"
              "INSERT INTO qv_export_tab (et_obj_key, et_table_name, et_short_name, et_type, et_connect_key, "
              "et_file_name, et_file_path, et_file_delimiter) VALUES (1202, 'exp_gp', 'expgp', 'F', "
            + (sshd ? "1100" : "1200") + ", 'gp_$SEQUENCE$.dat', '" + work
            + "', '|');"
              "INSERT INTO qv_export_col (ec_obj_key, ec_col_key, ec_col_name, ec_src_table, ec_order) VALUES "
              "(1202, 1, 'id', '"
            + table + "', 1);";
        if (sshd)
        {
            const std::string command = "ssh -F " + sshd->dir + "/ssh_config -p " + std::to_string(sshd->port) + " "
                                        + sshd->user + "@127.0.0.1";
            sql += "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_work_dir, "
                   "dc_command_prompt, dc_telnet_attributes) VALUES (1100, 'LoopHost', 'U', 'SSH', '"
                   + work + "', '" + (::geteuid() == 0 ? "#" : "$") + "', 'ssh;SSHPATH~=" + command + ";');";
        }
        repository.Execute(sql);
    }

    YvdOutput Export(const TestRepository& repository, int sequence, const std::string& run)
    {
        return RunYvd(RunArguments(repository.DataSource(), "exp_gp", "Export", sequence), folder / run);
    }

    // A folder of programs that come before everything else on this machine's PATH.
    std::filesystem::path LocalPrograms()
    {
        const std::filesystem::path bin = folder / "bin";
        std::filesystem::create_directories(bin);
        savedPath = std::getenv("PATH");
        ::setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);
        return bin;
    }

    std::string Work() const { return (folder / "work").string() + "/"; }
    std::string DataFile(int sequence) const { return Work() + "gp_" + std::to_string(sequence) + ".dat"; }

    std::filesystem::path folder;
    std::string table;
    std::string savedPath;
};

void WriteProgram(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path) << text;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}
} // namespace

// A scheduler runs many objects at once: exports on one host must not share a file there.
TEST_F(GreenplumExportRunRepositoryTest, ExportsOnOneHostAtOnceAllSucceed)
{
    LoopbackSshd sshd;
    TestRepository repository("run_gp_parallel");
    AddExport(repository, &sshd);

    constexpr int Runs = 6;
    std::vector<YvdOutput> outputs(Runs);
    std::vector<std::thread> runs;
    for (int i = 0; i < Runs; ++i)
        runs.emplace_back([&, i] { outputs[i] = Export(repository, i + 1, "run" + std::to_string(i + 1)); });
    for (std::thread& run : runs)
        run.join();

    for (int i = 0; i < Runs; ++i)
    {
        SCOPED_TRACE("sequence " + std::to_string(i + 1));
        EXPECT_EQ(outputs[i].exitCode, 0);
        EXPECT_THAT(outputs[i].out, StartsWith("1\r\nExport completed successfully.\r\n")) << outputs[i].out;
        EXPECT_EQ(ReadWholeFile(DataFile(i + 1)), "1|a\n2|b\n");
    }
    // The runs' scripts are gone from the host.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "work"))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("script"))) << entry.path();
}

// In a host work folder that every user may write (with the sticky bit, as /tmp has), what stands at the name
// of a file that the export writes there ends the run -2 with the host's refusal naming the file, under
// either interactive shell of the host: what stood there is left as it is and psql never runs. An ordinary
// export under that shell succeeds, its data file private. One run per shell and case.
struct PlantedExportFileCase
{
    // Empty: nothing planted, the export succeeds.
    const char* extension;
    PlantedName::Kind kind;
};

void PrintTo(const PlantedExportFileCase& c, std::ostream* os)
{
    *os << (*c.extension == '\0' ? "ordinary" : c.extension);
}

const PlantedExportFileCase PlantedExportFileCases[] = {
    {"", PlantedName::Kind::LinkOfTheLogin},        {".ctl", PlantedName::Kind::LinkOfTheLogin},
    {".bat", PlantedName::Kind::FileOfAnotherUser}, {".aud", PlantedName::Kind::FileOfAnotherUser},
    {".err", PlantedName::Kind::LinkOfTheLogin},    {".dat", PlantedName::Kind::LinkOfTheLogin},
    {".dat", PlantedName::Kind::FileOfAnotherUser},
};

class GreenplumExportPlantedRepositoryTest
    : public GreenplumExportRunRepositoryTest,
      public ::testing::WithParamInterface<std::tuple<LoopbackSshd::Shell, PlantedExportFileCase>>
{
};

TEST_P(GreenplumExportPlantedRepositoryTest, WhatStandsAtTheNameOfAFileOfTheExportOnTheHostFailsTheRun)
{
    const auto& [shell, c] = GetParam();
    if (PlantedName::NeedsRoot(c.kind) && ::geteuid() != 0)
        GTEST_SKIP() << "needs root: " << PlantedName::Describe(c.kind);
    LoopbackSshd sshd;
    TestRepository repository("run_gp_planted");
    AddExport(repository, &sshd);
    std::filesystem::permissions(folder / "work", std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const std::string shellName = shell == LoopbackSshd::Shell::Dash ? "dash" : "bash";
    sshd.UseRemoteShell(shell);
    constexpr int Sequence = 10;
    if (*c.extension == '\0')
    {
        const YvdOutput ordinary = Export(repository, Sequence, "ordinary");
        EXPECT_THAT(ordinary.out, StartsWith("1\r\nExport completed successfully.\r\n")) << shellName << ordinary.out;
        EXPECT_EQ(ReadWholeFile(DataFile(Sequence)), "1|a\n2|b\n") << shellName;
        EXPECT_EQ(std::filesystem::status(DataFile(Sequence)).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << shellName;
        return;
    }
    // The data file is named by the export's record, the others by the table and the sequence.
    const std::string stem = Work() + "zmx_exp_gp" + std::to_string(Sequence);
    const std::string name = std::string(c.extension) == ".dat" ? DataFile(Sequence) : stem + c.extension;
    SCOPED_TRACE(shellName + ": " + PlantedName::Describe(c.kind) + " at " + name);
    PlantedName planted(c.kind, name, folder);
    const YvdOutput run = Export(repository, Sequence, "planted");
    EXPECT_THAT(run.out, StartsWith("-2\r\nThe file " + name
                                    + " on the host cannot be created new: " + PlantedName::Refusal(c.kind) + ".\r\n"));
    planted.ExpectUntouched();
    // Nothing that the session made before the refusal stays.
    for (const std::string& made : {stem + ".ctl", stem + ".bat", stem + ".aud", stem + ".err", DataFile(Sequence)})
    {
        if (made != name)
        {
            EXPECT_FALSE(std::filesystem::exists(made)) << made;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shells, GreenplumExportPlantedRepositoryTest,
                         ::testing::Combine(::testing::Values(LoopbackSshd::Shell::Dash, LoopbackSshd::Shell::Bash),
                                            ::testing::ValuesIn(PlantedExportFileCases)),
                         [](const ::testing::TestParamInfo<GreenplumExportPlantedRepositoryTest::ParamType>& info) {
                             const PlantedExportFileCase& c = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param) == LoopbackSshd::Shell::Dash ? "dash" : "bash")
                                    + "_"
                                    + (*c.extension == '\0' ? std::string("ordinary") : std::string(c.extension + 1))
                                    + "_" + std::to_string(info.index);
                         });

// A host work folder that every user may write without the sticky bit: another user could replace any file of
// the export there once made. The run ends -2 naming the folder before anything is made or runs, and a data file
// that an earlier export left there stays as it is.
TEST_F(GreenplumExportRunRepositoryTest, AnExportInAHostFolderThatOthersCanWriteFailsTheRun)
{
    LoopbackSshd sshd;
    TestRepository repository("run_gp_open_folder");
    AddExport(repository, &sshd);
    std::filesystem::permissions(folder / "work", std::filesystem::perms::all);
    std::ofstream(DataFile(7)) << "an earlier export\n";
    const YvdOutput run = Export(repository, 7, "open");
    EXPECT_THAT(run.out, StartsWith("-2\r\nThe folder " + (folder / "work").string()
                                    + " on the host is not safe for the run's files: " + (folder / "work").string()
                                    + " can be written by its group or by others and has no sticky bit.\r\n"))
        << run.out;
    EXPECT_EQ(ReadWholeFile(DataFile(7)), "an earlier export\n");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "work"))
        names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, ::testing::ElementsAre("gp_7.dat"));
}

// psql's exit code 0 alone is no export: the data file must be there afterwards.
TEST_F(GreenplumExportRunRepositoryTest, AnExportThatLeavesNoDataFileFails)
{
    TestRepository repository("run_gp_nofile");
    AddExport(repository, nullptr);
    WriteProgram(LocalPrograms() / "psql", SilentPsql);

    const YvdOutput run = Export(repository, 3, "local");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("-2\r\nExport Failed. The export utility ended without writing its output file"))
        << run.out;
    EXPECT_THAT(run.out, HasSubstr("the file " + DataFile(3) + " does not exist."));
    EXPECT_FALSE(std::filesystem::exists(DataFile(3)));
}

TEST_F(GreenplumExportRunRepositoryTest, AnExportOnTheHostThatLeavesNoDataFileFails)
{
    LoopbackSshd sshd;
    TestRepository repository("run_gp_hostnofile");
    AddExport(repository, &sshd);
    const std::filesystem::path hostPrograms = folder / "host-bin";
    std::filesystem::create_directories(hostPrograms);
    WriteProgram(hostPrograms / "psql", SilentPsql);
    sshd.PrependRemotePath(hostPrograms.string());

    const YvdOutput run = Export(repository, 4, "host");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("-2\r\nExport Failed. The export utility ended without writing its output file"))
        << run.out;
    EXPECT_THAT(run.out, HasSubstr("the file " + DataFile(4) + " does not exist."));
    EXPECT_FALSE(std::filesystem::exists(DataFile(4)));
}

// A link planted at the audit or error file's name is refused, and the refusal fails the export.
TEST_F(GreenplumExportRunRepositoryTest, ALinkAtTheAuditOrErrorFileFailsTheExport)
{
    TestRepository repository("run_gp_auditlink");
    AddExport(repository, nullptr);
    const std::string victim = (folder / "victim").string();
    int sequence = 5;
    for (const char* extension : {".aud", ".err"})
    {
        SCOPED_TRACE(extension);
        std::ofstream(victim) << "keep me";
        const std::string planted = Work() + "zmx_exp_gp" + std::to_string(sequence) + extension;
        std::filesystem::create_symlink(victim, planted);

        const YvdOutput run = Export(repository, sequence, "link" + std::to_string(sequence));
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.out, StartsWith("-2\r\n")) << run.out;
        EXPECT_THAT(run.out, HasSubstr(planted + "\" has failed. Error: the name is a symbolic link")) << run.out;
        EXPECT_EQ(ReadWholeFile(victim), "keep me");
        ++sequence;
    }
}

// A scheduler stops an export while psql waits on the host for a table that the test holds locked: the export's
// processes on the host end with the run (psql too, which would else write the data file once the lock goes),
// and its temporary files there go, under either interactive shell of the host. One run per shell.
class GreenplumExportStopRepositoryTest : public GreenplumExportRunRepositoryTest,
                                          public ::testing::WithParamInterface<LoopbackSshd::Shell>
{
};

TEST_P(GreenplumExportStopRepositoryTest, AStoppedExportEndsItsPsqlOnTheHostAndRemovesItsTemporaryFiles)
{
    LoopbackSshd sshd;
    sshd.UseRemoteShell(GetParam());
    TestRepository repository("run_gp_stop");
    AddExport(repository, &sshd);
    // The lock is held by a psql of the test until the end of this scope, before the table is dropped.
    const std::string locked = (folder / "locked").string();
    std::unique_ptr<FILE, void (*)(FILE*)> holder(::popen("psql -q -d postgres >/dev/null", "w"), [](FILE* file) {
        std::fputs("COMMIT;\n", file);
        ::pclose(file);
    });
    ASSERT_NE(holder, nullptr);
    std::fputs(("BEGIN;\nLOCK TABLE " + table + " IN ACCESS EXCLUSIVE MODE;\n\\! touch '" + locked + "'\n").c_str(),
               holder.get());
    std::fflush(holder.get());
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(locked); }));
    constexpr int Sequence = 12;
    const std::string stem = Work() + "zmx_exp_gp" + std::to_string(Sequence);
    const pid_t yvd = StartYvd(YvdArgv(RunArguments(repository.DataSource(), "exp_gp", "Export", Sequence)),
                               TestEnvironment(), folder / "stopped");
    ASSERT_NE(yvd, 0);
    std::vector<std::string> psql;
    const bool started = WaitUntil([&] {
        psql = ProcessesHolding(stem + ".ctl");
        return !psql.empty();
    });
    const pid_t group = started ? ProcessGroupOf(std::stoi(psql.front())) : 0;
    ::kill(yvd, SIGTERM);
    const YvdOutput run = FinishYvd(yvd, folder / "stopped", ConditionWaitLimit());
    ASSERT_TRUE(started) << run.out;
    ASSERT_GT(group, 0);

    EXPECT_THAT(run.out, StartsWith("-2\r\nThe run was stopped: the process received SIGTERM.\r\n")) << run.out;
    EXPECT_TRUE(WaitUntil([&] { return ProcessesOfGroup(group).empty(); }))
        << ::testing::PrintToString(ProcessesOfGroup(group));
    // Nothing else of the export either (the trap's own clean-up ends by itself).
    EXPECT_TRUE(WaitUntil([&] { return ProcessesHolding(Work()).empty(); }))
        << ::testing::PrintToString(ProcessesHolding(Work()));
    holder.reset();
    const auto temporaryFiles = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "work"))
        {
            const std::string name = entry.path().string();
            if (name == stem + ".ctl" || name == stem + ".bat" || name.find("script") != std::string::npos
                || name.find("export_results") != std::string::npos)
                names.push_back(name);
        }
        return names;
    };
    EXPECT_TRUE(WaitUntil([&] { return temporaryFiles().empty(); })) << ::testing::PrintToString(temporaryFiles());
    // The data file stays as the session made it: empty.
    EXPECT_EQ(ReadWholeFile(DataFile(Sequence)), "");
    // What a failed test left running on the host.
    ::kill(-group, SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Shells, GreenplumExportStopRepositoryTest,
                         ::testing::Values(LoopbackSshd::Shell::Dash, LoopbackSshd::Shell::Bash),
                         [](const ::testing::TestParamInfo<LoopbackSshd::Shell>& info) {
                             return std::string(info.param == LoopbackSshd::Shell::Dash ? "dash" : "bash");
                         });
