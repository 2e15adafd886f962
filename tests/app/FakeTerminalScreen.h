/*
 * A test double for the terminal screen interface that keeps the screen as plain text rows and
 * hands out keys from a scripted queue. Tests script keys with Press and Type, hook beforeKey to
 * snapshot Text() at the moment the view waits, and read KeysLeft to see that every key was used.
 * Text drawn with Put is clipped to the current size, and Resize wipes the rows.
 */
#pragma once

#include "app/ITerminalScreen.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A screen of plain text rows with scripted keys; a view that asks for more keys than the script holds
// fails the test instead of waiting.
class FakeTerminalScreen : public ITerminalScreen
{
public:
    FakeTerminalScreen(int height = 24, int width = 100) { Resize(height, width); }

    // A resize always clears the rows, so the view must repaint everything after it.
    void Resize(int height, int width)
    {
        this->height = height;
        this->width = width;
        Clear();
    }
    void Press(TerminalKey key) { keys.push_back(std::move(key)); }
    void Press(TerminalKey::Code code) { keys.push_back(TerminalKey::Of(code)); }
    // Every character becomes its own typed key, so "ab" is two keys.
    void Type(const std::string& text)
    {
        for (char c : text)
            keys.push_back(TerminalKey::Typed(std::string(1, c)));
    }
    size_t KeysLeft() const { return keys.size(); }
    // Runs before the next key is handed out (to look at the screen as it stands then).
    std::function<void()> beforeKey;

    std::string Text() const
    {
        std::string text;
        for (const std::string& row : rows)
            text += row + "\n";
        return text;
    }
    // at() throws for a row outside the screen, so a wrong row index fails loudly.
    const std::string& Row(int row) const { return rows.at(static_cast<size_t>(row)); }

    int Height() const override { return height; }
    int Width() const override { return width; }
    void Clear() override
    {
        // Negative sizes are treated as 0, so a 0 by 0 or negative screen has no rows at all.
        rows.assign(static_cast<size_t>(height > 0 ? height : 0),
                    std::string(width > 0 ? static_cast<size_t>(width) : 0, ' '));
    }
    // Characters outside the screen are dropped one by one. For example, "abc" at column -1 on a
    // width of 2 writes 'b' at 0 and 'c' at 1, and 'a' is lost.
    void Put(int row, int column, std::string_view text, TerminalAttribute) override
    {
        if (row < 0 || row >= height)
            return;
        for (size_t i = 0; i < text.size(); ++i)
        {
            const int at = column + static_cast<int>(i);
            if (at >= 0 && at < width)
                rows[static_cast<size_t>(row)][static_cast<size_t>(at)] = text[i];
        }
    }
    void PlaceCursor(int, int) override {}
    void Refresh() override { ++refreshes; }
    // beforeKey runs before the emptiness check, so a hook still sees the screen on the request
    // that finds the script exhausted.
    TerminalKey ReadKey() override
    {
        if (beforeKey)
            beforeKey();
        if (keys.empty())
            throw std::runtime_error("the view asked for a key beyond the script");
        // Keys come out first in, first out, in the order they were pressed or typed.
        TerminalKey key = keys.front();
        keys.pop_front();
        return key;
    }

    // Counts the view's Refresh calls.
    int refreshes = 0;

private:
    int height = 0;
    int width = 0;
    std::vector<std::string> rows;
    std::deque<TerminalKey> keys;
};
