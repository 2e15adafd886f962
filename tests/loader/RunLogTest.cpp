/*
 * Tests the loader's run log and result output. LogMessage adds a line end when the message lacks
 * one and always keeps the latest message in lastMessage. It adds a message to runLog only when
 * its level is at most eventLevel, stops adding once the log is full, and in interactive runs
 * echoes admitted messages to the view. WriteResult prints the status line, then either a
 * completion line or the error text, then the log. FormatMessageText formats into a fixed buffer
 * and returns how much it wrote.
 */
#include "CLoaderProbe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace
{
// Fills the run log with `length` characters, as earlier messages would have.
void FillRunLog(CLoaderProbe& loader, size_t length)
{
    // Assign replaces the log rather than appending to it, so each call leaves exactly length
    // characters.
    loader.runLog.Assign(std::string(length, 'x').c_str());
}
} // namespace

TEST(RunLog, MessagesGetALineEndUnlessTheyHaveOne)
{
    // A message that already ends in "\n" or "\r\n" is stored unchanged, and an empty message
    // becomes a bare "\r\n".
    const struct
    {
        const char* message;
        const char* stored;
    } cases[] = {
        {"Connecting", "Connecting\r\n"},
        {"Done\n", "Done\n"},
        {"Done\r\n", "Done\r\n"},
        {"", "\r\n"},
    };
    for (const auto& c : cases)
    {
        LoaderFixture f;
        f.loader->LogMessage(c.message, 3);
        EXPECT_STREQ(f.loader->lastMessage.c_str(), c.stored);
        EXPECT_STREQ(f.loader->runLog.c_str(), c.stored);
        // runLogLength follows the stored text, line end included.
        EXPECT_EQ(f.loader->runLogLength, static_cast<int>(std::strlen(c.stored)));
    }
}

TEST(RunLog, EventLevelAdmitsMessagesButTheLastMessageIsAlwaysKept)
{
    LoaderFixture f;
    f.loader->eventLevel = 3;
    // Level 3 is admitted at event level 3; level 4 is not, though it still replaces lastMessage.
    f.loader->LogMessage("Data File created with 5 rows.", 3);
    f.loader->LogMessage("Connecting to repo as user sa", 4);
    EXPECT_STREQ(f.loader->runLog.c_str(), "Data File created with 5 rows.\r\n");
    EXPECT_STREQ(f.loader->lastMessage.c_str(), "Connecting to repo as user sa\r\n");

    f.loader->eventLevel = 0;
    f.loader->runLog.Clear();
    // At event level 0 even a level 1 message is kept out of the log.
    f.loader->LogMessage("Option error", 1);
    EXPECT_TRUE(f.loader->runLog.IsEmpty());
    EXPECT_STREQ(f.loader->lastMessage.c_str(), "Option error\r\n");

    // LogAtCurrentLevel is always admitted.
    f.loader->LogAtCurrentLevel("from the frame");
    EXPECT_STREQ(f.loader->runLog.c_str(), "from the frame\r\n");
}

TEST(RunLog, StopsTakingMessagesOnceItReaches60000Characters)
{
    LoaderFixture f;
    // At 59999 characters the log is still under 60000, so the whole message is added: 13
    // characters plus a 2-character line end, 15 in all.
    FillRunLog(*f.loader, 59999);
    f.loader->LogMessage("whole message", 1);
    EXPECT_EQ(f.loader->runLog.Length(), 59999u + 15u);
    EXPECT_EQ(f.loader->runLogLength, 59999 + 15);

    // At 60000 the message is refused, but lastMessage still takes it.
    FillRunLog(*f.loader, 60000);
    f.loader->LogMessage("dropped", 1);
    EXPECT_EQ(f.loader->runLog.Length(), 60000u);
    EXPECT_STREQ(f.loader->lastMessage.c_str(), "dropped\r\n");
}

TEST(RunLog, OverlongMessagesAreCutAndKeepTheirLineEnd)
{
    LoaderFixture f;
    const std::string huge(40000, 'm');
    // The 40000 characters are cut so that the text plus its added line end is 32767 long.
    f.loader->LogMessage(huge.c_str(), 1);
    const std::string last = f.loader->lastMessage.c_str();
    EXPECT_EQ(last.size(), 32767u);
    EXPECT_EQ(last.substr(last.size() - 2), "\r\n");

    // A message that does not fit the rest of the log is cut at the buffer's end.
    FillRunLog(*f.loader, 59999);
    // Starting from 59999 characters, 10000 more would reach about 70000, so the log stops at
    // 65535 with "\r\n" still last.
    f.loader->LogMessage(std::string(10000, 'n').c_str(), 1);
    const std::string log = f.loader->runLog.c_str();
    EXPECT_EQ(log.size(), 65535u);
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
}

