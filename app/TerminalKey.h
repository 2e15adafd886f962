#pragma once

#include <string>

// One key press as the terminal views see it, whatever terminal library read it.
struct TerminalKey
{
    enum Code
    {
        None,
        // A typed character: text holds it in UTF-8.
        Character,
        Enter,
        Escape,
        Tab,
        BackTab,
        Up,
        Down,
        Left,
        Right,
        Home,
        End,
        PageUp,
        PageDown,
        Backspace,
        Delete,
        F1,
        F2,
        F4,
        F10,
        AltUp,
        AltDown,
        // The terminal changed its size: everything is drawn again.
        Resize,
        // The terminal is gone: whatever is open ends as its Cancel or Exit would.
        Closed,
    };

    Code code = None;
    std::string text;

    static TerminalKey Of(Code code) { return TerminalKey{code, {}}; }
    static TerminalKey Typed(std::string text) { return TerminalKey{Character, std::move(text)}; }
};
