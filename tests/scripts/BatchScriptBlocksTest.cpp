/*
 * Checks the blocks of Windows batch script that the AppendBatch functions add to a vector of
 * CString lines, by comparing the exact text each block appends. Texts turns the lines into
 * std::string through str() so that EXPECT_EQ can compare and print them, and Appended hands a
 * block an empty vector and returns what it wrote. Most tests are tables of cases run in a loop,
 * with each case's title, letter or name streamed into the failure message to tell the rows apart.
 */
#include "scripts/BatchScriptBlocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Quorvelant;

namespace
{
std::vector<std::string> Texts(const std::vector<CString>& lines)
{
    std::vector<std::string> texts;
    for (const CString& line : lines)
        texts.push_back(line.str());
    return texts;
}

// Starting from an empty vector means the result holds only what this one block appended;
// appending after existing lines is covered by the last test.
std::vector<std::string> Appended(const std::function<void(std::vector<CString>&)>& block)
{
    std::vector<CString> lines;
    block(lines);
    return Texts(lines);
}

std::string Stars(int count)
{
    return std::string(static_cast<size_t>(count), '*');
}
} // namespace

// The title is spread with one blank after each character, so WAIT TIMER (10 characters, one of
// them a blank) becomes 19 characters, 23 with two blanks each side; (85 - 23) / 2 gives 31
// asterisks a side, and the middle line is 31 + 23 + 31 = 85, as long as the rules.
TEST(BatchScriptBlocks, RemarkBannersKeepAtLeastFiveAsterisksASide)
{
    const struct
    {
        const char* title;
        int width;
        std::vector<std::string> expected;
    } cases[] = {
        {"WAIT TIMER",
         85,
         {"REM " + Stars(85), "REM " + Stars(31) + "  W A I T   T I M E R  " + Stars(31), "REM " + Stars(85)}},
        // An odd remainder leaves the middle line one character shorter than the rules.
        {"EXIT", 85, {"REM " + Stars(85), "REM " + Stars(37) + "  E X I T  " + Stars(37), "REM " + Stars(85)}},
        {"", 85, {"REM " + Stars(85), "REM " + Stars(41) + "    " + Stars(41), "REM " + Stars(85)}},
        // Forty characters leave one asterisk a side: raised to five, and the rules widen by eight.
        {"0123456789012345678901234567890123456789",
         85,
         {"REM " + Stars(93),
          "REM " + Stars(5) + "  0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9  "
              + Stars(5),
          "REM " + Stars(93)}},
        // A negative side count truncates toward zero (-9 / 2 is -4) before it is raised.
        {"ABCD", 2, {"REM " + Stars(20), "REM " + Stars(5) + "  A B C D  " + Stars(5), "REM " + Stars(20)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Appended([&](auto& lines) { AppendBatchRemark(lines, c.title, c.width); }), c.expected)
            << c.title << " / " << c.width;
    // The bare rule takes its count as given, with no minimum of five: three here, and one in the
    // last test.
    EXPECT_EQ(Appended([](auto& lines) { AppendBatchRemarkRule(lines, 3); }), std::vector<std::string>{"REM ***"});
}

// Only the first character of the letter counts, in either case: s or S gives 1, e or E gives -2,
// f or F gives -3, and any other character, or an empty string, gives -1.
TEST(BatchScriptBlocks, FileCheckEchoesTheStatusOfTheWaitActionsFirstLetter)
{
    const struct
    {
        const char* letter;
        const char* status;
    } cases[] = {{"s", "1"},  {"Skip", "1"}, {"S", "1"}, {"e", "-2"}, {"Error", "-2"},
                 {"f", "-3"}, {"F", "-3"},   {"", "-1"}, {"W", "-1"}, {"x", "-1"}};
    // The file reference is pasted as written into both the if exist test and the not-found
    // message, and the block ends with exit 0 whatever status it echoed.
    for (const auto& c : cases)
        EXPECT_EQ(
            Appended([&](auto& lines) { AppendBatchFileCheck(lines, "!TRIG_FILE!", c.letter); }),
            (std::vector<std::string>{"REM See if we have the file.", "if exist !TRIG_FILE! goto LABEL_FILE_EXISTS",
                                      std::string("echo ") + c.status, "echo File !TRIG_FILE! was not found.", "exit 0",
                                      "", ":LABEL_FILE_EXISTS"}))
            << '"' << c.letter << '"';
}

// The arguments hold what batch treats specially, such as quotes, backslashes, blanks, percent
// signs and delayed-expansion references, and the expected lines show them pasted in verbatim with
// nothing escaped or quoted further.
TEST(BatchScriptBlocks, BlocksInsertTheirArgumentsUnchanged)
{
    const struct
    {
        const char* name;
        std::function<void(std::vector<CString>&)> block;
        std::vector<std::string> expected;
    } cases[] = {
        {"prologue",
         [](auto& lines) { AppendBatchPrologue(lines); },
         {"@echo off", "setlocal EnableExtensions", "setlocal EnableDelayedExpansion"}},
        {"wait loop",
         [](auto& lines) { AppendBatchWaitLoop(lines, "\"C:\\in\\a b.trg\"", 45); },
         {"REM If a wait time specified then loop looking for the file",
          "REM or trigger file to arrive until the wait time expires.", "SET /A WAITSECS=45", ":LABEL_WAIT_LOOP",
          "if %WAITSECS% LEQ 0 goto LABEL_WAIT_DONE", "REM See if the file exists and if so skip the wait check.",
          "if exist \"C:\\in\\a b.trg\" goto LABEL_WAIT_DONE", "REM Call TIMEOUT to wait for 30 seconds.",
          "timeout /T 30 /NOBREAK >NUL", "SET /A WAITSECS-=30", "goto LABEL_WAIT_LOOP", "", ":LABEL_WAIT_DONE"}},
        {"wait loop, negative time",
         [](auto& lines) { AppendBatchWaitLoop(lines, "!LOAD_FILE!", -2147483647 - 1); },
         {"REM If a wait time specified then loop looking for the file",
          "REM or trigger file to arrive until the wait time expires.", "SET /A WAITSECS=-2147483648",
          ":LABEL_WAIT_LOOP", "if %WAITSECS% LEQ 0 goto LABEL_WAIT_DONE",
          "REM See if the file exists and if so skip the wait check.", "if exist !LOAD_FILE! goto LABEL_WAIT_DONE",
          "REM Call TIMEOUT to wait for 30 seconds.", "timeout /T 30 /NOBREAK >NUL", "SET /A WAITSECS-=30",
          "goto LABEL_WAIT_LOOP", "", ":LABEL_WAIT_DONE"}},
        {"move",
         [](auto& lines) {
             // The target keeps its quotes and its %YYYY% reference in the SET line, and the move
             // uses !TARGET!; a failed move echoes -3, sends the audit file to standard error,
             // deletes it and exits.
             AppendBatchMoveFile(lines, "!FILE_NAME!", "\"D:\\arch\\f_%YYYY%.csv\"", "LABEL_FILE_MOVED");
         },
         {"SET TARGET=\"D:\\arch\\f_%YYYY%.csv\"", "move !FILE_NAME! !TARGET! >NUL",
          "if %errorlevel% equ 0 goto LABEL_FILE_MOVED", "echo -3", "echo !FILE_NAME! not moved",
          "type %FILEAUD% >&2 & del %FILEAUD%", "exit", ":LABEL_FILE_MOVED",
          "echo !FILE_NAME! moved to !TARGET! >>%FILEAUD%"}},
        {"queue build",
         [](auto& lines) { AppendBatchFileQueueBuild(lines, "!LOAD_FILE!"); },
         {"SET FILE_NAME_QUEUE=",
          "for %%A in (!LOAD_FILE!) do (SET FILE_NAME=\"%%~A\") & if not defined FILE_NAME_QUEUE (SET "
          "FILE_NAME_QUEUE=!FILE_NAME!?) else SET FILE_NAME_QUEUE=!FILE_NAME_QUEUE!!FILE_NAME!?",
          "if defined FILE_NAME_QUEUE goto LABEL_LOAD_QUEUE_READY", "echo -2",
          "echo No files matched the wildcard path !LOAD_FILE!.", "type %FILEAUD% >&2 & del %FILEAUD%", "exit 0", "",
          ":LABEL_LOAD_QUEUE_READY"}},
        {"queue test",
         [](auto& lines) { AppendBatchFileQueueTest(lines, "LABEL_LOAD_NEXT"); },
         {"if defined FILE_NAME_QUEUE goto LABEL_LOAD_NEXT"}},
        {"queue pop",
         [](auto& lines) { AppendBatchFileQueuePop(lines, "FILE_NAME"); },
         {"for %%A in (%FILE_NAME_QUEUE:?=^ %) do (SET FILE_NAME=%%A) & (SET FILE_NAME_QUEUE=!FILE_NAME_QUEUE:*?=!) "
          "& goto LABEL_FILE_NAME_POPPED",
          ":LABEL_FILE_NAME_POPPED"}},
        {"date/time capture",
         [](auto& lines) { AppendBatchDateTimeCapture(lines); },
         {"SET DATETIME=%TIME% -- %DATE%", "SET HH=%TIMEHH%", "SET HH=%HH: =0%",
          "if %HH% lss 12 if \"%TIME12T%\"==\"%TIME12T_P%\" SET /A HH+=12",
          "if %HH% equ 12 if \"%TIME12T%\"==\"%TIME12T_A%\" SET HH=00"}},
    };
    // The wait loop waits 30 seconds per pass and subtracts 30 until WAITSECS is not above zero;
    // the time is written into SET /A as given, even the lowest int, which the row spells
    // -2147483647 - 1 because the literal 2147483648 does not fit an int.
    for (const auto& c : cases)
        EXPECT_EQ(Appended(c.block), c.expected) << c.name;
}

// The block is long, so the test pins its line count and a few lines whose escaping is easiest to
// lose: the doubled carets before each !, the caret before the pipe inside the backquoted command,
// and the double quotes around the for /F options.
TEST(BatchScriptBlocks, DateFormatDetectionKeepsItsCaretsAndQuotes)
{
    const std::vector<std::string> lines = Appended([](auto& l) { AppendBatchDateFormatDetection(l); });
    // ASSERT rather than EXPECT, because a different count would make the indexed reads below run
    // past the end of the vector.
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0], "REM Define the variables %YYYY%, %YY%, %MM%, %DD%, %HH%, %MI%, %SS% to be delayed expansion "
                        "extractions from");
    EXPECT_EQ(lines[14],
              "for /F \"usebackq skip=1 tokens=2 delims=()\" %%A in (`echo. ^| date`) do SET DATEFORMAT=%%A");
    EXPECT_EQ(lines[15], "for /F \"usebackq tokens=1-3 delims=%DATEDELIMS%\" %%A in (`echo %DATEFORMAT%`) do (SET "
                         "DATEPART1=%%A) & (SET DATEPART2=%%B) & (SET DATEPART3=%%C)");
    EXPECT_EQ(
        lines[22],
        "for /F \"usebackq tokens=%YEARPART% delims=%DATEDELIMS%\" %%A in (`echo %DATE:* =%`) do SET /A YEAR=%%A");
    EXPECT_EQ(lines[24],
              "if %DATEPART1%==%DATEPART_Y% (SET YYYY=20^^!DATETIME:~-8,2^^!) & (SET YY=^^!DATETIME:~-8,2^^!)");
    EXPECT_EQ(lines[34], ":LABEL_DATEFORMAT_YYYY");
    EXPECT_EQ(lines[39], "if %DATEPART2%==%DATEPART_M% if %DATEPART3%==%DATEPART_Y% SET MM=^^!DATETIME:~-7,2^^!");
    EXPECT_EQ(lines[46], ":LABEL_TIMEPARTS");
    EXPECT_EQ(lines[50], "SET TIME12T=^^!DATETIME:~12,1^^!");
}

// Blocks append after the existing lines, an empty one included, in the order they are called.
TEST(BatchScriptBlocks, BlocksOnlyAppend)
{
    std::vector<CString> lines{"first", "", "third"};
    AppendBatchPrologue(lines);
    AppendBatchFileQueueTest(lines, "L");
    AppendBatchRemarkRule(lines, 1);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"first", "", "third", "@echo off", "setlocal EnableExtensions",
                                                      "setlocal EnableDelayedExpansion",
                                                      "if defined FILE_NAME_QUEUE goto L", "REM *"}));
}
