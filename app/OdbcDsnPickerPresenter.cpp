#include "app/OdbcDsnPickerPresenter.h"

namespace Quorvelant
{
void OdbcDsnPickerPresenter::SetView(IOdbcDsnPickerView* view)
{
    view_ = view;
    if (view_ && model_->currentSelection)
        view_->ShowSelection(*model_->currentSelection);
}

void OdbcDsnPickerPresenter::MakeCurrent(const OdbcDsnSelection& selection)
{
    model_->currentSelection = selection;
    view_->ShowSelection(selection);
}

void OdbcDsnPickerPresenter::Select(const OdbcDsnSelection& selection)
{
    if (view_)
        MakeCurrent(selection);
}

void OdbcDsnPickerPresenter::SelectFirst()
{
    if (view_ && !model_->allDsns.empty())
        MakeCurrent(*model_->allDsns.begin());
}

void OdbcDsnPickerPresenter::SelectLast()
{
    if (view_ && !model_->allDsns.empty())
        MakeCurrent(*model_->allDsns.rbegin());
}

void OdbcDsnPickerPresenter::SelectNext()
{
    if (!view_ || model_->allDsns.empty())
        return;
    if (!model_->currentSelection)
        MakeCurrent(*model_->allDsns.begin());
    else if (std::optional<OdbcDsnSelection> next = model_->FindNext())
        MakeCurrent(*next);
    else
        MakeCurrent(*model_->allDsns.rbegin());
}

void OdbcDsnPickerPresenter::SelectPrevious()
{
    if (!view_ || model_->allDsns.empty())
        return;
    if (!model_->currentSelection)
        MakeCurrent(*model_->allDsns.rbegin());
    else if (std::optional<OdbcDsnSelection> previous = model_->FindPrevious())
        MakeCurrent(*previous);
    else
        MakeCurrent(*model_->allDsns.begin());
}

void OdbcDsnPickerPresenter::ShowDsns32()
{
    if (view_)
        view_->ShowDsns32(model_->dsns32, *model_);
}

void OdbcDsnPickerPresenter::ShowDsns64()
{
    if (view_)
        view_->ShowDsns64(model_->dsns64, *model_);
}

void OdbcDsnPickerPresenter::ShowAllDsns()
{
    if (view_)
        view_->ShowAllDsns(model_->allDsns, *model_);
}

void OdbcDsnPickerPresenter::Complete(const CString& typed)
{
    if (!view_)
        return;
    const std::vector<OdbcDsnSelection> matches = model_->FindMatches(typed);
    if (matches.empty())
        return;
    model_->currentSelection = matches.front();
    view_->ShowCompletion(typed, matches);
}
} // namespace Quorvelant
