#pragma once

#include "app/ITerminalScreen.h"
#include "app/OdbcDsnPickerModel.h"
#include "app/OdbcDsnSelection.h"
#include "app/TerminalKey.h"
#include "platform/CString.h"

#include <array>
#include <optional>
#include <vector>

namespace Quorvelant
{
// The picker's popup: three tabs, "32-bit", "64-bit" and "All", each a list of data sources. It reports a
// choice or a cancel to the picker and never changes the picker's selection itself.
class COdbcDsnPopup
{
public:
    enum Tab
    {
        Tab32 = 0,
        Tab64 = 1,
        TabAll = 2,
    };
    // Notification codes to the owner.
    static constexpr int Chosen = 9;
    static constexpr int Cancelled = 10;

    // Fill one list in the set's order and select the row of the model's current selection.
    void ShowDsns32(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model) { Fill(Tab32, dsns, model); }
    void ShowDsns64(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model) { Fill(Tab64, dsns, model); }
    void ShowAllDsns(const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model) { Fill(TabAll, dsns, model); }
    // Keeps the selection as the chosen one and shows the tab of its architecture.
    void Preselect(const OdbcDsnSelection& selection);
    void ShowTab(Tab tab) { visibleTab = tab; }
    Tab GetVisibleTab() const { return visibleTab; }

    // A key while the popup is open: 0, or the notification to the owner (Chosen or Cancelled).
    int OnKey(const TerminalKey& key);
    const std::optional<OdbcDsnSelection>& GetChosenSelection() const { return chosen; }

    // The column headers and the rows' cells of a tab's list, and its selected row (-1 for none).
    static std::vector<CString> Headers(Tab tab);
    std::vector<std::vector<CString>> Rows(Tab tab) const;
    int GetSelectedRow(Tab tab) const { return lists[tab].selected; }
    // What an empty list shows.
    static CString EmptyText(Tab tab);

    void Paint(ITerminalScreen& screen, int top, int left, int height, int width) const;

private:
    struct List
    {
        std::vector<OdbcDsnSelection> rows;
        int selected = -1;
    };

    void Fill(Tab tab, const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model);
    void MoveRow(int delta);
    int Choose();

    std::array<List, 3> lists;
    Tab visibleTab = Tab64;
    std::optional<OdbcDsnSelection> chosen;
};
} // namespace Quorvelant
