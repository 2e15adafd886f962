#pragma once

#include "app/ITerminalScreen.h"

#include <cstdio>
#include <memory>
#include <string>

// The terminal behind the views: ncurses on the terminal of standard input and output, on descriptors
// of its own so that standard output can be taken aside while the screen is up. Ending restores the
// terminal as it was.
class CursesScreen : public ITerminalScreen
{
public:
    CursesScreen();
    ~CursesScreen();
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

    // True when standard input and standard output are both terminals.
    static bool IsAvailable();
    // Takes over the terminal; false, with the reason in GetError, when it cannot.
    bool Start();
    // Gives the terminal back; also done by the destructor.
    void End();
    const std::string& GetError() const { return error; }

    int Height() const override;
    int Width() const override;
    void Clear() override;
    void Put(int row, int column, std::string_view text, TerminalAttribute attribute) override;
    void PlaceCursor(int row, int column) override;
    void Refresh() override;
    TerminalKey ReadKey() override;

private:
    struct State;
    std::unique_ptr<State> curses;
    std::string error;
};
