#pragma once

#include "platform/CString.h"

// Sets name to value in the process environment, or removes name when remove is true.
bool SetProcessEnvironmentVariable(const CString& name, const CString& value, bool remove);

// The variable's value with *found true; an empty text and *found false when it does not exist.
CString GetEnvironmentVariableText(const CString& name, bool* found);

// A text "QVENV~" + name + one closing character becomes the value of that variable when it exists;
// every other text, and a reference to an undefined variable, stays as it is.
void ResolveEnvironmentReference(CString& text);
