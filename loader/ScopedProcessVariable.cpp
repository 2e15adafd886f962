#include "loader/ScopedProcessVariable.h"

#include "metadata/ProcessEnvironment.h"

ScopedProcessVariable::ScopedProcessVariable(const CString& name, const CString& value) : name_(name)
{
    SetProcessEnvironmentVariable(name_, value, false);
}

ScopedProcessVariable::~ScopedProcessVariable()
{
    SetProcessEnvironmentVariable(name_, CString(), true);
}
