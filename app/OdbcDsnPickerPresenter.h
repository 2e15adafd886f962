#pragma once

#include "app/IOdbcDsnPickerView.h"
#include "app/OdbcDsnPickerModel.h"

namespace Quorvelant
{
// Moves the picker's selection and shows it; does nothing until the picker has a view.
class OdbcDsnPickerPresenter
{
public:
    explicit OdbcDsnPickerPresenter(OdbcDsnPickerModel& model) : model(&model) {}

    void SetView(IOdbcDsnPickerView* view);
    void Select(const OdbcDsnSelection& selection);
    void SelectFirst();
    void SelectLast();
    void SelectNext();
    void SelectPrevious();
    void ShowDsns32();
    void ShowDsns64();
    void ShowAllDsns();
    // Type-ahead: the first data source whose display text begins with the typed text becomes current.
    void Complete(const CString& typed);

private:
    void MakeCurrent(const OdbcDsnSelection& selection);

    OdbcDsnPickerModel* model;
    IOdbcDsnPickerView* view = nullptr;
};
} // namespace Quorvelant
