/*
 * Sets the variable in the constructor and removes it in the destructor, tying its life to the
 * object's scope.
 */
#include "loader/ScopedProcessVariable.h"

#include "metadata/ProcessEnvironment.h"

ScopedProcessVariable::ScopedProcessVariable(const CString& name, const CString& value) : name(name)
{
    SetProcessEnvironmentVariable(name, value, false);
}

ScopedProcessVariable::~ScopedProcessVariable()
{
    SetProcessEnvironmentVariable(name, CString(), true);
}
