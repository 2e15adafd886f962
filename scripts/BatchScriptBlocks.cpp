/*
 * Appends fixed fragments of batch scripts to a line list, built from literal texts with AppendAll
 * and Joined. The fragments share script variables. Date detection stores delayed-expansion
 * expressions over DATETIME that the date capture later fills and evaluates. The queue blocks keep
 * FILE_NAME_QUEUE as quoted file names, each followed by "?"; the build fills it, the test checks
 * it and the pop takes from its front. The move and queue-build blocks, on failure, copy the file
 * named by FILEAUD to standard error, delete it and exit, after echoing a status number as the
 * first output line.
 */
#include "scripts/BatchScriptBlocks.h"

#include <cctype>
#include <initializer_list>

namespace Quorvelant
{
namespace
{
void AppendAll(std::vector<CString>& lines, std::initializer_list<const char*> texts)
{
    for (const char* text : texts)
        lines.emplace_back(text);
}

CString Joined(std::initializer_list<const char*> pieces)
{
    CString line;
    for (const char* piece : pieces)
        line += piece;
    return line;
}

// The title with one blank between every two of its characters.
CString Spaced(const CString& title)
{
    CString spaced;
    for (int i = 0; i < title.GetLength(); ++i)
    {
        if (i > 0)
            spaced += ' ';
        spaced += title[i];
    }
    return spaced;
}

// Only the first letter counts, in either case: "s" gives "1", "e" "-2", "f" "-3", and any other
// letter or an empty text "-1". The cast to unsigned char keeps toupper defined for non-ASCII
// bytes.
const char* MissingFileStatus(const CString& statusLetter)
{
    const char letter =
        statusLetter.IsEmpty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(statusLetter[0])));
    switch (letter)
    {
    case 'S': return "1";
    case 'E': return "-2";
    case 'F': return "-3";
    default: return "-1";
    }
}
} // namespace

void AppendBatchPrologue(std::vector<CString>& lines)
{
    AppendAll(lines, {"@echo off", "setlocal EnableExtensions", "setlocal EnableDelayedExpansion"});
}

void AppendBatchRemarkRule(std::vector<CString>& lines, int width)
{
    lines.push_back(CString("REM ") + CString('*', width));
}

void AppendBatchRemark(std::vector<CString>& lines, const CString& title, int width)
{
    // The banner line after "REM " is 2*side + 2*len + 3 characters long, because the spaced title
    // has 2*len-1. Example: width 40 and a 4-letter title give side (40-8-3)/2 = 14 and a
    // 39-character line under a 40-star rule.
    int side = (width - 2 * title.GetLength() - 3) / 2;
    if (side < 5)
    {
        // The rule is widened by the same amount that the stars grow, so it still matches the
        // banner. Example: width 20 and an 8-letter title give side 0, so width becomes 30 and
        // side 5.
        width += 2 * (5 - side);
        side = 5;
    }
    const CString stars('*', side);
    AppendBatchRemarkRule(lines, width);
    lines.push_back(CString("REM ") + stars + "  " + Spaced(title) + "  " + stars);
    AppendBatchRemarkRule(lines, width);
}

