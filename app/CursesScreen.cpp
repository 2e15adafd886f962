/*
 * Drives ncurses for the ITerminalScreen interface. Start duplicates the standard input and output
 * descriptors, wraps them in streams and opens an ncurses screen on them, keeping all of it in a
 * State that End tears down. While State is absent, every drawing call does nothing and the size
 * reads as zero. Put converts UTF-8 to wide characters, cuts them to the screen and writes them;
 * PlaceCursor only records a position, which Refresh applies before updating the terminal. ReadKey
 * maps ncurses input to TerminalKey codes or to typed UTF-8 text.
 */
#include "app/CursesScreen.h"

#include "platform/UniqueFile.h"

// Must come before curses.h so that the wide-character calls used here (get_wch, mvaddnwstr,
// cchar_t, setcchar) are declared.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

// Exists only between a successful Start and End; its presence is what every method checks.
struct CursesScreen::State
{
    Quorvelant::Platform::UniqueFile input;
    Quorvelant::Platform::UniqueFile output;
    SCREEN* screen = nullptr;
    // A negative row keeps the cursor hidden until PlaceCursor gives a visible one.
    int cursorRow = -1;
    int cursorColumn = 0;
};

namespace
{
// Reads errno, so Start calls it before any close that could change errno.
std::string SystemError(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

attr_t AttributeOf(TerminalAttribute attribute)
{
    switch (attribute)
    {
    case TerminalAttribute::Reverse: return A_REVERSE;
    case TerminalAttribute::Bold: return A_BOLD;
    case TerminalAttribute::Underline: return A_UNDERLINE;
    default: return A_NORMAL;
    }
}

// Converts with the current locale's multibyte encoding; a character it cannot encode yields an
// empty string.
std::string Utf8Of(wint_t character)
{
    char bytes[MB_LEN_MAX] = {};
    std::mbstate_t state{};
    const size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(character), &state);
    return length == static_cast<size_t>(-1) ? std::string() : std::string(bytes, length);
}
} // namespace

CursesScreen::CursesScreen() = default;

CursesScreen::~CursesScreen()
{
    End();
}

