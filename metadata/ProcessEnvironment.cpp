/*
 * Wraps the platform environment calls in CString texts and resolves "QVENV~" references through
 * them.
 */
#include "metadata/ProcessEnvironment.h"

#include "platform/Environment.h"

bool SetProcessEnvironmentVariable(const CString& name, const CString& value, bool remove)
{
    if (remove)
        return Quorvelant::Platform::UnsetEnv(name.str());
    return Quorvelant::Platform::SetEnv(name.str(), value.str());
}

CString GetEnvironmentVariableText(const CString& name, bool* found)
{
    const auto value = Quorvelant::Platform::GetEnv(name.str());
    if (found)
        *found = value.has_value();
    return value ? CString(*value) : CString();
}

void ResolveEnvironmentReference(CString& text)
{
    static const char Prefix[] = "QVENV~";
    const int prefixLength = sizeof(Prefix) - 1;
    if (text.Left(prefixLength) != Prefix)
        return;
    // The last character closes the reference whatever it is.
    const CString name = text.Mid(prefixLength, text.GetLength() - prefixLength - 1);
    // For "QVENV~HOME}" the name is "HOME"; "QVENV~X" gives an empty name and the text stays.
    if (name.IsEmpty())
        return;
    bool found = false;
    const CString value = GetEnvironmentVariableText(name, &found);
    // An empty value of an existing variable still replaces the text.
    if (found)
        text = value;
}
