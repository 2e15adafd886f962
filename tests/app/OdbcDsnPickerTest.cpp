/*
 * Tests the ODBC data-source picker in layers: the model loads and orders the sets from a lister
 * callback, the presenter moves the current selection, the control turns terminal keys into
 * type-ahead completion and navigation, and the popup shows the sets on three tabs. Most tests
 * create a control over a fixed lister and feed keys one at a time through OnKey. They then read
 * back the edit text, its selection range and the current selection. The popup tests also check
 * tab choice, row choice and painting on a fake screen.
 */
#include "app/COdbcDsnPickerCtrl.h"
#include "app/COdbcDsnPopup.h"
#include "app/OdbcDsnPickerModel.h"
#include "app/OdbcDsnPickerPresenter.h"

#include "FakeTerminalScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quorvelant;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{
using Sources = std::vector<std::pair<std::wstring, std::wstring>>;

// The lister answers architecture 0 with the 32-bit list and any other value with the 64-bit list;
// the lambda captures both lists by copy, so it stays valid after the arguments are gone.
DataSourceLister Lister(Sources sources32, Sources sources64)
{
    return [=](int architecture) { return architecture == 0 ? sources32 : sources64; };
}

// Alpha and Beta 32-bit, alpha2 64-bit.
DataSourceLister ThreeSources()
{
    return Lister({{L"Alpha", L"Driver A"}, {L"Beta", L"Driver B"}}, {{L"alpha2", L"Driver A64"}});
}

// Returns the display texts in the set's own iteration order, so ElementsAre checks the sort order
// as well as the contents.
std::vector<std::string> Names(const OdbcDsnSet& set)
{
    std::vector<std::string> names;
    for (const OdbcDsnSelection& dsn : set)
        names.push_back(dsn.GetDisplayText().str());
    return names;
}

std::string Current(const COdbcDsnPickerCtrl& picker)
{
    // An unset selection reads as "none", so a test can compare either outcome with one string.
    return picker.GetCurrentSelection() ? picker.GetCurrentSelection()->GetDisplayText().str() : "none";
}

// Each character is sent as its own typed key, so completion runs after every character, as it
// would for a person typing.
void Type(COdbcDsnPickerCtrl& picker, const std::string& text)
{
    for (char c : text)
        picker.OnKey(TerminalKey::Typed(std::string(1, c)));
}
} // namespace

// Sort trace: 64-bit entries come first, then names compared without case, so alpha2 sorts before
// Shared. "shared" (32-bit) and "Shared" (64-bit) both stay because their architectures differ,
// while ALPHA is dropped as a duplicate of Alpha.
TEST(OdbcDsnPickerModel, OrdersBy64BitFirstThenNameWithoutCase)
{
    OdbcDsnPickerModel model;
    model.LoadDataSources(Lister({{L"Beta", L"b"}, {L"Alpha", L"a"}, {L"shared", L"s"}, {L"ALPHA", L"dup"}},
                                 {{L"alpha2", L"a64"}, {L"Shared", L"s64"}}));
    EXPECT_THAT(Names(model.allDsns), ElementsAre("alpha2 (64-bit)", "Shared (64-bit)", "Alpha (32-bit)",
                                                  "Beta (32-bit)", "shared (32-bit)"));
    // A name that differs only in case is the same data source: the first one listed stays.
    EXPECT_THAT(Names(model.dsns32), ElementsAre("Alpha (32-bit)", "Beta (32-bit)", "shared (32-bit)"));
    // The driver "a" shows that the first-listed Alpha was kept, not ALPHA with driver "dup".
    EXPECT_EQ(model.dsns32.begin()->driver, "a");
    EXPECT_THAT(Names(model.dsns64), ElementsAre("alpha2 (64-bit)", "Shared (64-bit)"));

    // Loading again replaces the sets and keeps the selection.
    model.currentSelection = OdbcDsnSelection{"Gone", "", 0};
    model.LoadDataSources(Lister({}, {}));
    EXPECT_TRUE(model.allDsns.empty());
    EXPECT_EQ(model.currentSelection->name, "Gone");
}

