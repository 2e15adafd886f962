#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstring>

// A text in a fixed buffer of N bytes including the terminating zero. Every write is bounded: a text
// that does not fit is cut, never written past the buffer.
template <size_t N>
class FixedText
{
    static_assert(N >= 4, "room for a line end and the terminator");

public:
    static constexpr size_t Capacity = N;

    FixedText() { buffer[0] = '\0'; }

    const char* c_str() const { return buffer; }
    // For writers that fill the buffer themselves; they must leave a zero within Capacity bytes.
    char* data() { return buffer; }
    size_t Length() const { return strnlen(buffer, N); }
    bool IsEmpty() const { return buffer[0] == '\0'; }
    void Clear() { buffer[0] = '\0'; }

    void Assign(const char* text) { Assign(text, text ? strlen(text) : 0); }
    void Assign(const char* text, size_t length)
    {
        Clear();
        Append(text, length);
    }

    // Takes the whole text or none of it: false, with the buffer unchanged, when it does not fit.
    bool AssignWhole(const char* text, size_t length)
    {
        if (length >= N)
        {
            return false;
        }
        Assign(text, length);
        return true;
    }

    void Append(const char* text) { Append(text, text ? strlen(text) : 0); }
    void Append(const char* text, size_t length)
    {
        const size_t used = Length();
        const size_t room = N - 1 - used;
        const size_t taken = length < room ? length : room;
        if (taken > 0)
        {
            memmove(buffer + used, text, taken);
        }
        buffer[used + taken] = '\0';
    }

    // Appends the text and, unless it already ends in "\n", "\r\n". A text too long for the rest of the
    // buffer is cut so that its line end still fits.
    void AppendLine(const char* text, size_t length)
    {
        const bool hasLineEnd = length > 0 && text[length - 1] == '\n';
        const size_t room = N - 1 - Length();
        if (length + (hasLineEnd ? 0 : 2) <= room)
        {
            Append(text, length);
            if (!hasLineEnd)
            {
                Append("\r\n", 2);
            }
            return;
        }
        if (room < 2)
        {
            return;
        }
        Append(text, room - 2);
        Append("\r\n", 2);
    }

    bool StartsWith(const char* prefix) const { return strncmp(buffer, prefix, strlen(prefix)) == 0; }
    bool EndsWithLineFeed() const
    {
        const size_t length = Length();
        return length > 0 && buffer[length - 1] == '\n';
    }

private:
    char buffer[N];
};
