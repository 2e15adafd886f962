#include "scripts/WrittenScript.h"

#include "platform/Environment.h"

#include <stdexcept>

namespace Quorvelant
{
WrittenScript::~WrittenScript()
{
    for (const CString& name : environmentNames)
        Platform::UnsetEnv(name.str());
}

void WrittenScript::PutSecret(const CString& name, const CString& value)
{
    // Owned from before the set, so that a half-done set is removed too.
    environmentNames.insert(name);
    if (!Platform::SetEnv(name.str(), value.str()))
        throw std::runtime_error("The script variable " + name.str() + " cannot be set in the environment.");
}

CString WrittenScript::CommandLine() const
{
    return "\"" + program + "\" " + arguments;
}
} // namespace Quorvelant
