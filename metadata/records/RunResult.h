#pragma once

#include "platform/CString.h"

#include <cstdint>

namespace Quorvelant::TargetAccess
{
// The job context of a run as the target-access layer reports it with an error-log entry.
struct RunResult
{
    CString jobName;
    CString taskName;
    int32_t jobNumber = 0;
    int32_t taskNumber = 0;
    CString resultMessage;
    int32_t status = 0;
    int32_t lastNumber = 0;
};
} // namespace Quorvelant::TargetAccess
