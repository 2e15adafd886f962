/*
 * Turns user actions into changes of the model's currentSelection and asks the view to show them.
 * Every action does nothing while no view is attached, so SetView must come first. MakeCurrent
 * writes the selection and calls ShowSelection, and it relies on its callers having checked for
 * the view. Complete is the one path that sets the selection without ShowSelection, leaving the
 * view to show the completion instead.
 */
#include "app/OdbcDsnPickerPresenter.h"

namespace Quorvelant
{
// A null view detaches. Attaching shows any selection already held, for example one kept across a
// reload.
void OdbcDsnPickerPresenter::SetView(IOdbcDsnPickerView* view)
{
    this->view = view;
    if (view && model->currentSelection)
        view->ShowSelection(*model->currentSelection);
}

void OdbcDsnPickerPresenter::MakeCurrent(const OdbcDsnSelection& selection)
{
    model->currentSelection = selection;
    view->ShowSelection(selection);
}

void OdbcDsnPickerPresenter::Select(const OdbcDsnSelection& selection)
{
    if (view)
        MakeCurrent(selection);
}

void OdbcDsnPickerPresenter::SelectFirst()
{
    if (view && !model->allDsns.empty())
        MakeCurrent(*model->allDsns.begin());
}

void OdbcDsnPickerPresenter::SelectLast()
{
    if (view && !model->allDsns.empty())
        MakeCurrent(*model->allDsns.rbegin());
}

void OdbcDsnPickerPresenter::SelectNext()
{
    if (!view || model->allDsns.empty())
        return;
    // With no selection yet, stepping starts at the first entry. If allDsns no longer holds the
    // current selection, FindNext is empty and the selection jumps to the last entry.
    if (!model->currentSelection)
        MakeCurrent(*model->allDsns.begin());
    else if (std::optional<OdbcDsnSelection> next = model->FindNext())
        MakeCurrent(*next);
    else
        MakeCurrent(*model->allDsns.rbegin());
}

void OdbcDsnPickerPresenter::SelectPrevious()
{
    if (!view || model->allDsns.empty())
        return;
    if (!model->currentSelection)
        MakeCurrent(*model->allDsns.rbegin());
    else if (std::optional<OdbcDsnSelection> previous = model->FindPrevious())
        MakeCurrent(*previous);
    else
        MakeCurrent(*model->allDsns.begin());
}

void OdbcDsnPickerPresenter::ShowDsns32()
{
    if (view)
        view->ShowDsns32(model->dsns32, *model);
}

void OdbcDsnPickerPresenter::ShowDsns64()
{
    if (view)
        view->ShowDsns64(model->dsns64, *model);
}

void OdbcDsnPickerPresenter::ShowAllDsns()
{
    if (view)
        view->ShowAllDsns(model->allDsns, *model);
}

void OdbcDsnPickerPresenter::Complete(const CString& typed)
{
    if (!view)
        return;
    const std::vector<OdbcDsnSelection> matches = model->FindMatches(typed);
    if (matches.empty())
        return;
    model->currentSelection = matches.front();
    view->ShowCompletion(typed, matches);
}
} // namespace Quorvelant
