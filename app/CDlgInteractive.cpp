/*
 * Runs a full-screen terminal form for the interactive mode: DoModal repaints and passes one key
 * at a time to OnKey until a key sets result to IDOK or IDCANCEL. Each field sits on its own row
 * from FirstFieldRow in Field order, with focus cycling through them by Tab or arrows. Choice
 * fields step through their text lists, text fields take typed characters, and the DSN field is
 * handed to a picker. The DSN getters and setters re-read the picker's current selection into
 * lastSelection first, and the password is wiped when replaced and on destruction. A non-empty
 * message draws a box that takes every key until dismissed.
 */
#include "app/CDlgInteractive.h"

#include "OdbcBridgeCommonLib/QvOdbcTypes.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <utility>

namespace
{
// Hands the text's own buffer to WipeMemory before emptying it, since str() returns a reference to
// the stored bytes.
void Wipe(CString& text)
{
    Quorvelant::WipeMemory(text.str().data(), text.str().size());
    text.Empty();
}

// Removes the last UTF-8 character.
void RemoveLastCharacter(CString& text)
{
    std::string& bytes = text.str();
    // Pops bytes until one that is not a UTF-8 continuation byte (10xxxxxx) has gone. For "né",
    // ending C3 A9, A9 is popped as a continuation and then C3 ends the loop, removing the whole
    // é.
    while (!bytes.empty())
    {
        const unsigned char last = static_cast<unsigned char>(bytes.back());
        bytes.pop_back();
        if ((last & 0xC0) != 0x80)
            break;
    }
}

// Screen positions: each label and its field share the row FirstFieldRow plus the field's enum
// value.
constexpr int LabelColumn = 2;
constexpr int FieldColumn = 38;
constexpr int FirstFieldRow = 2;
} // namespace

CDlgInteractive::CDlgInteractive(ITerminalScreen& screen, const OptionsFactory& factory,
                                 Quorvelant::DataSourceLister lister)
    : screen(screen), lister(std::move(lister))
{
    // The factory receives the dialog once the screen and lister are set; a null result is allowed
    // and checked in OnInitDialog.
    options = factory(*this);
}

CDlgInteractive::~CDlgInteractive()
{
    Wipe(password);
}

void CDlgInteractive::RefreshSelection()
{
    // Each DSN getter and setter calls this first, so it works on the picker's current choice
    // rather than an older copy.
    lastSelection = picker.GetCurrentSelection();
}

void CDlgInteractive::SetDsn(const CString& dsn)
{
    // Changes the name of a known selection; without one the field stays empty until a data source is
    // chosen.
    RefreshSelection();
    if (lastSelection)
    {
        // The selection is copied, changed and selected anew through the presenter, not edited
        // inside the picker.
        OdbcDsnSelection selection = *lastSelection;
        selection.name = dsn;
        picker.GetPresenter().Select(selection);
    }
}

void CDlgInteractive::SetDsnArchitecture(int architecture)
{
    RefreshSelection();
    if (lastSelection)
    {
        OdbcDsnSelection selection = *lastSelection;
        selection.architecture = architecture;
        picker.GetPresenter().Select(selection);
    }
}

void CDlgInteractive::SetPassword(const CString& password)
{
    // The old password is wiped before being replaced, so its bytes do not linger after the
    // assignment.
    Wipe(this->password);
    this->password = password;
}

CString CDlgInteractive::GetDsn()
{
    RefreshSelection();
    return lastSelection ? lastSelection->name : CString();
}

int CDlgInteractive::GetDsnArchitecture()
{
    RefreshSelection();
    return lastSelection ? lastSelection->architecture : 0;
}

bool CDlgInteractive::OnInitDialog()
{
    // When the picker cannot be made, the error is shown and DoModal returns IDCANCEL without
    // painting.
    if (!picker.Create(lister))
    {
        Quorvelant::Platform::ShowMessageBox(picker.GetCreateError().str(),
                                             Quorvelant::Platform::MessageBoxIcon::Error);
        return false;
    }
    // Reapplies a selection remembered in lastSelection to the newly created picker.
    if (lastSelection)
        picker.GetPresenter().Select(*lastSelection);
    if (options)
        options->Initialise();
    focus = ActionField;
    return true;
}

int CDlgInteractive::DoModal()
{
    // Zero means the form is still open; any key handler that sets a nonzero result ends the loop.
    result = 0;
    if (!OnInitDialog())
        return IDCANCEL;
    while (result == 0)
    {
        Paint();
        OnKey(screen.ReadKey());
    }
    return result;
}

