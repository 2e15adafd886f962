#include "app/CDlgInteractive.h"

#include "OdbcBridgeCommonLib/QvOdbcTypes.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <utility>

namespace
{
void Wipe(CString& text)
{
    Quorvelant::WipeMemory(text.str().data(), text.str().size());
    text.Empty();
}

// Removes the last UTF-8 character.
void RemoveLastCharacter(CString& text)
{
    std::string& bytes = text.str();
    while (!bytes.empty())
    {
        const unsigned char last = static_cast<unsigned char>(bytes.back());
        bytes.pop_back();
        if ((last & 0xC0) != 0x80)
            break;
    }
}

constexpr int LabelColumn = 2;
constexpr int FieldColumn = 38;
constexpr int FirstFieldRow = 2;
} // namespace

CDlgInteractive::CDlgInteractive(ITerminalScreen& screen, const OptionsFactory& factory,
                                 Quorvelant::DataSourceLister lister)
    : screen_(screen), lister_(std::move(lister))
{
    options_ = factory(*this);
}

CDlgInteractive::~CDlgInteractive()
{
    Wipe(password_);
}

void CDlgInteractive::RefreshSelection()
{
    lastSelection_ = picker_.GetCurrentSelection();
}

void CDlgInteractive::SetDsn(const CString& dsn)
{
    // Changes the name of a known selection; without one the field stays empty until a data source is
    // chosen.
    RefreshSelection();
    if (lastSelection_)
    {
        OdbcDsnSelection selection = *lastSelection_;
        selection.name = dsn;
        picker_.GetPresenter().Select(selection);
    }
}

void CDlgInteractive::SetDsnArchitecture(int architecture)
{
    RefreshSelection();
    if (lastSelection_)
    {
        OdbcDsnSelection selection = *lastSelection_;
        selection.architecture = architecture;
        picker_.GetPresenter().Select(selection);
    }
}

void CDlgInteractive::SetPassword(const CString& password)
{
    Wipe(password_);
    password_ = password;
}

CString CDlgInteractive::GetDsn()
{
    RefreshSelection();
    return lastSelection_ ? lastSelection_->name : CString();
}

int CDlgInteractive::GetDsnArchitecture()
{
    RefreshSelection();
    return lastSelection_ ? lastSelection_->architecture : 0;
}

bool CDlgInteractive::OnInitDialog()
{
    if (!picker_.Create(lister_))
    {
        Quorvelant::Platform::ShowMessageBox(picker_.GetCreateError().str(),
                                             Quorvelant::Platform::MessageBoxIcon::Error);
        return false;
    }
    if (lastSelection_)
        picker_.GetPresenter().Select(*lastSelection_);
    if (options_)
        options_->Initialise();
    focus_ = ActionField;
    return true;
}

int CDlgInteractive::DoModal()
{
    result_ = 0;
    if (!OnInitDialog())
        return IDCANCEL;
    while (result_ == 0)
    {
        Paint();
        OnKey(screen_.ReadKey());
    }
    return result_;
}

void CDlgInteractive::OnOK()
{
    if (picker_.GetCurrentSelection())
    {
        const size_t index = static_cast<size_t>(actionIndex_);
        actionText_ = actionIndex_ >= 0 && index < actions_.size() ? actions_[index] : CString();
        RefreshSelection();
        result_ = IDOK;
        return;
    }
    message_ = "Selecting an ODBC DSN is required";
    Quorvelant::Platform::ShowMessageBox(message_.str());
}

void CDlgInteractive::MoveFocus(int step)
{
    focus_ = static_cast<Field>((focus_ + step + FieldCount) % FieldCount);
    if (focus_ == DsnField)
        picker_.OnFocus();
}

