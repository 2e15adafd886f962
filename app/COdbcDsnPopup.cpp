/*
 * Keeps one list per tab (32-bit, 64-bit and all), each holding rows and a selected index where -1
 * means none. Fill copies a data-source set into a tab and reselects the model's current
 * selection. OnKey moves within the visible tab or cycles the tabs and returns Chosen, Cancelled
 * or 0; Choose stores the selected row in chosen. Paint fills a reversed block and draws the tab
 * row, a header and the rows, scrolled so that the selected row stays in sight.
 */
#include "app/COdbcDsnPopup.h"

#include "platform/TextConversion.h"
#include "rdbms/ArchitectureText.h"

#include <algorithm>

namespace Quorvelant
{
namespace
{
// Used both for headers and for cells, so a column fits its widest character count.
int TextWidth(const CString& text)
{
    // Columns of UTF-8 text: one per character.
    int width = 0;
    for (const char c : text.str())
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return width;
}

CString ArchitectureText(int architecture)
{
    return Platform::WideToUtf8(Rdbms::ArchitectureToString(static_cast<Architecture>(architecture)));
}
} // namespace

void COdbcDsnPopup::Fill(Tab tab, const OdbcDsnSet& dsns, const OdbcDsnPickerModel& model)
{
    List& list = lists[tab];
    list.rows.assign(dsns.begin(), dsns.end());
    // Every fill starts with no selected row, even if the tab had one before.
    list.selected = -1;
    if (!model.currentSelection)
        return;
    for (size_t row = 0; row < list.rows.size(); ++row)
    {
        const OdbcDsnSelection& dsn = list.rows[row];
        // Both the name, compared without case, and the bitness must match, because the same name
        // can appear in both bitness lists.
        if (dsn.name.CompareNoCase(model.currentSelection->name) == 0
            && dsn.architecture == model.currentSelection->architecture)
        {
            list.selected = static_cast<int>(row);
            break;
        }
    }
}

void COdbcDsnPopup::Preselect(const OdbcDsnSelection& selection)
{
    chosen = selection;
    // Any architecture other than Architecture32 opens the 64-bit tab; a preselection never opens
    // the all tab.
    visibleTab = selection.architecture == Architecture32 ? Tab32 : Tab64;
}

std::vector<CString> COdbcDsnPopup::Headers(Tab tab)
{
    switch (tab)
    {
    case Tab32: return {"32-bit DSN", "Driver"};
    case Tab64: return {"64-bit DSN", "Driver"};
    // The all tab adds an Arch column, and Rows builds its cells in the same order.
    default: return {"DSN", "Arch", "Driver"};
    }
}

std::vector<std::vector<CString>> COdbcDsnPopup::Rows(Tab tab) const
{
    std::vector<std::vector<CString>> rows;
    for (const OdbcDsnSelection& dsn : lists[tab].rows)
    {
        if (tab == TabAll)
            rows.push_back({dsn.name, ArchitectureText(dsn.architecture), dsn.driver});
        else
            rows.push_back({dsn.name, dsn.driver});
    }
    return rows;
}

CString COdbcDsnPopup::EmptyText(Tab tab)
{
    CString text = "There are no ";
    if (tab == Tab32)
        text += "32-bit ";
    else if (tab == Tab64)
        text += "64-bit ";
    return text + "DSNs available.";
}

void COdbcDsnPopup::MoveRow(int delta)
{
    List& list = lists[visibleTab];
    const int count = static_cast<int>(list.rows.size());
    if (count == 0)
        return;
    // Without a selected row, moving down starts above the first row and moving up below the last.
    const int from = list.selected >= 0 ? list.selected : (delta > 0 ? -1 : count);
    // With 5 rows and none selected, Down selects row 0 and Up selects row 4. Home and End pass
    // the whole row count, which the clamp turns into the first or last row.
    list.selected = std::clamp(from + delta, 0, count - 1);
}

int COdbcDsnPopup::Choose()
{
    const List& list = lists[visibleTab];
    // Choosing with no selected row ends the popup like Escape.
    if (list.selected < 0 || list.selected >= static_cast<int>(list.rows.size()))
        return Cancelled;
    chosen = list.rows[static_cast<size_t>(list.selected)];
    return Chosen;
}

int COdbcDsnPopup::OnKey(const TerminalKey& key)
{
    switch (key.code)
    {
    case TerminalKey::Enter:
    case TerminalKey::F4: return Choose();
    case TerminalKey::Escape: return Cancelled;
    case TerminalKey::Up: MoveRow(-1); return 0;
    case TerminalKey::Down: MoveRow(1); return 0;
    case TerminalKey::PageUp:
    case TerminalKey::Home: MoveRow(-static_cast<int>(lists[visibleTab].rows.size())); return 0;
    case TerminalKey::PageDown:
    case TerminalKey::End: MoveRow(static_cast<int>(lists[visibleTab].rows.size())); return 0;
    case TerminalKey::Right:
    case TerminalKey::Tab: visibleTab = static_cast<Tab>((visibleTab + 1) % 3); return 0;
    case TerminalKey::Left:
    // Adding 2 modulo 3 steps back one tab, so the first tab wraps around to the third.
    case TerminalKey::BackTab: visibleTab = static_cast<Tab>((visibleTab + 2) % 3); return 0;
    default: return 0;
    }
}

void COdbcDsnPopup::Paint(ITerminalScreen& screen, int top, int left, int height, int width) const
{
    if (height < 1 || width < 1)
        return;
    const CString blank(' ', width);
    for (int row = 0; row < height; ++row)
        screen.Put(top + row, left, blank.str(), TerminalAttribute::Reverse);

    // The tab row: each tab a third of the width, the visible one marked.
    const char* const tabNames[] = {"32-bit", "64-bit", "All"};
    // Each tab gets at least one column, even on a very narrow popup.
    const int tabWidth = std::max(width / 3, 1);
    for (int tab = 0; tab < 3; ++tab)
    {
        CString label = tab == visibleTab ? CString("[") + tabNames[tab] + "]" : CString(" ") + tabNames[tab] + " ";
        screen.Put(top, left + tab * tabWidth, label.str(),
                   tab == visibleTab ? TerminalAttribute::Bold : TerminalAttribute::Reverse);
    }
    if (height < 2)
        return;

    const std::vector<CString> headers = Headers(visibleTab);
    const std::vector<std::vector<CString>> rows = Rows(visibleTab);
    if (rows.empty())
    {
        // The message goes below the header row when the popup has more than two rows, and
        // otherwise just under the tab row.
        screen.Put(top + 2 < top + height ? top + 2 : top + 1, left + 1, EmptyText(visibleTab).str(),
                   TerminalAttribute::Reverse);
        return;
    }
    // Columns as wide as their header and contents.
    std::vector<int> columnWidths;
    for (size_t column = 0; column < headers.size(); ++column)
    {
        int widest = TextWidth(headers[column]);
        for (const auto& cells : rows)
            widest = std::max(widest, TextWidth(cells[column]));
        // Two extra columns separate each column from the next.
        columnWidths.push_back(widest + 2);
    }
    const auto putRow = [&](int screenRow, const std::vector<CString>& cells, TerminalAttribute attribute) {
        int column = left + 1;
        // Cells stop once the next one would start at or past the right edge.
        for (size_t cell = 0; cell < cells.size() && column < left + width; ++cell)
        {
            screen.Put(screenRow, column, cells[cell].str(), attribute);
            column += columnWidths[cell];
        }
    };
    putRow(top + 1, headers, TerminalAttribute::Underline);

    // Keep the selected row in sight.
    const int visibleRows = height - 2;
    const int selected = lists[visibleTab].selected;
    // With a height of 10 there are 8 list rows, so a selected row 10 starts the list at row 3 and
    // shows the selection last.
    const int first = selected >= visibleRows ? selected - visibleRows + 1 : 0;
    for (int row = first; row < static_cast<int>(rows.size()) && row - first < visibleRows; ++row)
    {
        // The selected row is drawn normal over a cleared line so that it stands out from the
        // reversed background.
        if (row == selected)
            screen.Put(top + 2 + row - first, left, blank.str(), TerminalAttribute::Normal);
        putRow(top + 2 + row - first, rows[static_cast<size_t>(row)],
               row == selected ? TerminalAttribute::Normal : TerminalAttribute::Reverse);
    }
}
} // namespace Quorvelant
