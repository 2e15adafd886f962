/*
 * Defines the thrower behind every numbered precondition failure; it always throws
 * std::logic_error and never returns.
 */
#include "OdbcBridgeCommonLib/Precondition.h"

#include <stdexcept>
#include <string>

namespace Quorvelant
{
void ThrowPreconditionFailure(const char* source, int check)
{
    throw std::logic_error(std::string("Precondition failed at ") + source + ":" + std::to_string(check));
}
} // namespace Quorvelant