void CDlgInteractive::OnKey(const TerminalKey& key)
{
    if (key.code == TerminalKey::Resize)
    {
        screen_.Clear();
        return;
    }
    if (key.code == TerminalKey::Closed)
    {
        result_ = IDCANCEL;
        return;
    }
    if (!message_.IsEmpty())
    {
        // The message box takes the keys until it is closed; the focus then goes to the picker.
        if (key.code == TerminalKey::Enter || key.code == TerminalKey::Escape
            || (key.code == TerminalKey::Character && key.text == " "))
        {
            message_.Empty();
            focus_ = DsnField;
            picker_.OnFocus();
        }
        return;
    }
    if (focus_ == DsnField && picker_.IsPopupOpen())
    {
        picker_.OnKey(key);
        return;
    }
    switch (key.code)
    {
    case TerminalKey::Escape: result_ = IDCANCEL; return;
    case TerminalKey::Enter:
        if (focus_ == CancelButton)
            result_ = IDCANCEL;
        else
            OnOK();
        return;
    case TerminalKey::Tab: MoveFocus(1); return;
    case TerminalKey::BackTab: MoveFocus(-1); return;
    case TerminalKey::Down:
    case TerminalKey::Up:
        if (focus_ == DsnField)
            picker_.OnKey(key);
        else
            MoveFocus(key.code == TerminalKey::Down ? 1 : -1);
        return;
    default: break;
    }

    const auto cycle = [&](int& index, const std::vector<CString>& texts) {
        const int count = static_cast<int>(texts.size());
        if (count == 0)
            return;
        if (key.code == TerminalKey::Right || (key.code == TerminalKey::Character && key.text == " "))
            index = (std::clamp(index, 0, count - 1) + 1) % count;
        else if (key.code == TerminalKey::Left)
            index = (std::clamp(index, 0, count - 1) + count - 1) % count;
        else if (key.code == TerminalKey::Character)
        {
            // A typed letter picks the next entry that begins with it.
            for (int step = 1; step <= count; ++step)
            {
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
        if (key.code == TerminalKey::Character)
            text += key.text;
        else if (key.code == TerminalKey::Backspace)
            RemoveLastCharacter(text);
    };

    switch (focus_)
    {
    case ActionField: cycle(actionIndex_, actions_); break;
    case LogLevelField: cycle(logLevelIndex_, logLevels_); break;
    case DsnField: picker_.OnKey(key); break;
    case UserNameField: edit(userName_); break;
    case PasswordField: edit(password_); break;
    case SchemaField: edit(schema_); break;
    case ObjectField: edit(objectName_); break;
    case TargetDatabaseIdField: edit(targetDatabaseId_); break;
    case OkButton:
        if (key.code == TerminalKey::Character && key.text == " ")
            OnOK();
        break;
    case CancelButton:
        if (key.code == TerminalKey::Character && key.text == " ")
            result_ = IDCANCEL;
        break;
    default: break;
    }
}

void CDlgInteractive::Paint()
{
    screen_.Clear();
    screen_.PlaceCursor(-1, 0);
    screen_.Put(0, 0, std::string(static_cast<size_t>(std::max(screen_.Width(), 0)), ' '), TerminalAttribute::Reverse);
    screen_.Put(0, 1, "ZxmYvd Interactive (DEBUG) mode", TerminalAttribute::Reverse);

    const int fieldWidth = std::max(std::min(screen_.Width() - FieldColumn - 1, 50), 4);
    const auto row = [](Field field) { return FirstFieldRow + static_cast<int>(field); };
    const auto label = [&](Field field, const char* text) { screen_.Put(row(field), LabelColumn, text); };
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
        screen_.Put(row(field), FieldColumn, ("< " + text + " >").str(),
                    focus_ == field ? TerminalAttribute::Reverse : TerminalAttribute::Normal);
    };
    choice(ActionField, actionIndex_, actions_);
    choice(LogLevelField, logLevelIndex_, logLevels_);

    const auto text = [&](Field field, const CString& value, bool hidden) {
        screen_.Put(row(field), FieldColumn, std::string(static_cast<size_t>(fieldWidth), ' '),
                    TerminalAttribute::Underline);
        // The password never shows, not even its length.
        std::string_view shown = hidden ? std::string_view() : std::string_view(value.str());
        if (static_cast<int>(shown.size()) >= fieldWidth)
            shown = shown.substr(shown.size() - static_cast<size_t>(fieldWidth - 1));
        screen_.Put(row(field), FieldColumn, shown, TerminalAttribute::Underline);
        if (focus_ == field)
            screen_.PlaceCursor(row(field), FieldColumn + static_cast<int>(shown.size()));
    };
    text(UserNameField, userName_, false);
    text(PasswordField, password_, true);
    text(SchemaField, schema_, false);
    text(ObjectField, objectName_, false);
    text(TargetDatabaseIdField, targetDatabaseId_, false);

    const int buttonRow = row(OkButton) + 1;
    screen_.Put(buttonRow, FieldColumn, "[ OK ]",
                focus_ == OkButton ? TerminalAttribute::Reverse : TerminalAttribute::Bold);
    screen_.Put(buttonRow, FieldColumn + 8, "[ Cancel ]",
                focus_ == CancelButton ? TerminalAttribute::Reverse : TerminalAttribute::Normal);
    screen_.Put(screen_.Height() - 1, 0,
                "Tab/Up/Down: field  Left/Right: choose  F4: data sources  Enter: OK  Esc: Cancel");

    // The picker last: its popup lies over the fields below it.
    picker_.Paint(screen_, row(DsnField), FieldColumn, fieldWidth + 3, focus_ == DsnField);
    picker_.PaintPopup(screen_, row(DsnField), FieldColumn, std::max(std::min(screen_.Width() - FieldColumn, 70), 10));

    if (!message_.IsEmpty())
    {
        const int width = message_.GetLength() + 6;
        const int top = std::max(screen_.Height() / 2 - 2, 0);
        const int left = std::max((screen_.Width() - width) / 2, 0);
        const std::string blank(static_cast<size_t>(width), ' ');
        for (int line = 0; line < 5; ++line)
            screen_.Put(top + line, left, blank, TerminalAttribute::Reverse);
        screen_.Put(top + 1, left + 3, message_.str(), TerminalAttribute::Reverse);
        screen_.Put(top + 3, left + width / 2 - 3, "[ OK ]", TerminalAttribute::Normal);
        screen_.PlaceCursor(-1, 0);
    }
    screen_.Refresh();
}
