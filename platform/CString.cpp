#include "platform/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace
{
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
    if (index < 0 || static_cast<size_t>(index) >= text_.size())
        throw std::out_of_range("CString index " + std::to_string(index) + " outside a text of length "
                                + std::to_string(text_.size()));
    return text_[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    GetAt(index);
    text_[static_cast<size_t>(index)] = ch;
}

char* CString::GetBuffer(int minLength)
{
    if (minLength > 0 && static_cast<size_t>(minLength) > text_.size())
        text_.resize(static_cast<size_t>(minLength), '\0');
    return text_.data();
}

char* CString::GetBufferSetLength(int length)
{
    text_.resize(length < 0 ? 0 : static_cast<size_t>(length), '\0');
    return text_.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        text_.resize(std::strlen(text_.c_str()));
    else
        text_.resize(std::min(static_cast<size_t>(newLength), text_.size()));
}

void CString::FormatV(const char* format, va_list args)
{
    text_.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed <= 0)
        return;
    const size_t old = text_.size();
    text_.resize(old + static_cast<size_t>(needed) + 1);
    std::vsnprintf(text_.data() + old, static_cast<size_t>(needed) + 1, format, args);
    text_.resize(old + static_cast<size_t>(needed));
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
    text_.insert(Clamp(index, text_.size()), text ? text : "");
    return GetLength();
}

int CString::Insert(int index, char ch)
{
    text_.insert(Clamp(index, text_.size()), 1, ch);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    const size_t at = Clamp(index, text_.size());
    text_.erase(at, Clamp(count, text_.size() - at));
    return GetLength();
}

CString CString::Left(int count) const
{
    return CString(text_.substr(0, Clamp(count, text_.size())));
}

CString CString::Right(int count) const
{
    const size_t n = Clamp(count, text_.size());
    return CString(text_.substr(text_.size() - n));
}

CString CString::Mid(int first) const
{
    return CString(text_.substr(Clamp(first, text_.size())));
}

CString CString::Mid(int first, int count) const
{
    const size_t at = Clamp(first, text_.size());
    return CString(text_.substr(at, Clamp(count, text_.size() - at)));
}

CString CString::SpanIncluding(const char* set) const
{
    const size_t n = text_.find_first_not_of(set ? set : "");
    return CString(text_.substr(0, n == std::string::npos ? text_.size() : n));
}

CString CString::SpanExcluding(const char* set) const
{
    const size_t n = text_.find_first_of(set ? set : "");
    return CString(text_.substr(0, n == std::string::npos ? text_.size() : n));
}

CString CString::Tokenize(const char* delimiters, int& start) const
{
    const std::string delims = delimiters ? delimiters : "";
    if (start < 0 || static_cast<size_t>(start) >= text_.size())
    {
        start = -1;
        return CString();
    }
    const size_t from = text_.find_first_not_of(delims, static_cast<size_t>(start));
    if (from == std::string::npos)
    {
        start = -1;
        return CString();
    }
    size_t to = text_.find_first_of(delims, from);
    if (to == std::string::npos)
        to = text_.size();
    start = static_cast<int>(std::min(to + 1, text_.size()));
    return CString(text_.substr(from, to - from));
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || static_cast<size_t>(start) > text_.size())
        return -1;
    const size_t at = text_.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* text, int start) const
{
    if (!text || start < 0 || static_cast<size_t>(start) > text_.size())
        return -1;
    const size_t at = text_.find(text, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const
{
    const size_t at = text_.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const char* set) const
{
    const size_t at = text_.find_first_of(set ? set : "");
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(char oldChar, char newChar)
{
    int count = 0;
    for (char& ch : text_)
        if (ch == oldChar)
        {
            ch = newChar;
            ++count;
        }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    if (!oldText || !*oldText)
        return 0;
    const std::string from(oldText);
    const std::string to(newText ? newText : "");
    int count = 0;
    std::string result;
    size_t pos = 0;
    for (size_t at; (at = text_.find(from, pos)) != std::string::npos; pos = at + from.size())
    {
        result.append(text_, pos, at - pos);
        result += to;
        ++count;
    }
    if (count == 0)
        return 0;
    result.append(text_, pos, std::string::npos);
    text_.swap(result);
    return count;
}

int CString::Remove(char ch)
{
    const size_t before = text_.size();
    text_.erase(std::remove(text_.begin(), text_.end(), ch), text_.end());
    return static_cast<int>(before - text_.size());
}

CString& CString::MakeUpper()
{
    for (char& ch : text_)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return *this;
}

CString& CString::MakeLower()
{
    for (char& ch : text_)
        ch = FoldAscii(ch);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(text_.begin(), text_.end());
    return *this;
}

namespace
{
const char* const kWhitespace = " \t\r\n\v\f";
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
    return TrimLeft(kWhitespace);
}
CString& CString::TrimRight()
{
    return TrimRight(kWhitespace);
}

CString& CString::TrimLeft(char ch)
{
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
    const size_t at = text_.find_first_not_of(set ? set : "");
    text_.erase(0, at == std::string::npos ? text_.size() : at);
    return *this;
}

CString& CString::TrimRight(const char* set)
{
    const size_t at = text_.find_last_not_of(set ? set : "");
    text_.erase(at == std::string::npos ? 0 : at + 1);
    return *this;
}

int CString::Compare(const char* text) const
{
    const int result = std::strcmp(text_.c_str(), text ? text : "");
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* text) const
{
    const char* a = text_.c_str();
    const char* b = text ? text : "";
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
