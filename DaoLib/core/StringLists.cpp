/*
 * Joins wide strings with a separator and turns integer keys into their decimal texts.
 */
#include "DaoLib/core/StringLists.h"

namespace Quorvelant::Dao
{
namespace
{
// Works over any range of wide strings: {"a", "b"} with ", " gives "a, b", and a single text comes
// back unchanged.
template <typename Texts>
std::wstring Join(const Texts& texts, const std::wstring& separator)
{
    std::wstring joined;
    bool first = true;
    for (const std::wstring& text : texts)
    {
        if (!first)
            joined += separator;
        joined += text;
        first = false;
    }
    return joined;
}
} // namespace

std::wstring JoinStrings(const std::vector<std::wstring>& texts, const std::wstring& separator)
{
    return Join(texts, separator);
}

std::wstring JoinStringSet(const std::set<std::wstring>& texts, const std::wstring& separator)
{
    return Join(texts, separator);
}

std::vector<std::wstring> ConvertIntsToWideStrings(const std::vector<std::int32_t>& values)
{
    std::vector<std::wstring> texts;
    // There is one text per value, so the final size is known ahead.
    texts.reserve(values.size());
    // std::to_wstring ignores the global locale: no digit grouping.
    for (const std::int32_t value : values)
        texts.push_back(std::to_wstring(value));
    return texts;
}
} // namespace Quorvelant::Dao
