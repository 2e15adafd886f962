// Load actions: files moved, copied and deleted by the program, names with blanks and "&" taken as names,
// dollar tokens, and a failed action that does not stop the rest.
#include "loader/LoadActions.h"
#include "loader/CLoader.h"
#include "tests/support/PlantedNames.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

    static std::string ReadAll(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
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

// A destination name is a file of its folder: anything else is refused and no file is touched.
TEST_F(LoadActionsRun, ANameThatIsNoPlainFileNameIsRefused)
{
    const std::string archive = (folder / "archive & old").string();
    struct Case
    {
        const char* folder;
        const char* name;
        const char* logged;
    };
    const Case cases[] = {
        {"", "..", "its file name \"..\" is not a plain file name."},
        {"", ".", "its file name \".\" is not a plain file name."},
        {"", "../up.dat", "its file name \"../up.dat\" is not a plain file name."},
        {"", "sub\\up.dat", "its file name \"sub\\up.dat\" is not a plain file name."},
        {"", "*", "its file name \"*\" is not a plain file name."},
        {"", "a?.dat", "its file name \"a?.dat\" is not a plain file name."},
        {"", "tab\there", "its file name \"tab\\there\" is not a plain file name."},
        {"", "del\x7f", "its file name \"del\\x7f\" is not a plain file name."},
        // A token that leaves nothing behind makes the name "..".
        {"", "..$NONE$", "its file name \"..$NONE$\" is not a plain file name."},
        // A token that takes the separator with it leaves a name that is no name.
        {"/$x", "$..", "its file name \"$..\" is not a plain file name."},
        {"/*", "", "old/*\" holds a wildcard or control character."},
        {"/sub\n", "x.dat", "old/sub\\n\" holds a wildcard or control character."},
    };
    for (const Case& c : cases)
    {
        log.clear();
        LoadActions actions = Actions();
        actions.Add({"move data file", archive + c.folder, c.name});
        EXPECT_EQ(actions.RunAll(), 1) << c.name;
        EXPECT_THAT(log, HasSubstr("3 The load action move data file is refused: ")) << c.name;
        EXPECT_THAT(log, HasSubstr(c.logged)) << log;
        EXPECT_TRUE(fs::exists(files.dataFileName.str())) << c.name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
    EXPECT_TRUE(fs::is_empty(folder / "archive & old"));
}

// A copy is a new file: what stands at the destination's name (a link, a FIFO, another user's file) fails the
// action, naming the file, and stays as it was; the next action still runs. A folder there takes the copy in.
TEST_F(LoadActionsRun, ACopysDestinationIsCreatedNewAndWhatStandsAtItsNameIsLeftAlone)
{
    const fs::path archive = folder / "archive & old";
    const fs::path victim = folder / "victim";
    std::ofstream(victim) << "keep me";
    for (const PlantedThing& thing : EveryThingToPlant(victim))
    {
        if (std::string(thing.what) == "folder")
            continue;
        SCOPED_TRACE(thing.what);
        const fs::path destination = archive / "copy.dat";
        thing.plant(destination);
        const PlantedWatch watch(destination);
        log.clear();
        LoadActions actions = Actions();
        actions.Add({"copy data file", archive.string(), "copy.dat"});
        actions.Add({"copy data file", archive.string(), "second.dat"});
        EXPECT_EQ(actions.RunAll(), 1);
        EXPECT_THAT(log, HasSubstr("3 An attempt to copy the file " + files.dataFileName.str() + " has failed. Error: "
                                   + destination.string() + ": " + thing.reason + "\n9 Unexpected return"));
        EXPECT_EQ(watch.Changes(), "");
        EXPECT_EQ(ReadAll(archive / "second.dat"), "zmx_lt a_7.dat");
        fs::remove(destination);
    }
    EXPECT_EQ(ReadAll(victim), "keep me");

    // A copy of this user's left at the name is replaced, not written through: its other name keeps its text.
    std::ofstream(archive / "copy.dat") << "an earlier copy";
    fs::create_hard_link(archive / "copy.dat", folder / "other-name");
    LoadActions actions = Actions();
    actions.Add({"copy data file", archive.string(), "copy.dat"});
    EXPECT_EQ(actions.RunAll(), 0) << log;
    EXPECT_EQ(ReadAll(archive / "copy.dat"), "zmx_lt a_7.dat");
    EXPECT_EQ(ReadAll(folder / "other-name"), "an earlier copy");
}

// What the log shows of a path holds its control characters escaped: a line end forges no line.
TEST_F(LoadActionsRun, NamesAreLoggedWithTheirControlCharactersEscaped)
{
    fs::rename(files.dataFileName.str(), (folder / "work" / "zmx_lt\na_7.dat").string());
    files.dataFileName = (folder / "work" / "zmx_lt\na_7.dat").string();
    LoadActions actions = Actions();
    actions.Add({"copy data file", (folder / "archive & old").string(), "x.dat"});
    actions.Add({"delete data file", "", ""});
    actions.Add({"delete data file", "", ""});
    EXPECT_EQ(actions.RunAll(), 1);
    EXPECT_THAT(log, HasSubstr("3 File Action: copy " + (folder / "work").string() + "/zmx_lt\\na_7.dat "));
    EXPECT_THAT(log, HasSubstr("3 File Action: del " + (folder / "work").string() + "/zmx_lt\\na_7.dat completed\n"));
    // The failed deletion's reason names the file as well.
    EXPECT_THAT(log, HasSubstr("zmx_lt\\na_7.dat]\n9 Unexpected return"));
    EXPECT_THAT(log, ::testing::Not(HasSubstr("\na_7")));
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
