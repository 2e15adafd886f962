/*
 * Cuts the text at each marker and drops the markers.
 */
#include "loader/SplitScriptLines.h"

#include <cstring>

std::vector<CString> SplitScriptLines(const CString& text)
{
    static constexpr const char* Marker = "{QV_EOL}";
    const int markerLength = static_cast<int>(std::strlen(Marker));
    std::vector<CString> lines;
    for (int position = 0; position < text.GetLength();)
    {
        const int found = text.Find(Marker, position);
        const int end = found < 0 ? text.GetLength() : found;
        lines.push_back(text.Mid(position, end - position));
        // With no marker left the position jumps to the end; a trailing marker also leaves it at
        // the length, so "a{QV_EOL}" gives only "a".
        position = found < 0 ? end : found + markerLength;
    }
    return lines;
}
