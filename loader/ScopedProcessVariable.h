#pragma once

#include "platform/CString.h"

// A process environment variable that a child inherits while it runs: set when made, removed when the object
// goes, whatever way the run ended.
class ScopedProcessVariable
{
public:
    ScopedProcessVariable(const CString& name, const CString& value);
    ~ScopedProcessVariable();
    ScopedProcessVariable(const ScopedProcessVariable&) = delete;
    ScopedProcessVariable& operator=(const ScopedProcessVariable&) = delete;

private:
    CString name;
};