bool CursesScreen::IsAvailable()
{
    return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

bool CursesScreen::Start()
{
    // A second Start while running keeps the current screen and reports success.
    if (curses)
        return true;
    auto state = std::make_unique<State>();
    // The streams get their own copies of the descriptors, so closing them does not close standard
    // input and output.
    const int inputFd = dup(STDIN_FILENO);
    const int outputFd = dup(STDOUT_FILENO);
    if (inputFd < 0 || outputFd < 0)
    {
        error = SystemError("The terminal cannot be opened");
        if (inputFd >= 0)
            close(inputFd);
        if (outputFd >= 0)
            close(outputFd);
        return false;
    }
    state->input.reset(fdopen(inputFd, "r"));
    state->output.reset(fdopen(outputFd, "w"));
    if (!state->input || !state->output)
    {
        error = SystemError("The terminal cannot be opened");
        // A stream that was opened closes its descriptor as it goes; the other descriptor is closed here.
        if (!state->input)
            close(inputFd);
        if (!state->output)
            close(outputFd);
        return false;
    }
    // With no terminal type given, newterm takes the type from TERM, which is why the failure
    // message names that variable.
    state->screen = newterm(nullptr, state->output.get(), state->input.get());
    if (!state->screen)
    {
        const char* term = std::getenv("TERM");
        error = std::string("The terminal type \"") + (term ? term : "") + "\" is not known";
        // Returning here drops the unfinished State, which destroys both streams.
        return false;
    }
    set_term(state->screen);
    // Esc alone must act at once, not after the usual second of waiting for a sequence.
    set_escdelay(25);
    // Keys arrive one at a time without echo; nonl lets Enter come in as '\r', which ReadKey maps;
    // keypad turns escape sequences into KEY_ codes.
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    curses = std::move(state);
    return true;
}

void CursesScreen::End()
{
    if (!curses)
        return;
    endwin();
    // The screen goes before the streams it writes to and reads from.
    delscreen(curses->screen);
    curses.reset();
}

int CursesScreen::Height() const
{
    return curses ? getmaxy(stdscr) : 0;
}

int CursesScreen::Width() const
{
    return curses ? getmaxx(stdscr) : 0;
}

void CursesScreen::Clear()
{
    if (curses)
        erase();
}

void CursesScreen::Put(int row, int column, std::string_view text, TerminalAttribute attribute)
{
    // A row outside the screen, or a start at or past the right edge, draws nothing.
    if (!curses || row < 0 || row >= Height() || column >= Width())
        return;
    // Cut by characters at the right edge; text left of the screen is skipped.
    std::wstring wide;
    std::mbstate_t state{};
    const char* next = text.data();
    const char* const end = text.data() + text.size();
    while (next < end)
    {
        wchar_t character = 0;
        size_t length = std::mbrtowc(&character, next, static_cast<size_t>(end - next), &state);
        // (size_t)-1 is an invalid sequence and (size_t)-2 a sequence cut off at the end of the
        // text; each becomes one '?' for one byte, and the shift state starts over.
        if (length == static_cast<size_t>(-1) || length == static_cast<size_t>(-2))
        {
            character = L'?';
            length = 1;
            state = {};
        }
        else if (length == 0)
        {
            // A decoded null character reports length 0; stepping one byte keeps the loop moving,
            // and the null then shows as a space.
            length = 1;
        }
        // Control characters would move the cursor.
        wide += character < L' ' ? L' ' : character;
        next += length;
    }
    if (column < 0)
    {
        // For example, column -3 with "abcdef" drops "abc" and draws "def" at column 0.
        wide.erase(0, std::min(wide.size(), static_cast<size_t>(-column)));
        column = 0;
    }
    const int room = Width() - column;
    if (static_cast<int>(wide.size()) > room)
        wide.resize(static_cast<size_t>(room));
    attr_set(AttributeOf(attribute), 0, nullptr);
    // The last cell of the screen scrolls when written through mvaddwstr: write it without moving.
    if (row == Height() - 1 && column + static_cast<int>(wide.size()) == Width() && !wide.empty())
    {
        const wchar_t last[2] = {wide.back(), 0};
        wide.pop_back();
        mvaddnwstr(row, column, wide.c_str(), static_cast<int>(wide.size()));
        cchar_t cell;
        setcchar(&cell, last, AttributeOf(attribute), 0, nullptr);
        mvins_wch(row, Width() - 1, &cell);
    }
    else
    {
        mvaddnwstr(row, column, wide.c_str(), static_cast<int>(wide.size()));
    }
    // Resets the attribute so that drawing done outside Put starts plain.
    attr_set(A_NORMAL, 0, nullptr);
}

void CursesScreen::PlaceCursor(int row, int column)
{
    if (!curses)
        return;
    // Only recorded: Refresh applies it after all Put calls, which move the ncurses cursor as they
    // write.
    curses->cursorRow = row;
    curses->cursorColumn = column;
}

void CursesScreen::Refresh()
{
    if (!curses)
        return;
    const int row = curses->cursorRow;
    if (row >= 0 && row < Height())
    {
        curs_set(1);
        // The column is kept on screen: 100 on an 80-column screen puts the cursor at 79, and -5
        // puts it at 0.
        move(row, std::min(std::max(curses->cursorColumn, 0), Width() - 1));
    }
    else
    {
        curs_set(0);
    }
    refresh();
}

TerminalKey CursesScreen::ReadKey()
{
    if (!curses)
        return TerminalKey::Of(TerminalKey::Closed);
    for (;;)
    {
        wint_t character = 0;
        const int kind = get_wch(&character);
        // ERR with EINTR means a signal broke the wait; the read is then simply repeated.
        if (kind == ERR)
        {
            // The terminal is gone (end of input, a hang-up).
            if (errno != EINTR)
                return TerminalKey::Of(TerminalKey::Closed);
            continue;
        }
        // KEY_CODE_YES means character holds a function key code rather than a typed character.
        if (kind == KEY_CODE_YES)
        {
            switch (character)
            {
            case KEY_RESIZE: return TerminalKey::Of(TerminalKey::Resize);
            case KEY_UP: return TerminalKey::Of(TerminalKey::Up);
            case KEY_DOWN: return TerminalKey::Of(TerminalKey::Down);
            case KEY_LEFT: return TerminalKey::Of(TerminalKey::Left);
            case KEY_RIGHT: return TerminalKey::Of(TerminalKey::Right);
            case KEY_HOME: return TerminalKey::Of(TerminalKey::Home);
            case KEY_END: return TerminalKey::Of(TerminalKey::End);
            case KEY_PPAGE: return TerminalKey::Of(TerminalKey::PageUp);
            case KEY_NPAGE: return TerminalKey::Of(TerminalKey::PageDown);
            case KEY_BACKSPACE: return TerminalKey::Of(TerminalKey::Backspace);
            case KEY_DC: return TerminalKey::Of(TerminalKey::Delete);
            case KEY_BTAB: return TerminalKey::Of(TerminalKey::BackTab);
            case KEY_ENTER: return TerminalKey::Of(TerminalKey::Enter);
            case KEY_F(1): return TerminalKey::Of(TerminalKey::F1);
            case KEY_F(2): return TerminalKey::Of(TerminalKey::F2);
            case KEY_F(4): return TerminalKey::Of(TerminalKey::F4);
            case KEY_F(10): return TerminalKey::Of(TerminalKey::F10);
            default: break;
            }
            // Alt with an arrow: its name in the terminal description ("kDN3", "kUP3").
            const char* name = keyname(static_cast<int>(character));
            if (name && std::strcmp(name, "kDN3") == 0)
                return TerminalKey::Of(TerminalKey::AltDown);
            if (name && std::strcmp(name, "kUP3") == 0)
                return TerminalKey::Of(TerminalKey::AltUp);
            // Any other function key is ignored and the wait goes on.
            continue;
        }
        switch (character)
        {
        case L'\r':
        case L'\n': return TerminalKey::Of(TerminalKey::Enter);
        case L'\t': return TerminalKey::Of(TerminalKey::Tab);
        // 27 is Esc arriving on its own; 8 and 127 are the two codes terminals send for Backspace.
        case 27: return TerminalKey::Of(TerminalKey::Escape);
        case 8:
        case 127: return TerminalKey::Of(TerminalKey::Backspace);
        default: break;
        }
        // Remaining control characters are dropped, like unknown function keys.
        if (character < L' ')
            continue;
        return TerminalKey::Typed(Utf8Of(character));
    }
}