void CDlgInteractive::OnOK()
{
    if (picker.GetCurrentSelection())
    {
        // An actionIndex outside the list yields an empty action text rather than an out-of-range
        // read.
        const size_t index = static_cast<size_t>(actionIndex);
        actionText = actionIndex >= 0 && index < actions.size() ? actions[index] : CString();
        RefreshSelection();
        result = IDOK;
        return;
    }
    message = "Selecting an ODBC DSN is required";
    Quorvelant::Platform::ShowMessageBox(message.str());
}

void CDlgInteractive::MoveFocus(int step)
{
    // Adding FieldCount keeps a step of -1 from going negative: from the first field it wraps to
    // the last.
    focus = static_cast<Field>((focus + step + FieldCount) % FieldCount);
    if (focus == DsnField)
        picker.OnFocus();
}

void CDlgInteractive::OnKey(const TerminalKey& key)
{
    // A resize only clears the screen; the loop's next Paint redraws at the new size.
    if (key.code == TerminalKey::Resize)
    {
        screen.Clear();
        return;
    }
    if (key.code == TerminalKey::Closed)
    {
        result = IDCANCEL;
        return;
    }
    if (!message.IsEmpty())
    {
        // The message box takes the keys until it is closed; the focus then goes to the picker.
        if (key.code == TerminalKey::Enter || key.code == TerminalKey::Escape
            || (key.code == TerminalKey::Character && key.text == " "))
        {
            message.Empty();
            focus = DsnField;
            picker.OnFocus();
        }
        return;
    }
    // An open popup takes every key, Escape and Enter included, so they act on the popup and not
    // on the form.
    if (focus == DsnField && picker.IsPopupOpen())
    {
        picker.OnKey(key);
        return;
    }
    switch (key.code)
    {
    case TerminalKey::Escape: result = IDCANCEL; return;
    case TerminalKey::Enter:
        if (focus == CancelButton)
            result = IDCANCEL;
        else
            OnOK();
        return;
    case TerminalKey::Tab: MoveFocus(1); return;
    case TerminalKey::BackTab: MoveFocus(-1); return;
    case TerminalKey::Down:
    case TerminalKey::Up:
        if (focus == DsnField)
            picker.OnKey(key);
        else
            MoveFocus(key.code == TerminalKey::Down ? 1 : -1);
        return;
    default: break;
    }

    const auto cycle = [&](int& index, const std::vector<CString>& texts) {
        const int count = static_cast<int>(texts.size());
        if (count == 0)
            return;
        // The index is clamped before stepping. With three entries, Right from 2 gives 0 and Left
        // from 0 gives 2.
        if (key.code == TerminalKey::Right || (key.code == TerminalKey::Character && key.text == " "))
            index = (std::clamp(index, 0, count - 1) + 1) % count;
        else if (key.code == TerminalKey::Left)
            index = (std::clamp(index, 0, count - 1) + count - 1) % count;
        else if (key.code == TerminalKey::Character)
        {
            // A typed letter picks the next entry that begins with it.
            for (int step = 1; step <= count; ++step)
            {
                // The search starts after the current entry and reaches it again last at step ==
                // count. Comparison is case-insensitive over the typed text's length.
                const int candidate = (std::clamp(index, 0, count - 1) + step) % count;
                if (texts[static_cast<size_t>(candidate)]
                        .Left(static_cast<int>(key.text.size()))
                        .CompareNoCase(key.text.c_str())
                    == 0)
                {
                    index = candidate;
                    break;
                }
            }
        }
    };
    const auto edit = [&](CString& text) {
        // Typed text is appended as it comes, possibly several UTF-8 bytes, and Backspace removes
        // one whole character.
        if (key.code == TerminalKey::Character)
            text += key.text;
        else if (key.code == TerminalKey::Backspace)
            RemoveLastCharacter(text);
    };

    switch (focus)
    {
    case ActionField: cycle(actionIndex, actions); break;
    case LogLevelField: cycle(logLevelIndex, logLevels); break;
    case DsnField: picker.OnKey(key); break;
    case UserNameField: edit(userName); break;
    case PasswordField: edit(password); break;
    case SchemaField: edit(schema); break;
    case ObjectField: edit(objectName); break;
    case TargetDatabaseIdField: edit(targetDatabaseId); break;
    case OkButton:
        // Only a space activates a button here, because Enter was handled for every field above.
        if (key.code == TerminalKey::Character && key.text == " ")
            OnOK();
        break;
    case CancelButton:
        if (key.code == TerminalKey::Character && key.text == " ")
            result = IDCANCEL;
        break;
    default: break;
    }
}

