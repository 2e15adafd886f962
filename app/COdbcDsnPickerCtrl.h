#pragma once

#include "app/COdbcDsnPopup.h"
#include "app/IOdbcDsnPickerView.h"
#include "app/ITerminalScreen.h"
#include "app/OdbcDsnPickerModel.h"
#include "app/OdbcDsnPickerPresenter.h"
#include "app/TerminalKey.h"
#include "platform/CString.h"

#include <functional>
#include <memory>
#include <optional>

namespace Quorvelant
{
// The data-source field of the options dialog: an edit with type-ahead completion and key navigation
// over the data sources of both bitnesses, and a popup that lists them by bitness.
class COdbcDsnPickerCtrl : public IOdbcDsnPickerView
{
public:
    COdbcDsnPickerCtrl();
    ~COdbcDsnPickerCtrl() override;
    COdbcDsnPickerCtrl(const COdbcDsnPickerCtrl&) = delete;
    COdbcDsnPickerCtrl& operator=(const COdbcDsnPickerCtrl&) = delete;

    // Lists the data sources (the driver managers' by default) and becomes the presenter's view; false,
    // with the reason in GetCreateError, when they cannot be listed.
    bool Create(const DataSourceLister& lister = {});
    const CString& GetCreateError() const { return createError; }

    void TogglePopupWindow();
    bool IsPopupOpen() const { return popup != nullptr; }
    const COdbcDsnPopup* GetPopup() const { return popup.get(); }

    const std::optional<OdbcDsnSelection>& GetCurrentSelection() const { return pickerModel.currentSelection; }
    OdbcDsnPickerPresenter& GetPresenter() { return presenter; }

    // A key while the field has the focus.
    void OnKey(const TerminalKey& key);
    // Gaining the focus selects the whole text.
    void OnFocus();

    const CString& GetEditText() const { return editText; }
    // The selected part of the edit text, in bytes [start, end).
    int GetSelectionStart() const { return selectionStart; }
    int GetSelectionEnd() const { return selectionEnd; }

    // The edit and its drop-down mark on one row; the popup below (or above, when it does not fit).
    void Paint(ITerminalScreen& screen, int row, int column, int width, bool focused) const;
    void PaintPopup(ITerminalScreen& screen, int fieldRow, int column, int width) const;

    void ShowDsns32(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model) override;
    void ShowDsns64(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model) override;
    void ShowAllDsns(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model) override;
    void ShowSelection(const OdbcDsnSelection& selection) override;
    void ShowCompletion(const CString& typed, const std::vector<OdbcDsnSelection>& matches) override;

    // Called with the current selection whenever the field shows a new one; nothing sets it yet.
    std::function<void(const std::optional<OdbcDsnSelection>&)> selectionChanged;

private:
    void SetEditText(const CString& text, int start);
    void ReplaceSelection(const CString& text);
    void DeleteBackward();
    void DeleteForward();
    void OnEditChange();
    void NotifySelectionChanged();

    OdbcDsnPickerModel pickerModel;
    OdbcDsnPickerPresenter presenter;
    std::unique_ptr<COdbcDsnPopup> popup;
    CString editText;
    int selectionStart = 0;
    int selectionEnd = 0;
    // Set while a completion writes into the edit, so that it does not start another one.
    bool completing = false;
    // Set by Backspace and Delete, cleared by any other key: deleting never completes.
    bool deleting = false;
    CString createError;
};
} // namespace Quorvelant
