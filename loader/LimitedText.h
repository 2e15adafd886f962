#pragma once

#include <cstddef>
#include <cstring>
#include <string>

// A text of at most N - 1 characters, kept on the heap: the limit of a FixedText<N> without its N bytes
// inside the object. Every write is checked against the limit: a text that does not fit is cut, and, as in
// a FixedText, a zero in the text ends it.
template <size_t N>
class LimitedText
{
    static_assert(N >= 4, "room for a line end and the terminator");

public:
    static constexpr size_t Capacity = N;

    const char* c_str() const { return content.c_str(); }
    size_t Length() const { return content.size(); }
    bool IsEmpty() const { return content.empty(); }
    void Clear() { content.clear(); }

    void Assign(const char* text) { Assign(text, text ? strlen(text) : 0); }
    void Assign(const char* text, size_t length)
    {
        Clear();
        Append(text, length);
    }

    void Append(const char* text) { Append(text, text ? strlen(text) : 0); }
    void Append(const char* text, size_t length)
    {
        const size_t room = N - 1 - content.size();
        const size_t taken = length < room ? length : room;
        if (taken > 0)
        {
            content.append(text, strnlen(text, taken));
        }
    }

private:
    std::string content;
};
