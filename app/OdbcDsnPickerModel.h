#pragma once

#include "app/IOdbcDsnPickerView.h"
#include "app/OdbcDsnSelection.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvelant
{
// The data sources of one architecture as (name, description).
using DataSourceLister = std::function<std::vector<std::pair<std::wstring, std::wstring>>(int architecture)>;

// The data sources of both bitnesses and the picker's current selection.
class OdbcDsnPickerModel
{
public:
    // Fills the three sets from the lister (the driver managers by default); the selection stays.
    // Errors of the lister reach the caller.
    void LoadDataSources(const DataSourceLister& lister = {});

    // The neighbour of the current selection in the all set (the selection itself at the ends); empty
    // when there is no current selection or the set does not hold it.
    std::optional<OdbcDsnSelection> FindNext() const;
    std::optional<OdbcDsnSelection> FindPrevious() const;
    // The data sources of the all set whose display text begins with the typed text, case aside.
    std::vector<OdbcDsnSelection> FindMatches(const CString& typed) const;

    std::optional<OdbcDsnSelection> currentSelection;
    OdbcDsnSet dsns32;
    OdbcDsnSet dsns64;
    OdbcDsnSet allDsns;
};
} // namespace Quorvelant
