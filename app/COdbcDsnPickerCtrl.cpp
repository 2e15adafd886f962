#include "app/COdbcDsnPickerCtrl.h"

#include <algorithm>
#include <exception>

namespace Quorvelant
{
namespace
{
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int Columns(std::string_view text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// Rows the popup takes, tab row and header included.
constexpr int PopupHeight = 10;
} // namespace

COdbcDsnPickerCtrl::COdbcDsnPickerCtrl() : presenter_(model_) {}

COdbcDsnPickerCtrl::~COdbcDsnPickerCtrl() = default;

bool COdbcDsnPickerCtrl::Create(const DataSourceLister& lister)
{
    try
    {
        model_.LoadDataSources(lister);
    }
    catch (const std::exception& error)
    {
        createError_ = CString("The ODBC data sources cannot be listed: ") + error.what();
        return false;
    }
    presenter_.SetView(this);
    return true;
}

void COdbcDsnPickerCtrl::TogglePopupWindow()
{
    if (popup_)
    {
        popup_.reset();
        return;
    }
    popup_ = std::make_unique<COdbcDsnPopup>();
    presenter_.ShowDsns32();
    presenter_.ShowDsns64();
    presenter_.ShowAllDsns();
    if (model_.currentSelection)
        popup_->Preselect(*model_.currentSelection);
}

void COdbcDsnPickerCtrl::OnKey(const TerminalKey& key)
{
    if (popup_)
    {
        if (key.code == TerminalKey::AltDown || key.code == TerminalKey::AltUp)
        {
            TogglePopupWindow();
            return;
        }
        const int notification = popup_->OnKey(key);
        if (notification == COdbcDsnPopup::Chosen)
        {
            const std::optional<OdbcDsnSelection> chosen = popup_->GetChosenSelection();
            if (chosen)
                presenter_.Select(*chosen);
            popup_.reset();
        }
        else if (notification == COdbcDsnPopup::Cancelled)
        {
            popup_.reset();
        }
        return;
    }

    switch (key.code)
    {
    case TerminalKey::Backspace:
        deleting_ = true;
        DeleteBackward();
        break;
    case TerminalKey::Delete:
        deleting_ = true;
        DeleteForward();
        break;
    case TerminalKey::PageUp:
    case TerminalKey::Home: presenter_.SelectFirst(); break;
    case TerminalKey::PageDown:
    case TerminalKey::End: presenter_.SelectLast(); break;
    case TerminalKey::Up: presenter_.SelectPrevious(); break;
    case TerminalKey::Down: presenter_.SelectNext(); break;
    case TerminalKey::F4:
    case TerminalKey::AltDown:
    case TerminalKey::AltUp: TogglePopupWindow(); break;
    case TerminalKey::Left:
        // Moves the caret; a selection collapses to its start.
        deleting_ = false;
        if (selectionStart_ == selectionEnd_)
        {
            while (selectionStart_ > 0 && IsContinuationByte(editText_[--selectionStart_]))
            {
            }
        }
        selectionEnd_ = selectionStart_;
        break;
    case TerminalKey::Right:
        deleting_ = false;
        if (selectionStart_ == selectionEnd_ && selectionEnd_ < editText_.GetLength())
        {
            do
                ++selectionEnd_;
            while (selectionEnd_ < editText_.GetLength() && IsContinuationByte(editText_[selectionEnd_]));
        }
        selectionStart_ = selectionEnd_;
        break;
    case TerminalKey::Character:
        deleting_ = false;
        ReplaceSelection(key.text);
        break;
    default: break;
    }
}

void COdbcDsnPickerCtrl::OnFocus()
{
    selectionStart_ = 0;
    selectionEnd_ = editText_.GetLength();
}

void COdbcDsnPickerCtrl::SetEditText(const CString& text, int selectionStart)
{
    editText_ = text;
    selectionStart_ = std::clamp(selectionStart, 0, editText_.GetLength());
    selectionEnd_ = editText_.GetLength();
}

void COdbcDsnPickerCtrl::ReplaceSelection(const CString& text)
{
    std::string& edit = editText_.str();
    edit.replace(static_cast<size_t>(selectionStart_), static_cast<size_t>(selectionEnd_ - selectionStart_),
                 text.str());
    selectionStart_ = selectionEnd_ = selectionStart_ + text.GetLength();
    OnEditChange();
}

void COdbcDsnPickerCtrl::DeleteBackward()
{
    if (selectionStart_ == selectionEnd_)
    {
        if (selectionStart_ == 0)
            return;
        do
            --selectionStart_;
        while (selectionStart_ > 0 && IsContinuationByte(editText_[selectionStart_]));
    }
    ReplaceSelection(CString());
}

void COdbcDsnPickerCtrl::DeleteForward()
{
    if (selectionStart_ == selectionEnd_)
    {
        if (selectionEnd_ >= editText_.GetLength())
            return;
        do
            ++selectionEnd_;
        while (selectionEnd_ < editText_.GetLength() && IsContinuationByte(editText_[selectionEnd_]));
    }
    ReplaceSelection(CString());
}

void COdbcDsnPickerCtrl::OnEditChange()
{
    if (completing_ || deleting_ || editText_.IsEmpty())
        return;
    completing_ = true;
    presenter_.Complete(editText_);
    completing_ = false;
}

void COdbcDsnPickerCtrl::NotifySelectionChanged()
{
    if (selectionChanged)
        selectionChanged(model_.currentSelection);
}

void COdbcDsnPickerCtrl::ShowDsns32(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model)
{
    if (popup_)
        popup_->ShowDsns32(dsns, model);
}

void COdbcDsnPickerCtrl::ShowDsns64(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model)
{
    if (popup_)
        popup_->ShowDsns64(dsns, model);
}

void COdbcDsnPickerCtrl::ShowAllDsns(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model)
{
    if (popup_)
        popup_->ShowAllDsns(dsns, model);
}

void COdbcDsnPickerCtrl::ShowSelection(const OdbcDsnSelection& selection)
{
    SetEditText(selection.name.IsEmpty() ? CString() : selection.GetDisplayText(), 0);
    NotifySelectionChanged();
}

void COdbcDsnPickerCtrl::ShowCompletion(const CString& typed, const std::vector<OdbcDsnSelection>& matches)
{
    if (matches.empty())
        return;
    SetEditText(matches.front().GetDisplayText(), typed.GetLength());
    NotifySelectionChanged();
}

void COdbcDsnPickerCtrl::Paint(ITerminalScreen& screen, int row, int column, int width, bool focused) const
{
    const int editWidth = width - 3;
    if (editWidth < 1)
        return;
    const std::string& text = editText_.str();
    screen.Put(row, column, std::string(static_cast<size_t>(editWidth), ' '), TerminalAttribute::Underline);
    // A text longer than the field shows its end.
    size_t first = 0;
    while (Columns(std::string_view(text).substr(first)) > editWidth - 1)
    {
        ++first;
        while (first < text.size() && IsContinuationByte(text[first]))
            ++first;
    }
    const size_t start = std::max(first, static_cast<size_t>(selectionStart_));
    const size_t end = std::max(start, static_cast<size_t>(selectionEnd_));
    screen.Put(row, column, std::string_view(text).substr(first), TerminalAttribute::Underline);
    if (focused && end > start)
        screen.Put(row, column + Columns(std::string_view(text).substr(first, start - first)),
                   std::string_view(text).substr(start, end - start), TerminalAttribute::Reverse);
    screen.Put(row, column + editWidth, "[v]", popup_ ? TerminalAttribute::Reverse : TerminalAttribute::Normal);
    if (focused)
        screen.PlaceCursor(row, column + Columns(std::string_view(text).substr(first, start - first)));
}

void COdbcDsnPickerCtrl::PaintPopup(ITerminalScreen& screen, int fieldRow, int column, int width) const
{
    if (!popup_)
        return;
    const int below = screen.Height() - (fieldRow + 1);
    int top = fieldRow + 1;
    int height = std::min(PopupHeight, below);
    if (below < PopupHeight && fieldRow > below)
    {
        height = std::min(PopupHeight, fieldRow);
        top = fieldRow - height;
    }
    popup_->Paint(screen, top, column, height, width);
}
} // namespace Quorvelant
