/*
 * Gives a non-interactive view's default run result: job name "Develop" and last number -1.
 */
#include "loader/EmptyViewBase.h"

namespace Quorvelant::TargetAccess
{
RunResult EmptyViewBase::GetDefaultResult() const
{
    RunResult result;
    result.jobName = "Develop";
    result.lastNumber = -1;
    return result;
}
} // namespace Quorvelant::TargetAccess
