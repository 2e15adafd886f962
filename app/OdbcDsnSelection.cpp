/*
 * Gives a data source its display text, the name followed by the bit count of its architecture,
 * and the ordering the picker's sets use.
 */
#include "app/OdbcDsnSelection.h"

#include "platform/TextConversion.h"
#include "rdbms/ArchitectureText.h"

CString OdbcDsnSelection::GetDisplayText() const
{
    const std::wstring bits =
        Quorvelant::Rdbms::ArchitectureToString(static_cast<Quorvelant::Architecture>(architecture));
    return name + " (" + Quorvelant::Platform::WideToUtf8(bits) + "-bit)";
}

bool OdbcDsnSelectionLess::operator()(const OdbcDsnSelection& a, const OdbcDsnSelection& b) const
{
    if (a.architecture != b.architecture)
        return a.architecture > b.architecture;
    return a.name.CompareNoCase(b.name) < 0;
}
