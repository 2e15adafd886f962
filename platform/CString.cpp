/*
 * Implements the out-of-line members of CString over its std::string content. Positions and counts
 * given as int are clamped into the text's range by Clamp, so the part, search and edit members
 * never throw on a bad number; only GetAt and SetAt reject an index. Formatting first measures the
 * output with a vsnprintf pass on a copy of the arguments, then writes into grown storage. Case
 * folding and the case-insensitive comparison change ASCII letters only, so UTF-8 bytes above 127
 * pass through untouched. Every trim ends in the set-based TrimLeft or TrimRight.
 */
#include "platform/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace
{
// Maps a signed position or count onto 0..upper; e.g. Clamp(-2, 5) is 0 and Clamp(9, 5) is 5.
size_t Clamp(int value, size_t upper)
{
    if (value < 0)
        return 0;
    return std::min(static_cast<size_t>(value), upper);
}

char FoldAscii(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}
} // namespace

char CString::GetAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= content.size())
        throw std::out_of_range("CString index " + std::to_string(index) + " outside a text of length "
                                + std::to_string(content.size()));
    return content[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    // Called for its range check alone: an index outside the text throws out_of_range before
    // anything is written.
    GetAt(index);
    content[static_cast<size_t>(index)] = ch;
}

char* CString::GetBuffer(int minLength)
{
    // Only grows the content; a smaller minLength leaves content and length as they are, so a
    // caller must call ReleaseBuffer to set the length it wrote.
    if (minLength > 0 && static_cast<size_t>(minLength) > content.size())
        content.resize(static_cast<size_t>(minLength), '\0');
    return content.data();
}

char* CString::GetBufferSetLength(int length)
{
    content.resize(length < 0 ? 0 : static_cast<size_t>(length), '\0');
    return content.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // -1 takes the length up to the first zero byte, as left by a C function that wrote a shorter
    // string; a given length can only shrink the content, never grow it.
    if (newLength < 0)
        content.resize(std::strlen(content.c_str()));
    else
        content.resize(std::min(static_cast<size_t>(newLength), content.size()));
}