TEST(OdbcDsnPickerCtrl, TypeAheadCompletesToTheFirstMatchAndSelectsTheCompletedPart)
{
    // Each case gives the typed text, the expected edit text, where the selected completion
    // starts, and the expected current selection.
    const struct
    {
        const char* typed;
        std::string text;
        int selectionStart;
        std::string current;
    } cases[] = {
        {"a", "alpha2 (64-bit)", 1, "alpha2 (64-bit)"},
        {"ALPHA ", "Alpha (32-bit)", 6, "Alpha (32-bit)"},
        {"beta (3", "Beta (32-bit)", 7, "Beta (32-bit)"},
        {"x", "x", 1, "none"},
        {"Beta (32-bit)!", "Beta (32-bit)!", 14, "Beta (32-bit)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        COdbcDsnPickerCtrl picker;
        ASSERT_TRUE(picker.Create(ThreeSources()));
        Type(picker, c.typed);
        EXPECT_EQ(picker.GetEditText(), c.text);
        EXPECT_EQ(picker.GetSelectionStart(), c.selectionStart);
        // In every case the selection runs to the end of the text, whether or not anything was
        // completed.
        EXPECT_EQ(picker.GetSelectionEnd(), picker.GetEditText().GetLength());
        EXPECT_EQ(Current(picker), c.current);
    }
}

TEST(OdbcDsnPickerCtrl, DeletingNeverCompletesUntilTheNextTypedCharacter)
{
    COdbcDsnPickerCtrl picker;
    ASSERT_TRUE(picker.Create(ThreeSources()));
    Type(picker, "b");
    ASSERT_EQ(picker.GetEditText(), "Beta (32-bit)");
    // The completed part goes; what stays is the display text's own spelling.
    picker.OnKey(TerminalKey::Of(TerminalKey::Backspace));
    EXPECT_EQ(picker.GetEditText(), "B");
    picker.OnKey(TerminalKey::Of(TerminalKey::Backspace));
    EXPECT_EQ(picker.GetEditText(), "");
    Type(picker, "al");
    EXPECT_EQ(picker.GetEditText(), "alpha2 (64-bit)");
    // Delete removes the selected completion just as Backspace does, leaving only the typed "al".
    picker.OnKey(TerminalKey::Of(TerminalKey::Delete));
    EXPECT_EQ(picker.GetEditText(), "al");
    // The text is now "alpha "; its sixth character is a space, not '2', so alpha2 no longer
    // matches and the completion moves to the 32-bit Alpha.
    Type(picker, "pha ");
    EXPECT_EQ(picker.GetEditText(), "Alpha (32-bit)");
    // The selection stays with the last completion while the text no longer matches anything.
    Type(picker, "zz");
    EXPECT_EQ(Current(picker), "Alpha (32-bit)");
}

// Navigation runs over the all set, which is ordered alpha2, Alpha, Beta. Down with no selection
// goes to the first entry, Up to the last. With three entries, PageUp and PageDown reach the ends.
TEST(OdbcDsnPickerCtrl, KeysNavigateTheAllSet)
{
    const struct
    {
        const char* name;
        std::vector<TerminalKey::Code> keys;
        std::string current;
    } cases[] = {
        {"down without selection", {TerminalKey::Down}, "alpha2 (64-bit)"},
        {"up without selection", {TerminalKey::Up}, "Beta (32-bit)"},
        {"down twice", {TerminalKey::Down, TerminalKey::Down}, "Alpha (32-bit)"},
        {"down stays on the last", {TerminalKey::End, TerminalKey::Down}, "Beta (32-bit)"},
        {"up stays on the first", {TerminalKey::Home, TerminalKey::Up}, "alpha2 (64-bit)"},
        {"page up", {TerminalKey::End, TerminalKey::PageUp}, "alpha2 (64-bit)"},
        {"page down", {TerminalKey::PageDown}, "Beta (32-bit)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        COdbcDsnPickerCtrl picker;
        ASSERT_TRUE(picker.Create(ThreeSources()));
        for (TerminalKey::Code key : c.keys)
            picker.OnKey(TerminalKey::Of(key));
        EXPECT_EQ(Current(picker), c.current);
        // A shown selection fills the edit and selects all of it.
        EXPECT_EQ(picker.GetEditText(), c.current);
        EXPECT_EQ(picker.GetSelectionStart(), 0);
    }
}

// Elsewhere is in no set, so SelectNext lands on the last entry and SelectPrevious on the first.
TEST(OdbcDsnPickerPresenter, ASelectionTheSetDoesNotHoldMovesToAnEnd)
{
    COdbcDsnPickerCtrl picker;
    ASSERT_TRUE(picker.Create(ThreeSources()));
    picker.GetPresenter().Select({"Elsewhere", "", 1});
    picker.GetPresenter().SelectNext();
    EXPECT_EQ(Current(picker), "Beta (32-bit)");
    picker.GetPresenter().Select({"Elsewhere", "", 1});
    picker.GetPresenter().SelectPrevious();
    EXPECT_EQ(Current(picker), "alpha2 (64-bit)");
}

// A presenter with no view attached leaves the model's selection unset, even after Select.
TEST(OdbcDsnPickerPresenter, DoesNothingWithoutAViewOrData)
{
    OdbcDsnPickerModel model;
    model.LoadDataSources(ThreeSources());
    OdbcDsnPickerPresenter presenter(model);
    presenter.Select({"Alpha", "", 0});
    presenter.SelectNext();
    presenter.Complete("a");
    EXPECT_FALSE(model.currentSelection);

    // An empty set moves nothing, and a selected name that is empty shows as an empty edit.
    COdbcDsnPickerCtrl picker;
    ASSERT_TRUE(picker.Create(Lister({}, {})));
    picker.OnKey(TerminalKey::Of(TerminalKey::Down));
    EXPECT_EQ(Current(picker), "none");
    picker.GetPresenter().Select({"", "", 1});
    EXPECT_EQ(picker.GetEditText(), "");
}

TEST(OdbcDsnPickerCtrl, AListingErrorFailsCreationWithItsReason)
{
    COdbcDsnPickerCtrl picker;
    // The exception's message is appended to a fixed prefix, and Create returns false.
    EXPECT_FALSE(picker.Create([](int) -> Sources { throw std::runtime_error("helper server did not start"); }));
    EXPECT_EQ(picker.GetCreateError(), "The ODBC data sources cannot be listed: helper server did not start");
}

// With no selection the popup opens on the 64-bit tab with row -1. A selection of "beta" matches
// "Beta" regardless of case, giving zero-based row 1 on the 32-bit tab and row 2 on the all tab.
TEST(COdbcDsnPopup, OpensOnTheTabOfTheCurrentSelectionWithItsRowSelected)
{
    COdbcDsnPickerCtrl picker;
    ASSERT_TRUE(picker.Create(ThreeSources()));
    picker.OnKey(TerminalKey::Of(TerminalKey::F4));
    ASSERT_TRUE(picker.IsPopupOpen());
    EXPECT_EQ(picker.GetPopup()->GetVisibleTab(), COdbcDsnPopup::Tab64);
    EXPECT_EQ(picker.GetPopup()->GetSelectedRow(COdbcDsnPopup::Tab64), -1);
    // Enter with no row selected closes the popup and changes nothing.
    picker.OnKey(TerminalKey::Of(TerminalKey::Enter));
    EXPECT_FALSE(picker.IsPopupOpen());
    EXPECT_EQ(Current(picker), "none");

    picker.GetPresenter().Select({"beta", "", 0});
    picker.OnKey(TerminalKey::Of(TerminalKey::AltDown));
    ASSERT_TRUE(picker.IsPopupOpen());
    EXPECT_EQ(picker.GetPopup()->GetVisibleTab(), COdbcDsnPopup::Tab32);
    EXPECT_EQ(picker.GetPopup()->GetSelectedRow(COdbcDsnPopup::Tab32), 1);
    EXPECT_EQ(picker.GetPopup()->GetSelectedRow(COdbcDsnPopup::TabAll), 2);
    EXPECT_EQ(picker.GetPopup()->GetSelectedRow(COdbcDsnPopup::Tab64), -1);
    EXPECT_THAT(picker.GetPopup()->Rows(COdbcDsnPopup::TabAll),
                ElementsAre(ElementsAre("alpha2", "64", "Driver A64"), ElementsAre("Alpha", "32", "Driver A"),
                            ElementsAre("Beta", "32", "Driver B")));
    EXPECT_THAT(COdbcDsnPopup::Headers(COdbcDsnPopup::Tab32), ElementsAre("32-bit DSN", "Driver"));
    EXPECT_THAT(COdbcDsnPopup::Headers(COdbcDsnPopup::TabAll), ElementsAre("DSN", "Arch", "Driver"));
    // A second toggle closes it without a choice.
    picker.OnKey(TerminalKey::Of(TerminalKey::AltDown));
    EXPECT_FALSE(picker.IsPopupOpen());
    // The selection keeps its own spelling "beta"; a third field of 0 shows as 32-bit.
    EXPECT_EQ(Current(picker), "beta (32-bit)");
}

// Left from the 64-bit tab reaches the 32-bit tab, and Right reaches the all tab. A second Left
// wraps round to the all tab, whose first row is alpha2. F4 inside the popup chooses a row just as
// Enter does.
TEST(COdbcDsnPopup, ChoosesTheRowOfTheVisibleTabOrCancels)
{
    const struct
    {
        const char* name;
        std::vector<TerminalKey::Code> keys;
        std::string current;
    } cases[] = {
        {"first 64-bit row", {TerminalKey::Down, TerminalKey::Enter}, "alpha2 (64-bit)"},
        {"32-bit tab, last row", {TerminalKey::Left, TerminalKey::End, TerminalKey::F4}, "Beta (32-bit)"},
        {"tabs wrap round",
         {TerminalKey::Left, TerminalKey::Left, TerminalKey::Down, TerminalKey::Enter},
         "alpha2 (64-bit)"},
        {"all tab", {TerminalKey::Right, TerminalKey::Down, TerminalKey::Down, TerminalKey::Enter}, "Alpha (32-bit)"},
        {"escape", {TerminalKey::Down, TerminalKey::Escape}, "none"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        COdbcDsnPickerCtrl picker;
        ASSERT_TRUE(picker.Create(ThreeSources()));
        picker.TogglePopupWindow();
        for (TerminalKey::Code key : c.keys)
            picker.OnKey(TerminalKey::Of(key));
        EXPECT_FALSE(picker.IsPopupOpen());
        EXPECT_EQ(Current(picker), c.current);
    }
}

TEST(COdbcDsnPopup, EmptyListsSayWhichKindIsMissing)
{
    EXPECT_EQ(COdbcDsnPopup::EmptyText(COdbcDsnPopup::Tab32), "There are no 32-bit DSNs available.");
    EXPECT_EQ(COdbcDsnPopup::EmptyText(COdbcDsnPopup::Tab64), "There are no 64-bit DSNs available.");
    EXPECT_EQ(COdbcDsnPopup::EmptyText(COdbcDsnPopup::TabAll), "There are no DSNs available.");

    COdbcDsnPickerCtrl picker;
    // The 32-bit list is empty. The popup opens on the 64-bit tab, so Left shows the empty 32-bit
    // tab and its text.
    ASSERT_TRUE(picker.Create(Lister({}, {{L"Only64", L"d"}})));
    picker.TogglePopupWindow();
    picker.OnKey(TerminalKey::Of(TerminalKey::Left));
    FakeTerminalScreen screen(24, 80);
    picker.PaintPopup(screen, 2, 0, 60);
    EXPECT_THAT(screen.Text(), HasSubstr("There are no 32-bit DSNs available."));
    // Too little room below: the popup opens above the field; no room at all draws nothing.
    screen.Clear();
    picker.OnKey(TerminalKey::Of(TerminalKey::Right));
    // The field is at row 20 of a 24-row screen, so the popup is drawn above it, with the 64-bit
    // header landing on row 11.
    picker.PaintPopup(screen, 20, 0, 60);
    EXPECT_THAT(screen.Row(11), HasSubstr("64-bit DSN"));
    // There is no expectation here; the loop only checks that painting on tiny or zero-sized
    // screens returns.
    for (const auto& [height, width] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{3, 2}})
    {
        screen.Resize(height, width);
        picker.PaintPopup(screen, 0, 0, width);
        picker.Paint(screen, 0, 0, width, true);
    }
}
