#pragma once

#include "app/OdbcDsnSelection.h"
#include "platform/CString.h"

#include <set>
#include <vector>

namespace Quorvelant
{
class OdbcDsnPickerModel;

using OdbcDsnSet = std::set<OdbcDsnSelection, OdbcDsnSelectionLess>;

// The data-source picker as its presenter sees it.
class IOdbcDsnPickerView
{
public:
    virtual ~IOdbcDsnPickerView() = default;
    virtual void ShowDsns32(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model) = 0;
    virtual void ShowDsns64(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model) = 0;
    virtual void ShowAllDsns(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model) = 0;
    virtual void ShowSelection(const OdbcDsnSelection& selection) = 0;
    // The typed text and the data sources whose display text begins with it.
    virtual void ShowCompletion(const CString& typed, const std::vector<OdbcDsnSelection>& matches) = 0;
};
} // namespace Quorvelant