void CDlgInteractive::Paint()
{
    screen.Clear();
    screen.PlaceCursor(-1, 0);
    screen.Put(0, 0, std::string(static_cast<size_t>(std::max(screen.Width(), 0)), ' '), TerminalAttribute::Reverse);
    screen.Put(0, 1, "ZxmYvd Interactive (DEBUG) mode", TerminalAttribute::Reverse);

    // On an 80-column screen this is 80 - 38 - 1 = 41; it is capped at 50 and kept at least 4.
    const int fieldWidth = std::max(std::min(screen.Width() - FieldColumn - 1, 50), 4);
    const auto row = [](Field field) { return FirstFieldRow + static_cast<int>(field); };
    const auto label = [&](Field field, const char* text) { screen.Put(row(field), LabelColumn, text); };
    label(ActionField, "Action:");
    label(LogLevelField, "Logging Level (0=none, 9=full)");
    label(DsnField, "Datawarehouse ODBC DSN:");
    label(UserNameField, "Datawarehouse User name:");
    label(PasswordField, "Datawarehouse Password:");
    label(SchemaField, "Metadata schema:");
    label(ObjectField, "Object:");
    label(TargetDatabaseIdField, "Target Database Id (Oracle only):");

    const auto choice = [&](Field field, int index, const std::vector<CString>& texts) {
        const size_t at = static_cast<size_t>(index);
        const CString text = index >= 0 && at < texts.size() ? texts[at] : CString();
        screen.Put(row(field), FieldColumn, ("< " + text + " >").str(),
                   focus == field ? TerminalAttribute::Reverse : TerminalAttribute::Normal);
    };
    choice(ActionField, actionIndex, actions);
    choice(LogLevelField, logLevelIndex, logLevels);

    const auto text = [&](Field field, const CString& value, bool hidden) {
        screen.Put(row(field), FieldColumn, std::string(static_cast<size_t>(fieldWidth), ' '),
                   TerminalAttribute::Underline);
        // The password never shows, not even its length.
        std::string_view shown = hidden ? std::string_view() : std::string_view(value.str());
        // A long value shows its tail in fieldWidth - 1 cells, leaving one for the cursor. At
        // width 41, a 50-byte value shows its last 40.
        if (static_cast<int>(shown.size()) >= fieldWidth)
            shown = shown.substr(shown.size() - static_cast<size_t>(fieldWidth - 1));
        screen.Put(row(field), FieldColumn, shown, TerminalAttribute::Underline);
        if (focus == field)
            screen.PlaceCursor(row(field), FieldColumn + static_cast<int>(shown.size()));
    };
    text(UserNameField, userName, false);
    text(PasswordField, password, true);
    text(SchemaField, schema, false);
    text(ObjectField, objectName, false);
    text(TargetDatabaseIdField, targetDatabaseId, false);

    // Both buttons share the row below OkButton's own field row, with Cancel 8 columns after OK.
    const int buttonRow = row(OkButton) + 1;
    screen.Put(buttonRow, FieldColumn, "[ OK ]",
               focus == OkButton ? TerminalAttribute::Reverse : TerminalAttribute::Bold);
    screen.Put(buttonRow, FieldColumn + 8, "[ Cancel ]",
               focus == CancelButton ? TerminalAttribute::Reverse : TerminalAttribute::Normal);
    screen.Put(screen.Height() - 1, 0,
               "Tab/Up/Down: field  Left/Right: choose  F4: data sources  Enter: OK  Esc: Cancel");

    // The picker last: its popup lies over the fields below it.
    picker.Paint(screen, row(DsnField), FieldColumn, fieldWidth + 3, focus == DsnField);
    // The popup is as wide as the screen right of the field, capped at 70 and at least 10.
    picker.PaintPopup(screen, row(DsnField), FieldColumn, std::max(std::min(screen.Width() - FieldColumn, 70), 10));

    if (!message.IsEmpty())
    {
        // The box is 6 wider than the message and 5 rows high, centred, with the text on its
        // second row and OK on its fourth; the cursor is hidden while it shows.
        const int width = message.GetLength() + 6;
        const int top = std::max(screen.Height() / 2 - 2, 0);
        const int left = std::max((screen.Width() - width) / 2, 0);
        const std::string blank(static_cast<size_t>(width), ' ');
        for (int line = 0; line < 5; ++line)
            screen.Put(top + line, left, blank, TerminalAttribute::Reverse);
        screen.Put(top + 1, left + 3, message.str(), TerminalAttribute::Reverse);
        screen.Put(top + 3, left + width / 2 - 3, "[ OK ]", TerminalAttribute::Normal);
        screen.PlaceCursor(-1, 0);
    }
    screen.Refresh();
}
