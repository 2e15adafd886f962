#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

// Narrow text of the application, engine and repository reader. It holds UTF-8 and offers the members
// that the engine's code was written against (the MFC narrow string's interface), over std::string.
// Positions and lengths count bytes, as the multi-byte string did.
class CString
{
public:
    CString() = default;
    CString(const char* text) : content(text ? text : "") {}
    CString(const char* text, int length)
        : content(text ? std::string(text, static_cast<size_t>(length < 0 ? 0 : length)) : std::string())
    {
    }
    CString(char ch, int repeat = 1) : content(static_cast<size_t>(repeat < 0 ? 0 : repeat), ch) {}
    CString(const std::string& text) : content(text) {}
    CString(std::string&& text) : content(std::move(text)) {}
    CString(std::string_view text) : content(text) {}

    // Size and access
    int GetLength() const { return static_cast<int>(content.size()); }
    bool IsEmpty() const { return content.empty(); }
    void Empty() { content.clear(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }
    const char* GetString() const { return content.c_str(); }
    operator const char*() const { return content.c_str(); }
    const std::string& str() const { return content; }
    std::string& str() { return content; }

    // Direct buffer access: GetBuffer gives room for at least minLength bytes plus a terminating zero;
    // ReleaseBuffer takes the length given, or up to the first zero when it is -1.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // Building
    CString& operator=(const char* text)
    {
        content = text ? text : "";
        return *this;
    }
    CString& operator=(const std::string& text)
    {
        content = text;
        return *this;
    }
    CString& operator=(char ch)
    {
        content.assign(1, ch);
        return *this;
    }
    CString& operator+=(const CString& text)
    {
        content += text.content;
        return *this;
    }
    CString& operator+=(const char* text)
    {
        if (text)
            content += text;
        return *this;
    }
    CString& operator+=(const std::string& text)
    {
        content += text;
        return *this;
    }
    CString& operator+=(char ch)
    {
        content += ch;
        return *this;
    }
    void Append(const char* text)
    {
        if (text)
            content += text;
    }
    void Append(const char* text, int length)
    {
        if (text && length > 0)
            content.append(text, static_cast<size_t>(length));
    }
    void AppendChar(char ch) { content += ch; }
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormatV(const char* format, va_list args);
    int Insert(int index, const char* text);
    int Insert(int index, char ch);
    int Delete(int index, int count = 1);

    // Parts
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;
    // Returns the next token after position start and moves start past it; start becomes -1 at the end.
    CString Tokenize(const char* delimiters, int& start) const;

    // Searching: -1 when not found
    int Find(char ch, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* set) const;

    // Changing in place
    int Replace(char oldChar, char newChar);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(char ch);
    CString& Trim(const char* set);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(const char* set);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(const char* set);

    // Comparing (case-insensitive comparison folds ASCII letters only)
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    friend CString operator+(const CString& a, const CString& b) { return CString(a.content + b.content); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.content + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.content); }
    friend CString operator+(const CString& a, char b) { return CString(a.content + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.content); }
    friend bool operator==(const CString& a, const CString& b) { return a.content == b.content; }
    friend bool operator==(const CString& a, const char* b) { return a.content == (b ? b : ""); }
    friend bool operator!=(const CString& a, const CString& b) { return a.content != b.content; }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator<(const CString& a, const CString& b) { return a.content < b.content; }

private:
    std::string content;
};
