// Load actions: files moved, copied and deleted by the program, names with blanks and "&" taken as names,
// dollar tokens, and a failed action that does not stop the rest.
#include "loader/LoadActions.h"
#include "loader/CLoader.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using ::testing::HasSubstr;

namespace fs = std::filesystem;

namespace
{
class LoadActionsRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("load actions & more " + std::to_string(::getpid()));
        fs::create_directories(folder / "work");
        fs::create_directories(folder / "archive & old");
        for (const char* name : {"zmx_lt a_7.dat", "zmx_lt a_7.sql", "zmx_lt a_7.ctl", "zmx_lt a_70.dat", "other.dat"})
            std::ofstream(folder / "work" / name) << name;
        files.dataFileName = (folder / "work" / "zmx_lt a_7.dat").string();
        files.workFilePattern = (folder / "work" / "zmx_lt a_7.*").string();
        files.sequence = 7;
    }
    void TearDown() override { fs::remove_all(folder); }

    LoadActions Actions()
    {
        return LoadActions(
            files, [this](const char* message, int level) { log += std::to_string(level) + " " + message + "\n"; });
    }

    fs::path folder;
    LoadActionFiles files;
    std::string log;
};

TEST_F(LoadActionsRun, CopyMoveAndDeleteTakeNamesAsNames)
{
    const std::string archive = (folder / "archive & old").string();
    LoadActions actions = Actions();
    actions.Add({"copy data file", archive + "/", ""});
    actions.Add({"copy all files", archive, ""});
    actions.Add({"move data file", archive, "kept_$SEQUENCE$.dat"});
    actions.Add({"delete all files", "", ""});
    EXPECT_EQ(actions.RunAll(), 0) << log;

    EXPECT_TRUE(fs::exists(folder / "archive & old" / "zmx_lt a_7.dat"));
    EXPECT_TRUE(fs::exists(folder / "archive & old" / "zmx_lt a_7.sql"));
    EXPECT_TRUE(fs::exists(folder / "archive & old" / "zmx_lt a_7.ctl"));
    EXPECT_FALSE(fs::exists(folder / "archive & old" / "zmx_lt a_70.dat"));
    EXPECT_TRUE(fs::exists(folder / "archive & old" / "kept_7.dat"));
    // The pattern names this run's files only.
    EXPECT_FALSE(fs::exists(folder / "work" / "zmx_lt a_7.sql"));
    EXPECT_TRUE(fs::exists(folder / "work" / "zmx_lt a_70.dat"));
    EXPECT_TRUE(fs::exists(folder / "work" / "other.dat"));
    EXPECT_THAT(log, HasSubstr("3 File Action: copy " + files.dataFileName + " " + archive + "/ completed\n"));
}

TEST_F(LoadActionsRun, AFailedActionIsLoggedAndTheNextStillRuns)
{
    LoadActions actions = Actions();
    actions.Add({"move data file", (folder / "no such folder" / "x").string(), ""});
    actions.Add({"delete data file", "", ""});
    EXPECT_EQ(actions.RunAll(), 1);
    EXPECT_FALSE(fs::exists(files.dataFileName.str()));
    EXPECT_THAT(log, HasSubstr("9 Unexpected return when issuing the action command.\n"));
}

TEST(LoadActionTokens, TheFirstDollarTokenBecomesDateSequenceOrNothing)
{
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 14;
    when.tm_min = 7;
    when.tm_sec = 9;
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"a_$YYYYMMDD$.dat", "a_20240305.dat"},
        {"a_$DDMMYYYY$.dat", "a_20240305.dat"},
        {"a_$YYMMDDHHMISS$", "a_240305140709"},
        {"a_$SEQUENCE$_$YYYY$", "a_12_$YYYY$"},
        {"a_$nothing$.dat", "a_.dat"},
        {"a_$", "a_$"},
        {"a_$open", "a_$open"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadActions::ReplaceFirstDollarToken(c.text, 12, when).str(), c.expected) << c.text;
}
} // namespace

namespace
{
TEST(ConnectionTokens, ValuesAreInsertedAsWritten)
{
    for (const char* password : {"a$$b", "$&", "x$1y", "$`$'", "plain"})
    {
        EXPECT_EQ(
            CLoader::ExpandConnectionTokens("ftp $USERNAME$:$PASSWORD$@$HOST$ $OTHER$", "h$1", "u$&", password).str(),
            std::string("ftp u$&:") + password + "@h$1 $OTHER$")
            << password;
    }
    // A value holding a token is not expanded again.
    EXPECT_EQ(CLoader::ExpandConnectionTokens("$USERNAME$ $$HOST$ $PassWord$", "h", "$HOST$", "p").str(),
              "$HOST$ $h p");
}
} // namespace
