#pragma once

#include "platform/CString.h"

// Option texts of repository columns: flat texts searched case-sensitively for the first occurrence of
// a key, wherever it stands (also inside the value of another option).
//   flag                      KEY;
//   integer                   KEY=digits;
//   counted value             KEY=count;value          (exactly count characters)
//   fixed-width counted value KEY=ddd?value            (a count of fixed width, one separator)

bool HasOptionValue(const CString& options, const CString& key);
bool HasOptionFlag(const CString& options, const CString& key);
int GetOptionInt(const CString& options, const CString& key, int defaultValue);

struct CountedOption
{
    int keyPosition = -1;
    int valueStart = -1;
    int count = 0;
    // One past the value and the separator that follows it.
    int nextPosition = -1;
};

// All positions -1 and count 0 when the key is missing, no ";" follows the count, or the count is 0.
CountedOption FindCountedOption(const CString& options, const CString& key);
// The counted value, the default when FindCountedOption finds none, empty for a negative count.
CString GetCountedOption(const CString& options, const CString& key, const CString& defaultValue);

// Fixed-width counted value of key (written with its "="): the count is the next width characters,
// the value starts one separator later. False when the key is missing. A count above 0 sets value to
// at most count characters; otherwise value is emptied when emptyWhenNotPositive is set.
bool ReadFixedWidthOption(const CString& options, const CString& key, int width, CString& value,
                          bool emptyWhenNotPositive = false);

// The text after the first key (written with its "=") up to the next ";"; empty when the key is missing
// or no ";" follows.
CString GetOptionText(const CString& options, const CString& key);
// The number in the width characters after the first key; 0 when the key is missing or no digits stand
// there.
int GetFixedWidthInt(const CString& options, const CString& key, int width);

// Leading decimal digits of a text as the C library reads them; no digits give 0.
int ParseLeadingInt(const CString& text);
