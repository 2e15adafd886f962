/*
 * Implements a terminal data-source field made of a byte-indexed edit with UTF-8-aware caret
 * moves, type-ahead completion and a popup list. Create loads the model through the lister and
 * only then registers the control as the presenter's view. The presenter answers Complete, Select
 * and the Select* navigation calls by calling back ShowSelection, ShowCompletion or the Show*Dsns
 * methods, which update the edit text or the popup and fire selectionChanged. While the popup is
 * open it receives the keys, and a Chosen result is passed to the presenter. Paint draws the edit
 * and its "[v]" mark, and PaintPopup places the popup below or above the field.
 */
#include "app/COdbcDsnPickerCtrl.h"

#include <algorithm>
#include <exception>

namespace Quorvelant
{
namespace
{
// UTF-8 continuation bytes have 10 as their top two bits; caret moves and deletions skip them so
// that a multi-byte character is never split.
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts one column per character by skipping continuation bytes: "é1" is 3 bytes and 2 columns.
int Columns(std::string_view text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// Rows the popup takes, tab row and header included.
constexpr int PopupHeight = 10;
} // namespace

// The presenter is bound to pickerModel, which is declared before it and so is constructed first.
COdbcDsnPickerCtrl::COdbcDsnPickerCtrl() : presenter(pickerModel) {}

COdbcDsnPickerCtrl::~COdbcDsnPickerCtrl() = default;

bool COdbcDsnPickerCtrl::Create(const DataSourceLister& lister)
{
    try
    {
        // Only std::exception types become createError, and SetView is skipped when listing fails.
        pickerModel.LoadDataSources(lister);
    }
    catch (const std::exception& error)
    {
        createError = CString("The ODBC data sources cannot be listed: ") + error.what();
        return false;
    }
    presenter.SetView(this);
    return true;
}

void COdbcDsnPickerCtrl::TogglePopupWindow()
{
    if (popup)
    {
        popup.reset();
        return;
    }
    // The popup must exist before the Show*Dsns calls, because the control forwards them only
    // while a popup is open; all three tabs are filled before the preselection.
    popup = std::make_unique<COdbcDsnPopup>();
    presenter.ShowDsns32();
    presenter.ShowDsns64();
    presenter.ShowAllDsns();
    // Preselect also picks the bitness tab that is shown first.
    if (pickerModel.currentSelection)
        popup->Preselect(*pickerModel.currentSelection);
}

void COdbcDsnPickerCtrl::OnKey(const TerminalKey& key)
{
    if (popup)
    {
        // Alt+Down and Alt+Up close an open popup without choosing.
        if (key.code == TerminalKey::AltDown || key.code == TerminalKey::AltUp)
        {
            TogglePopupWindow();
            return;
        }
        const int notification = popup->OnKey(key);
        if (notification == COdbcDsnPopup::Chosen)
        {
            const std::optional<OdbcDsnSelection> chosen = popup->GetChosenSelection();
            if (chosen)
                presenter.Select(*chosen);
            // The popup closes on Chosen even when no selection comes back.
            popup.reset();
        }
        else if (notification == COdbcDsnPopup::Cancelled)
        {
            popup.reset();
        }
        return;
    }

    switch (key.code)
    {
    case TerminalKey::Backspace:
        // Set before the edit so that OnEditChange skips completion; otherwise deleting a
        // suggested tail would bring it straight back.
        deleting = true;
        DeleteBackward();
        break;
    case TerminalKey::Delete:
        deleting = true;
        DeleteForward();
        break;
    case TerminalKey::PageUp:
    // PageUp and PageDown act like Home and End and jump to the first or last data source.
    case TerminalKey::Home: presenter.SelectFirst(); break;
    case TerminalKey::PageDown:
    case TerminalKey::End: presenter.SelectLast(); break;
    case TerminalKey::Up: presenter.SelectPrevious(); break;
    case TerminalKey::Down: presenter.SelectNext(); break;
    case TerminalKey::F4:
    case TerminalKey::AltDown:
    case TerminalKey::AltUp: TogglePopupWindow(); break;
    case TerminalKey::Left:
        // Moves the caret; a selection collapses to its start.
        deleting = false;
        // With no selection, the caret steps back over one whole character: at byte 2 after "é",
        // it goes to byte 1, sees a continuation byte, and stops at 0.
        if (selectionStart == selectionEnd)
        {
            while (selectionStart > 0 && IsContinuationByte(editText[--selectionStart]))
            {
            }
        }
        selectionEnd = selectionStart;
        break;
    case TerminalKey::Right:
        deleting = false;
        // A selection collapses to its end; an empty selection steps over one whole character.
        if (selectionStart == selectionEnd && selectionEnd < editText.GetLength())
        {
            do
                ++selectionEnd;
            while (selectionEnd < editText.GetLength() && IsContinuationByte(editText[selectionEnd]));
        }
        selectionStart = selectionEnd;
        break;
    case TerminalKey::Character:
        deleting = false;
        ReplaceSelection(key.text);
        break;
    default: break;
    }
}

void COdbcDsnPickerCtrl::OnFocus()
{
    // Selecting everything on focus lets the first typed character replace the whole text.
    selectionStart = 0;
    selectionEnd = editText.GetLength();
}

void COdbcDsnPickerCtrl::SetEditText(const CString& text, int start)
{
    editText = text;
    // The selection runs from the clamped start to the end of the text, which is how a completion
    // shows its suggested tail as selected.
    selectionStart = std::clamp(start, 0, editText.GetLength());
    selectionEnd = editText.GetLength();
}

void COdbcDsnPickerCtrl::ReplaceSelection(const CString& text)
{
    std::string& edit = editText.str();
    // Offsets are in bytes. Every typed character and deletion passes through here and then
    // OnEditChange, leaving the caret after the inserted text.
    edit.replace(static_cast<size_t>(selectionStart), static_cast<size_t>(selectionEnd - selectionStart), text.str());
    selectionStart = selectionEnd = selectionStart + text.GetLength();
    OnEditChange();
}

void COdbcDsnPickerCtrl::DeleteBackward()
{
    if (selectionStart == selectionEnd)
    {
        // At the start of the text there is nothing to delete, so no change is reported.
        if (selectionStart == 0)
            return;
        do
            --selectionStart;
        while (selectionStart > 0 && IsContinuationByte(editText[selectionStart]));
    }
    ReplaceSelection(CString());
}

void COdbcDsnPickerCtrl::DeleteForward()
{
    if (selectionStart == selectionEnd)
    {
        if (selectionEnd >= editText.GetLength())
            return;
        do
            ++selectionEnd;
        while (selectionEnd < editText.GetLength() && IsContinuationByte(editText[selectionEnd]));
    }
    ReplaceSelection(CString());
}

void COdbcDsnPickerCtrl::OnEditChange()
{
    // An empty text never completes, and completing prevents a nested completion while the
    // presenter runs.
    if (completing || deleting || editText.IsEmpty())
        return;
    completing = true;
    // The presenter answers through ShowCompletion, which puts the first match in the edit and
    // selects everything after the typed length, so the next character replaces the suggestion.
    presenter.Complete(editText);
    completing = false;
}

void COdbcDsnPickerCtrl::NotifySelectionChanged()
{
    if (selectionChanged)
        selectionChanged(pickerModel.currentSelection);
}

void COdbcDsnPickerCtrl::ShowDsns32(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model)
{
    if (popup)
        popup->ShowDsns32(dsns, model);
}

void COdbcDsnPickerCtrl::ShowDsns64(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model)
{
    if (popup)
        popup->ShowDsns64(dsns, model);
}

void COdbcDsnPickerCtrl::ShowAllDsns(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model)
{
    if (popup)
        popup->ShowAllDsns(dsns, model);
}

void COdbcDsnPickerCtrl::ShowSelection(const OdbcDsnSelection& selection)
{
    // A selection with an empty name clears the field.
    SetEditText(selection.name.IsEmpty() ? CString() : selection.GetDisplayText(), 0);
    NotifySelectionChanged();
}

void COdbcDsnPickerCtrl::ShowCompletion(const CString& typed, const std::vector<OdbcDsnSelection>& matches)
{
    // Without matches, the typed text stays as it is.
    if (matches.empty())
        return;
    SetEditText(matches.front().GetDisplayText(), typed.GetLength());
    NotifySelectionChanged();
}

void COdbcDsnPickerCtrl::Paint(ITerminalScreen& screen, int row, int column, int width, bool focused) const
{
    // Three columns are kept for "[v]", so a width of 3 or less draws nothing.
    const int editWidth = width - 3;
    if (editWidth < 1)
        return;
    const std::string& text = editText.str();
    screen.Put(row, column, std::string(static_cast<size_t>(editWidth), ' '), TerminalAttribute::Underline);
    // A text longer than the field shows its end.
    size_t first = 0;
    // Leading characters are dropped until the rest fits in editWidth - 1 columns, which leaves a
    // column for the caret. With editWidth 5, "abcdefg" shows as "defg".
    while (Columns(std::string_view(text).substr(first)) > editWidth - 1)
    {
        ++first;
        while (first < text.size() && IsContinuationByte(text[first]))
            ++first;
    }
    // The selection is clipped to the visible part of the text.
    const size_t start = std::max(first, static_cast<size_t>(selectionStart));
    const size_t end = std::max(start, static_cast<size_t>(selectionEnd));
    screen.Put(row, column, std::string_view(text).substr(first), TerminalAttribute::Underline);
    if (focused && end > start)
        screen.Put(row, column + Columns(std::string_view(text).substr(first, start - first)),
                   std::string_view(text).substr(start, end - start), TerminalAttribute::Reverse);
    // The mark is reversed while the popup is open.
    screen.Put(row, column + editWidth, "[v]", popup ? TerminalAttribute::Reverse : TerminalAttribute::Normal);
    if (focused)
        screen.PlaceCursor(row, column + Columns(std::string_view(text).substr(first, start - first)));
}

void COdbcDsnPickerCtrl::PaintPopup(ITerminalScreen& screen, int fieldRow, int column, int width) const
{
    if (!popup)
        return;
    // With a 24-row screen and the field on row 20, below is 3, so the popup takes 10 rows
    // starting at row 10.
    const int below = screen.Height() - (fieldRow + 1);
    int top = fieldRow + 1;
    int height = std::min(PopupHeight, below);
    // The popup moves above the field only when it does not fit below and there is more room
    // above.
    if (below < PopupHeight && fieldRow > below)
    {
        height = std::min(PopupHeight, fieldRow);
        top = fieldRow - height;
    }
    popup->Paint(screen, top, column, height, width);
}
} // namespace Quorvelant
