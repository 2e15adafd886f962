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

    const char* c_str() const { return text_.c_str(); }
    size_t Length() const { return text_.size(); }
    bool IsEmpty() const { return text_.empty(); }
    void Clear() { text_.clear(); }

    void Assign(const char* text) { Assign(text, text ? strlen(text) : 0); }
    void Assign(const char* text, size_t length)
    {
        Clear();
        Append(text, length);
    }

    void Append(const char* text) { Append(text, text ? strlen(text) : 0); }
    void Append(const char* text, size_t length)
    {
        const size_t room = N - 1 - text_.size();
        const size_t taken = length < room ? length : room;
        if (taken > 0)
        {
            text_.append(text, strnlen(text, taken));
        }
    }

private:
    std::string text_;
};
