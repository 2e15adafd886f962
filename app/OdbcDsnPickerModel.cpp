/*
 * Keeps the data sources of both architectures and the picker's current selection, and answers the
 * presenter's questions about them. LoadDataSources asks the lister once per architecture and puts
 * each entry both in its own set and in allDsns. FindNext and FindPrevious step through allDsns
 * from currentSelection, and FindMatches scans allDsns for type-ahead. The sets are cleared on
 * each load but currentSelection is not, so it may name an entry that is no longer present.
 */
#include "app/OdbcDsnPickerModel.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "platform/TextConversion.h"

#include <iterator>

namespace Quorvelant
{
void OdbcDsnPickerModel::LoadDataSources(const DataSourceLister& lister)
{
    dsns32.clear();
    dsns64.clear();
    allDsns.clear();
    const DataSourceLister& list = lister ? lister : DataSourceLister(QvOdbc::QvOdbcListDataSources);
    // Architecture 0 fills dsns32 and 1 fills dsns64; both also feed allDsns.
    for (const int architecture : {0, 1})
    {
        OdbcDsnSet& own = architecture == 0 ? dsns32 : dsns64;
        for (const auto& [name, description] : list(architecture))
        {
            const OdbcDsnSelection selection{Platform::WideToUtf8(name), Platform::WideToUtf8(description),
                                             architecture};
            own.insert(selection);
            allDsns.insert(selection);
        }
    }
}

std::optional<OdbcDsnSelection> OdbcDsnPickerModel::FindNext() const
{
    if (!currentSelection)
        return std::nullopt;
    const auto found = allDsns.find(*currentSelection);
    if (found == allDsns.end())
        return std::nullopt;
    const auto next = std::next(found);
    return next == allDsns.end() ? *found : *next;
}

std::optional<OdbcDsnSelection> OdbcDsnPickerModel::FindPrevious() const
{
    if (!currentSelection)
        return std::nullopt;
    const auto found = allDsns.find(*currentSelection);
    if (found == allDsns.end())
        return std::nullopt;
    return found == allDsns.begin() ? *found : *std::prev(found);
}

std::vector<OdbcDsnSelection> OdbcDsnPickerModel::FindMatches(const CString& typed) const
{
    std::vector<OdbcDsnSelection> matches;
    for (const OdbcDsnSelection& selection : allDsns)
    {
        const CString display = selection.GetDisplayText();
        // Typed text longer than the display text never matches. An empty typed text matches every
        // entry, so matches then holds all of allDsns in its order.
        if (typed.GetLength() <= display.GetLength() && display.Left(typed.GetLength()).CompareNoCase(typed) == 0)
            matches.push_back(selection);
    }
    return matches;
}
} // namespace Quorvelant