void CString::FormatV(const char* format, va_list args)
{
    content.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    // vsnprintf consumes a va_list, so the sizing pass works on a copy and args stays usable for
    // the real write.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // An empty result or an encoding error (a negative count) leaves the content unchanged.
    if (needed <= 0)
        return;
    const size_t old = content.size();
    // One extra byte holds the zero that vsnprintf always writes and is cut off below; e.g. old 3,
    // needed 4: resize to 8, write 5 bytes at offset 3, resize to 7.
    content.resize(old + static_cast<size_t>(needed) + 1);
    std::vsnprintf(content.data() + old, static_cast<size_t>(needed) + 1, format, args);
    content.resize(old + static_cast<size_t>(needed));
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

int CString::Insert(int index, const char* text)
{
    content.insert(Clamp(index, content.size()), text ? text : "");
    return GetLength();
}

int CString::Insert(int index, char ch)
{
    content.insert(Clamp(index, content.size()), 1, ch);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    const size_t at = Clamp(index, content.size());
    // count is clamped to what remains after at, so Delete(3, 10) on a 5-byte text removes 2
    // bytes.
    content.erase(at, Clamp(count, content.size() - at));
    return GetLength();
}

CString CString::Left(int count) const
{
    return CString(content.substr(0, Clamp(count, content.size())));
}

CString CString::Right(int count) const
{
    // Right(9) on "abc" returns all of "abc"; Right(-1) returns an empty text.
    const size_t n = Clamp(count, content.size());
    return CString(content.substr(content.size() - n));
}

CString CString::Mid(int first) const
{
    return CString(content.substr(Clamp(first, content.size())));
}

CString CString::Mid(int first, int count) const
{
    const size_t at = Clamp(first, content.size());
    return CString(content.substr(at, Clamp(count, content.size() - at)));
}

CString CString::SpanIncluding(const char* set) const
{
    // With a null or empty set the first byte already lies outside it, so the span is empty.
    const size_t n = content.find_first_not_of(set ? set : "");
    return CString(content.substr(0, n == std::string::npos ? content.size() : n));
}

CString CString::SpanExcluding(const char* set) const
{
    // With a null or empty set nothing matches, so the whole text is returned.
    const size_t n = content.find_first_of(set ? set : "");
    return CString(content.substr(0, n == std::string::npos ? content.size() : n));
}

CString CString::Tokenize(const char* delimiters, int& start) const
{
    const std::string delims = delimiters ? delimiters : "";
    // A start at or past the end finishes the walk: start becomes -1 and the token is empty.
    if (start < 0 || static_cast<size_t>(start) >= content.size())
    {
        start = -1;
        return CString();
    }
    // Leading delimiters are skipped, so a run of delimiters never yields an empty token.
    const size_t from = content.find_first_not_of(delims, static_cast<size_t>(start));
    if (from == std::string::npos)
    {
        start = -1;
        return CString();
    }
    size_t to = content.find_first_of(delims, from);
    if (to == std::string::npos)
        to = content.size();
    // Moves past the single delimiter that ended the token; on "a,b" with "," from 0 this returns
    // "a" with start 2, then "b" with start 3, then an empty token with start -1.
    start = static_cast<int>(std::min(to + 1, content.size()));
    return CString(content.substr(from, to - from));
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || static_cast<size_t>(start) > content.size())
        return -1;
    const size_t at = content.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* text, int start) const
{
    if (!text || start < 0 || static_cast<size_t>(start) > content.size())
        return -1;
    const size_t at = content.find(text, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const
{
    const size_t at = content.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const char* set) const
{
    const size_t at = content.find_first_of(set ? set : "");
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(char oldChar, char newChar)
{
    int count = 0;
    for (char& ch : content)
        if (ch == oldChar)
        {
            ch = newChar;
            ++count;
        }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    // An empty oldText would match at every position, so it replaces nothing and returns 0.
    if (!oldText || !*oldText)
        return 0;
    const std::string from(oldText);
    const std::string to(newText ? newText : "");
    int count = 0;
    std::string result;
    size_t pos = 0;
    // Each search resumes after the previous match, so matches never overlap: replacing "aa" in
    // "aaa" counts once and keeps the last "a".
    for (size_t at; (at = content.find(from, pos)) != std::string::npos; pos = at + from.size())
    {
        result.append(content, pos, at - pos);
        result += to;
        ++count;
    }
    // Without a match the content is kept as it is instead of being swapped for a rebuilt copy.
    if (count == 0)
        return 0;
    result.append(content, pos, std::string::npos);
    content.swap(result);
    return count;
}

int CString::Remove(char ch)
{
    const size_t before = content.size();
    content.erase(std::remove(content.begin(), content.end(), ch), content.end());
    return static_cast<int>(before - content.size());
}

CString& CString::MakeUpper()
{
    for (char& ch : content)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return *this;
}

CString& CString::MakeLower()
{
    for (char& ch : content)
        ch = FoldAscii(ch);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(content.begin(), content.end());
    return *this;
}

namespace
{
const char* const Whitespace = " \t\r\n\v\f";
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}
CString& CString::Trim(char ch)
{
    return TrimRight(ch).TrimLeft(ch);
}
CString& CString::Trim(const char* set)
{
    return TrimRight(set).TrimLeft(set);
}
CString& CString::TrimLeft()
{
    return TrimLeft(Whitespace);
}
CString& CString::TrimRight()
{
    return TrimRight(Whitespace);
}

CString& CString::TrimLeft(char ch)
{
    // A one-byte C string lets the single-character trims reuse the set-based ones; a zero ch
    // gives an empty set and trims nothing.
    const char set[2] = {ch, '\0'};
    return TrimLeft(set);
}

CString& CString::TrimRight(char ch)
{
    const char set[2] = {ch, '\0'};
    return TrimRight(set);
}

CString& CString::TrimLeft(const char* set)
{
    const size_t at = content.find_first_not_of(set ? set : "");
    // npos means every byte is in the set, so the whole text goes.
    content.erase(0, at == std::string::npos ? content.size() : at);
    return *this;
}

CString& CString::TrimRight(const char* set)
{
    const size_t at = content.find_last_not_of(set ? set : "");
    // npos means every byte is in the set, so the text becomes empty.
    content.erase(at == std::string::npos ? 0 : at + 1);
    return *this;
}

int CString::Compare(const char* text) const
{
    const int result = std::strcmp(content.c_str(), text ? text : "");
    // Normalizes strcmp's result to -1, 0 or 1.
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* text) const
{
    const char* a = content.c_str();
    const char* b = text ? text : "";
    // Walks both strings byte by byte until the first difference or their shared end; a text that
    // is a prefix of the other compares less, because its terminating zero is below any byte of
    // the other.
    for (;; ++a, ++b)
    {
        const unsigned char ca = static_cast<unsigned char>(FoldAscii(*a));
        const unsigned char cb = static_cast<unsigned char>(FoldAscii(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}
