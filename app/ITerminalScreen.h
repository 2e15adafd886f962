#pragma once

#include "app/TerminalKey.h"

#include <string_view>

enum class TerminalAttribute
{
    Normal,
    Reverse,
    Bold,
    Underline,
};

// A character screen that the terminal views draw on and read keys from. Drawing outside the screen is
// cut off, so a view may draw at any size.
class ITerminalScreen
{
public:
    virtual int Height() const = 0;
    virtual int Width() const = 0;
    virtual void Clear() = 0;
    // UTF-8 text from that place on one row, cut at the right edge.
    virtual void Put(int row, int column, std::string_view text,
                     TerminalAttribute attribute = TerminalAttribute::Normal) = 0;
    // Where the cursor shows; hidden when row is negative.
    virtual void PlaceCursor(int row, int column) = 0;
    virtual void Refresh() = 0;
    // Waits for the next key.
    virtual TerminalKey ReadKey() = 0;

protected:
    ~ITerminalScreen() = default;
};
