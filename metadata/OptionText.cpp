/*
 * Reads keyed values out of flat option texts. Each reader finds the first occurrence of its key
 * with CString::Find and takes its start from the key's length. It ends at the next ";" or after a
 * count, and turns digits into ints through ParseLeadingInt. FindCountedOption is the locator
 * behind GetCountedOption and also reports where the next option may start.
 */
#include "metadata/OptionText.h"

#include <climits>
#include <cstdlib>

int ParseLeadingInt(const CString& text)
{
    // strtol stops at the first non-digit, so "12abc" gives 12 and "" gives 0; the two checks then
    // clamp a long that does not fit an int.
    const long value = std::strtol(text.GetString(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

bool HasOptionValue(const CString& options, const CString& key)
{
    return options.Find(key + "=") >= 0;
}

bool HasOptionFlag(const CString& options, const CString& key)
{
    return options.Find(key + ";") >= 0;
}

int GetOptionInt(const CString& options, const CString& key, int defaultValue)
{
    const CString marker = key + "=";
    const int position = options.Find(marker);
    if (position < 0)
        return defaultValue;
    // For "N=42;" and key "N", start is 2 and end is 4, so "42" is parsed; without a closing ";"
    // the default comes back.
    const int start = position + marker.GetLength();
    const int end = options.Find(';', start);
    if (end < 0)
        return defaultValue;
    return ParseLeadingInt(options.Mid(start, end - start));
}

CString GetOptionText(const CString& options, const CString& key)
{
    const int position = options.Find(key);
    if (position < 0)
        return CString();
    const int start = position + key.GetLength();
    const int end = options.Find(';', start);
    if (end < 0)
        return CString();
    return options.Mid(start, end - start);
}

int GetFixedWidthInt(const CString& options, const CString& key, int width)
{
    const int position = options.Find(key);
    if (position < 0)
        return 0;
    return ParseLeadingInt(options.Mid(position + key.GetLength(), width));
}

CountedOption FindCountedOption(const CString& options, const CString& key)
{
    CountedOption found;
    const CString marker = key + "=";
    const int position = options.Find(marker);
    if (position < 0)
        return found;
    const int countStart = position + marker.GetLength();
    const int separator = options.Find(';', countStart);
    if (separator < 0)
        return found;
    // For "TXT=5;hello;" the count "5" ends at the ";" at 5, so the value starts at 6 and
    // nextPosition is 6 + 5 + 1 = 12, past "hello" and its ";".
    const int count = ParseLeadingInt(options.Mid(countStart, separator - countStart));
    if (count == 0)
        return found;
    found.keyPosition = position;
    found.valueStart = separator + 1;
    found.count = count;
    // A negative count is kept, with nextPosition at the value's start, so GetCountedOption can
    // tell it from a missing key.
    found.nextPosition = count > 0 ? found.valueStart + count + 1 : found.valueStart;
    return found;
}

CString GetCountedOption(const CString& options, const CString& key, const CString& defaultValue)
{
    const CountedOption found = FindCountedOption(options, key);
    if (found.keyPosition < 0)
        return defaultValue;
    if (found.count < 0)
        return CString();
    return options.Mid(found.valueStart, found.count);
}

bool ReadFixedWidthOption(const CString& options, const CString& key, int width, CString& value,
                          bool emptyWhenNotPositive)
{
    const int position = options.Find(key);
    if (position < 0)
        return false;
    const int countStart = position + key.GetLength();
    const int count = GetFixedWidthInt(options, key, width);
    // For key "V=" and width 3, "V=005:hello" gives count 5 and the value from 2 + 3 + 1 = 6,
    // "hello"; a count of 0 or less leaves value alone unless emptyWhenNotPositive is set.
    if (count > 0)
        value = options.Mid(countStart + width + 1, count);
    else if (emptyWhenNotPositive)
        value.Empty();
    return true;
}
