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
    CString(const char* text) : text_(text ? text : "") {}
    CString(const char* text, int length)
        : text_(text ? std::string(text, static_cast<size_t>(length < 0 ? 0 : length)) : std::string())
    {
    }
    CString(char ch, int repeat = 1) : text_(static_cast<size_t>(repeat < 0 ? 0 : repeat), ch) {}
    CString(const std::string& text) : text_(text) {}
    CString(std::string&& text) : text_(std::move(text)) {}
    CString(std::string_view text) : text_(text) {}

    // Size and access
    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }
    const char* GetString() const { return text_.c_str(); }
    operator const char*() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    std::string& str() { return text_; }

    // Direct buffer access: GetBuffer gives room for at least minLength bytes plus a terminating zero;
    // ReleaseBuffer takes the length given, or up to the first zero when it is -1.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // Building
    CString& operator=(const char* text)
    {
        text_ = text ? text : "";
        return *this;
    }
    CString& operator=(const std::string& text)
    {
        text_ = text;
        return *this;
    }
    CString& operator=(char ch)
    {
        text_.assign(1, ch);
        return *this;
    }
    CString& operator+=(const CString& text)
    {
        text_ += text.text_;
        return *this;
    }
    CString& operator+=(const char* text)
    {
        if (text)
            text_ += text;
        return *this;
    }
    CString& operator+=(const std::string& text)
    {
        text_ += text;
        return *this;
    }
    CString& operator+=(char ch)
    {
        text_ += ch;
        return *this;
    }
    void Append(const char* text)
    {
        if (text)
            text_ += text;
    }
    void Append(const char* text, int length)
    {
        if (text && length > 0)
            text_.append(text, static_cast<size_t>(length));
    }
    void AppendChar(char ch) { text_ += ch; }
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

    friend CString operator+(const CString& a, const CString& b) { return CString(a.text_ + b.text_); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.text_ + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.text_); }
    friend CString operator+(const CString& a, char b) { return CString(a.text_ + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.text_); }
    friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
    friend bool operator==(const CString& a, const char* b) { return a.text_ == (b ? b : ""); }
    friend bool operator!=(const CString& a, const CString& b) { return a.text_ != b.text_; }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator<(const CString& a, const CString& b) { return a.text_ < b.text_; }

private:
    std::string text_;
};