void AppendBatchDateFormatDetection(std::vector<CString>& lines)
{
    AppendAll(
        lines,
        {
            "REM Define the variables %YYYY%, %YY%, %MM%, %DD%, %HH%, %MI%, %SS% to be delayed expansion extractions "
            "from",
            "REM the %DATETIME% variable which will be defined as %TIME% -- %DATE% immediately before its potential "
            "use.",
            "REM It is easier to extract the date from the right and the time from the left.",
            "REM Additional formatting is required on the extracted hour value, so it is defined as %TIMEHH% here,",
            "REM and %HH% is defined later immediately before its potential use.",
            "REM Such additional formatting on the hour value includes replacing a space padding character with a "
            "zero digit,",
            "REM and converting an hour value in a 12-hour time to its equivalent 24-hour value.",
            "REM The -- is required between the time and date so that the checked AM/PM designator will be -- for "
            "24-hour times.",
            "SET DATEDELIMS=-/.",
            "SET DATEPART_Y=y",
            "SET DATEPART_M=m",
            "SET DATEPART_D=d",
            "SET TIME12T_A=a",
            "SET TIME12T_P=p",
            "for /F \"usebackq skip=1 tokens=2 delims=()\" %%A in (`echo. ^| date`) do SET DATEFORMAT=%%A",
            "for /F \"usebackq tokens=1-3 delims=%DATEDELIMS%\" %%A in (`echo %DATEFORMAT%`) do (SET DATEPART1=%%A) "
            "& (SET DATEPART2=%%B) & (SET DATEPART3=%%C)",
            "SET DATEPART1=%DATEPART1:~0,1%",
            "SET DATEPART2=%DATEPART2:~0,1%",
            "SET DATEPART3=%DATEPART3:~0,1%",
            "if %DATEPART1%==%DATEPART_Y% SET /A YEARPART=1",
            "if %DATEPART2%==%DATEPART_Y% SET /A YEARPART=2",
            "if %DATEPART3%==%DATEPART_Y% SET /A YEARPART=3",
            "for /F \"usebackq tokens=%YEARPART% delims=%DATEDELIMS%\" %%A in (`echo %DATE:* =%`) do SET /A YEAR=%%A",
            "if %YEAR% geq 100 goto LABEL_DATEFORMAT_YYYY",
            "if %DATEPART1%==%DATEPART_Y% (SET YYYY=20^^!DATETIME:~-8,2^^!) & (SET YY=^^!DATETIME:~-8,2^^!)",
            "if %DATEPART2%==%DATEPART_Y% (SET YYYY=20^^!DATETIME:~-5,2^^!) & (SET YY=^^!DATETIME:~-5,2^^!)",
            "if %DATEPART3%==%DATEPART_Y% (SET YYYY=20^^!DATETIME:~-2,2^^!) & (SET YY=^^!DATETIME:~-2,2^^!)",
            "if %DATEPART1%==%DATEPART_M% SET MM=^^!DATETIME:~-8,2^^!",
            "if %DATEPART2%==%DATEPART_M% SET MM=^^!DATETIME:~-5,2^^!",
            "if %DATEPART3%==%DATEPART_M% SET MM=^^!DATETIME:~-2,2^^!",
            "if %DATEPART1%==%DATEPART_D% SET DD=^^!DATETIME:~-8,2^^!",
            "if %DATEPART2%==%DATEPART_D% SET DD=^^!DATETIME:~-5,2^^!",
            "if %DATEPART3%==%DATEPART_D% SET DD=^^!DATETIME:~-2,2^^!",
            "goto LABEL_TIMEPARTS",
            ":LABEL_DATEFORMAT_YYYY",
            "if %DATEPART1%==%DATEPART_Y% (SET YYYY=^^!DATETIME:~-10,4^^!) & (SET YY=^^!DATETIME:~-8,2^^!)",
            "if %DATEPART2%==%DATEPART_Y% (SET YYYY=^^!DATETIME:~-7,4^^!) & (SET YY=^^!DATETIME:~-5,2^^!)",
            "if %DATEPART3%==%DATEPART_Y% (SET YYYY=^^!DATETIME:~-4,4^^!) & (SET YY=^^!DATETIME:~-2,2^^!)",
            "if %DATEPART1%==%DATEPART_M% SET MM=^^!DATETIME:~-10,2^^!",
            "if %DATEPART2%==%DATEPART_M% if %DATEPART3%==%DATEPART_Y% SET MM=^^!DATETIME:~-7,2^^!",
            "if %DATEPART2%==%DATEPART_M% if %DATEPART1%==%DATEPART_Y% SET MM=^^!DATETIME:~-5,2^^!",
            "if %DATEPART3%==%DATEPART_M% SET MM=^^!DATETIME:~-2,2^^!",
            "if %DATEPART1%==%DATEPART_D% SET DD=^^!DATETIME:~-10,2^^!",
            "if %DATEPART2%==%DATEPART_D% if %DATEPART3%==%DATEPART_Y% SET DD=^^!DATETIME:~-7,2^^!",
            "if %DATEPART2%==%DATEPART_D% if %DATEPART1%==%DATEPART_Y% SET DD=^^!DATETIME:~-5,2^^!",
            "if %DATEPART3%==%DATEPART_D% SET DD=^^!DATETIME:~-2,2^^!",
            ":LABEL_TIMEPARTS",
            "SET TIMEHH=^^!DATETIME:~0,2^^!",
            "SET MI=^^!DATETIME:~3,2^^!",
            "SET SS=^^!DATETIME:~6,2^^!",
            "SET TIME12T=^^!DATETIME:~12,1^^!",
        });
}

void AppendBatchDateTimeCapture(std::vector<CString>& lines)
{
    // Needs the date-format block earlier in the script. %TIMEHH% expands to the stored
    // !DATETIME:~0,2! text, which the line's delayed expansion then evaluates against the DATETIME
    // just set. Example: a 12-hour "02" with the p designator becomes 14, and "12" with a becomes
    // 00.
    AppendAll(lines, {
                         "SET DATETIME=%TIME% -- %DATE%",
                         "SET HH=%TIMEHH%",
                         "SET HH=%HH: =0%",
                         "if %HH% lss 12 if \"%TIME12T%\"==\"%TIME12T_P%\" SET /A HH+=12",
                         "if %HH% equ 12 if \"%TIME12T%\"==\"%TIME12T_A%\" SET HH=00",
                     });
}

