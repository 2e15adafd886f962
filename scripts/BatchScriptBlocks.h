#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <vector>

namespace Quorvelant
{
// The recurring pieces of the generated batch scripts. Each block only appends its lines (without line ends)
// to the list and inserts its arguments unchanged; the scripts run with command extensions and delayed
// expansion on, and some lines rely on both. A script appends each block that carries a fixed label at most
// once.

// "@echo off" and both setlocal switches.
void AppendBatchPrologue(std::vector<CString>& lines);

// A three-line section banner with the title spaced out between asterisks; a title too long for the width
// widens the banner so that at least five asterisks stand on each side.
void AppendBatchRemark(std::vector<CString>& lines, const CString& title, int width);

// "REM " and a row of width asterisks.
void AppendBatchRemarkRule(std::vector<CString>& lines, int width);

// Works out the locale's date order from the interpreter's date prompt and defines YYYY, YY, MM, DD, TIMEHH,
// MI, SS and TIME12T as delayed-expansion extractions over DATETIME.
void AppendBatchDateFormatDetection(std::vector<CString>& lines);

// Sets DATETIME to the current time and date and HH to the 24-hour hour.
void AppendBatchDateTimeCapture(std::vector<CString>& lines);

// Waits in steps of 30 seconds until the file exists or the wait time is used up.
void AppendBatchWaitLoop(std::vector<CString>& lines, const CString& file, int32_t waitSeconds);

// Ends the script with the status that the first letter of statusLetter chooses when the file is missing.
void AppendBatchFileCheck(std::vector<CString>& lines, const CString& file, const CString& statusLetter);

// Moves the file to the target, which may name batch variables; ends the script with status -3 when the
// move fails and notes the move in the audit file otherwise.
void AppendBatchMoveFile(std::vector<CString>& lines, const CString& file, const CString& target, const CString& label);

// Queues every file that the wildcard path matches in FILE_NAME_QUEUE; ends the script with status -2 when
// none matches.
void AppendBatchFileQueueBuild(std::vector<CString>& lines, const CString& wildcardPath);

// Jumps to the label while the queue holds a file.
void AppendBatchFileQueueTest(std::vector<CString>& lines, const CString& label);

// Takes the first queued file, with its quotes, into the variable.
void AppendBatchFileQueuePop(std::vector<CString>& lines, const CString& variable);
} // namespace Quorvelant
