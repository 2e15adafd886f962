/*
 * Converts text between UTF-8, wide strings holding one code point per wchar_t, and ODBC's UTF-16
 * SQLWCHAR strings. Each public function walks its input once. It decodes code points with
 * DecodeUtf8 or DecodeUtf16, or takes wide units as they are, and appends them through EncodeUtf8,
 * EncodeUtf16 or a plain wchar_t cast. The encoders turn any value that is not a Unicode scalar
 * into U+FFFD.
 */
#include "platform/TextConversion.h"

namespace Quorvelant::Platform
{
namespace
{
constexpr char32_t Replacement = 0xFFFD;

// Scalar values run from 0 to 0x10FFFF, leaving out the surrogate range 0xD800 to 0xDFFF.
bool IsScalar(char32_t cp)
{
    return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

// Decodes one code point at text[i], advancing i; malformed sequences yield U+FFFD and consume one byte.
char32_t DecodeUtf8(std::string_view text, size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra;
    char32_t cp;
    if ((lead & 0xE0) == 0xC0)
    {
        extra = 1;
        cp = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        extra = 2;
        cp = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        extra = 3;
        cp = lead & 0x07;
    }
    else
        return Replacement;
    // A sequence cut short by the end of text consumes only its lead byte, like a bad lead byte or
    // continuation byte. The bytes after it are then decoded on their own, each stray continuation
    // byte becoming one more U+FFFD.
    if (i + static_cast<size_t>(extra) > text.size())
        return Replacement;
    for (int k = 0; k < extra; ++k)
    {
        const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80)
            return Replacement;
        // Example: E2 82 AC builds 0x2, then 0x82, then 0x20AC, which passes both checks below.
        cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr char32_t Minimum[] = {0, 0x80, 0x800, 0x10000};
    // Minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80. IsScalar rejects
    // encoded surrogates and leads F5 to F7, whose values exceed 0x10FFFF.
    if (cp < Minimum[extra] || !IsScalar(cp))
        return Replacement;
    i += static_cast<size_t>(extra);
    return cp;
}

void EncodeUtf8(char32_t cp, std::string& out)
{
    if (!IsScalar(cp))
        cp = Replacement;
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void EncodeUtf16(char32_t cp, SqlWString& out)
{
    if (!IsScalar(cp))
        cp = Replacement;
    if (cp < 0x10000)
        out += static_cast<SQLWCHAR>(cp);
    else
    {
        // Example: U+1F600 less 0x10000 is 0xF600, giving the pair 0xD83D (0xD800 + 0x3D) and
        // 0xDE00 (0xDC00 + 0x200).
        cp -= 0x10000;
        out += static_cast<SQLWCHAR>(0xD800 + (cp >> 10));
        out += static_cast<SQLWCHAR>(0xDC00 + (cp & 0x3FF));
    }
}

template <typename Sink>
void DecodeUtf16(const SQLWCHAR* text, size_t units, Sink sink)
{
    for (size_t i = 0; i < units; ++i)
    {
        const char32_t unit = text[i];
        // A high surrogate combines only with a low one directly after it. A lone or reversed
        // surrogate, or a high one in the last unit, becomes U+FFFD.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        {
            sink(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        }
        else if (unit >= 0xD800 && unit <= 0xDFFF)
            sink(Replacement);
        else
            sink(unit);
    }
}
} // namespace

std::wstring Utf8ToWide(std::string_view text)
{
    std::wstring out;
    // Each code point takes at least one byte, so the byte count bounds the result's length.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        out += static_cast<wchar_t>(DecodeUtf8(text, i));
    return out;
}

std::string WideToUtf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text)
        EncodeUtf8(static_cast<char32_t>(ch), out);
    return out;
}

SqlWString WideToSqlW(std::wstring_view text)
{
    SqlWString out;
    out.reserve(text.size());
    for (wchar_t ch : text)
        EncodeUtf16(static_cast<char32_t>(ch), out);
    return out;
}

size_t SqlWLength(const SQLWCHAR* text)
{
    size_t n = 0;
    if (text)
        while (text[n] != 0)
            ++n;
    return n;
}

std::wstring SqlWToWide(const SQLWCHAR* text, size_t units)
{
    std::wstring out;
    // A null pointer gives an empty string whatever units says.
    if (!text)
        return out;
    out.reserve(units);
    DecodeUtf16(text, units, [&](char32_t cp) { out += static_cast<wchar_t>(cp); });
    return out;
}

std::wstring SqlWToWide(const SQLWCHAR* text)
{
    return SqlWToWide(text, SqlWLength(text));
}

SqlWString Utf8ToSqlW(std::string_view text)
{
    SqlWString out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        EncodeUtf16(DecodeUtf8(text, i), out);
    return out;
}

std::string SqlWToUtf8(const SQLWCHAR* text, size_t units)
{
    std::string out;
    if (!text)
        return out;
    out.reserve(units);
    DecodeUtf16(text, units, [&](char32_t cp) { EncodeUtf8(cp, out); });
    return out;
}

std::string SqlWToUtf8(const SQLWCHAR* text)
{
    return SqlWToUtf8(text, SqlWLength(text));
}
} // namespace Quorvelant::Platform