void AppendBatchWaitLoop(std::vector<CString>& lines, const CString& file, int32_t waitSeconds)
{
    CString seconds;
    // The counter drops by 30 per pass. Example: 45 allows two waits (45, then 15, then -15), and
    // 0 or less skips waiting. The file is checked before each wait.
    seconds.Format("SET /A WAITSECS=%ld", static_cast<long>(waitSeconds));
    AppendAll(lines, {"REM If a wait time specified then loop looking for the file",
                      "REM or trigger file to arrive until the wait time expires."});
    lines.push_back(seconds);
    AppendAll(lines, {":LABEL_WAIT_LOOP", "if %WAITSECS% LEQ 0 goto LABEL_WAIT_DONE",
                      "REM See if the file exists and if so skip the wait check."});
    lines.push_back(Joined({"if exist ", file, " goto LABEL_WAIT_DONE"}));
    AppendAll(lines, {"REM Call TIMEOUT to wait for 30 seconds.", "timeout /T 30 /NOBREAK >NUL", "SET /A WAITSECS-=30",
                      "goto LABEL_WAIT_LOOP", "", ":LABEL_WAIT_DONE"});
}

void AppendBatchFileCheck(std::vector<CString>& lines, const CString& file, const CString& statusLetter)
{
    lines.emplace_back("REM See if we have the file.");
    lines.push_back(Joined({"if exist ", file, " goto LABEL_FILE_EXISTS"}));
    // The status is reported as the first output line, not as an exit code; "exit 0" then ends the
    // interpreter itself.
    lines.push_back(Joined({"echo ", MissingFileStatus(statusLetter)}));
    lines.push_back(Joined({"echo File ", file, " was not found."}));
    AppendAll(lines, {"exit 0", "", ":LABEL_FILE_EXISTS"});
}

void AppendBatchMoveFile(std::vector<CString>& lines, const CString& file, const CString& target, const CString& label)
{
    // The target goes through SET so that variables named in it are expanded there, and the move
    // reads it back with !TARGET!.
    lines.push_back(Joined({"SET TARGET=", target}));
    lines.push_back(Joined({"move ", file, " !TARGET! >NUL"}));
    // errorlevel is tested on the line right after the move, so it reflects the move's result. The
    // label must differ between calls in one script.
    lines.push_back(Joined({"if %errorlevel% equ 0 goto ", label}));
    lines.emplace_back("echo -3");
    lines.push_back(Joined({"echo ", file, " not moved"}));
    AppendAll(lines, {"type %FILEAUD% >&2 & del %FILEAUD%", "exit"});
    lines.push_back(Joined({":", label}));
    lines.push_back(Joined({"echo ", file, " moved to !TARGET! >>%FILEAUD%"}));
}

void AppendBatchFileQueueBuild(std::vector<CString>& lines, const CString& wildcardPath)
{
    lines.emplace_back("SET FILE_NAME_QUEUE=");
    // %%~A strips any quotes that the name already has before it is wrapped in quotes again. "?"
    // separates the names because no file name can contain it.
    lines.push_back(Joined({"for %%A in (", wildcardPath,
                            ") do (SET FILE_NAME=\"%%~A\") & if not defined FILE_NAME_QUEUE (SET "
                            "FILE_NAME_QUEUE=!FILE_NAME!?) else SET FILE_NAME_QUEUE=!FILE_NAME_QUEUE!!FILE_NAME!?"}));
    AppendAll(lines, {"if defined FILE_NAME_QUEUE goto LABEL_LOAD_QUEUE_READY", "echo -2"});
    lines.push_back(Joined({"echo No files matched the wildcard path ", wildcardPath, "."}));
    AppendAll(lines, {"type %FILEAUD% >&2 & del %FILEAUD%", "exit 0", "", ":LABEL_LOAD_QUEUE_READY"});
}

void AppendBatchFileQueueTest(std::vector<CString>& lines, const CString& label)
{
    lines.push_back(Joined({"if defined FILE_NAME_QUEUE goto ", label}));
}

void AppendBatchFileQueuePop(std::vector<CString>& lines, const CString& variable)
{
    // Each "?" becomes a blank, so the for list is the quoted names. The goto leaves the loop
    // after its first item, and !FILE_NAME_QUEUE:*?=! cuts everything up to the first "?". Once
    // the last name is taken the variable is empty, hence undefined, and the queue test falls
    // through.
    lines.push_back(Joined({"for %%A in (%FILE_NAME_QUEUE:?=^ %) do (SET ", variable,
                            "=%%A) & (SET FILE_NAME_QUEUE=!FILE_NAME_QUEUE:*?=!) & goto LABEL_FILE_NAME_POPPED"}));
    lines.emplace_back(":LABEL_FILE_NAME_POPPED");
}
} // namespace Quorvelant