TEST(RunLog, InteractiveRunsEchoAdmittedMessagesToTheView)
{
    LoaderFixture f;
    f.loader->LogMessage("not interactive", 1);
    EXPECT_TRUE(f.view.lines.empty());

    f.loader->interactive = true;
    f.loader->eventLevel = 3;
    // Level 2 is admitted at event level 3 and echoed, while level 9 is not.
    f.loader->LogMessage("ODBC error", 2);
    f.loader->LogMessage("trace", 9);
    // While the ssh reader is active, an admitted message is not echoed.
    f.loader->sshReaderActive = true;
    f.loader->LogMessage("from the host", 2);
    f.loader->sshReaderActive = false;
    FillRunLog(*f.loader, 60000);
    // The full log refuses this message, but the view still receives it exactly as given.
    f.loader->LogMessage("log is full\n", 2);

    ASSERT_EQ(f.view.lines.size(), 2u);
    EXPECT_EQ(f.view.lines[0], "ODBC error");
    EXPECT_EQ(f.view.lines[1], "log is full\n");
}

TEST(ResultProtocol, WritesStatusLineCompletionOrErrorThenTheLog)
{
    // On success WriteResult prints the action as given plus "completed successfully.", adding the
    // row count for loads. On failure it prints the error text with a line end added if missing.
    // The log follows, and its first line is skipped when it repeats the error.
    const struct
    {
        const char* name;
        int status;
        bool load;
        const char* error;
        const char* log;
        const char* action;
        const char* expected;
    } cases[] = {
        {"extract", 1, false, "", "Data File created with 3 rows.\r\n", "Extract",
         "1\r\nExtract completed successfully.\r\nData File created with 3 rows.\r\n"},
        {"process", 1, true, "", "", "Process", "1\r\nProcess completed successfully. 42 rows loaded\r\n"},
        {"action as given", 1, true, "", "", "LOAD", "1\r\nLOAD completed successfully. 42 rows loaded\r\n"},
        {"failure", -2, false, "Load failed\r\n", "Connecting\r\n", "Load", "-2\r\nLoad failed\r\nConnecting\r\n"},
        {"failure first in log", -2, false, "Load failed\r\n", "Load failed\r\nDisconnecting\r\n", "Load",
         "-2\r\nLoad failed\r\nDisconnecting\r\n"},
        {"no error text", -1, false, "", "WARNING: No data was read from host.\r\n", "Load",
         "-1\r\nWARNING: No data was read from host.\r\n"},
        {"utility failure", -3, false, "Script failed\r\n", "", "ScriptExec", "-3\r\nScript failed\r\n"},
        {"error text without a line end", -2, false, "Unsupported source", "Disconnecting\r\n", "Export",
         "-2\r\nUnsupported source\r\nDisconnecting\r\n"},
    };
    for (const auto& c : cases)
    {
        LoaderFixture f;
        f.loader->status = c.status;
        f.loader->isLoad = c.load;
        // rowsLoaded appears in the output only for a successful load.
        f.loader->rowsLoaded = 42;
        f.loader->errorText.Assign(c.error);
        f.loader->runLog.Assign(c.log);
        CaptureStdout();
        f.loader->WriteResult(c.action);
        EXPECT_EQ(GetCapturedStdout(), c.expected) << c.name;
    }
}

TEST(FormatMessageText, CutsAtTheBufferAndCountsWhatWasWritten)
{
    MessageText buffer;
    // 42 is the length of the formatted text.
    EXPECT_EQ(FormatMessageText(buffer, "%s completed successfully. %d rows loaded", "Load", 7), 42);
    EXPECT_STREQ(buffer.c_str(), "Load completed successfully. 7 rows loaded");

    const std::string huge(40000, 'z');
    // The return is 32767, the count actually written, not the 40000 the text would need.
    EXPECT_EQ(FormatMessageText(buffer, "%s", huge.c_str()), 32767);
    EXPECT_EQ(buffer.Length(), 32767u);
}
