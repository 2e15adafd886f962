#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The generation text ('1') and custom generation text ('2') of a table object or, for
// object type 69, a source mapping; a text over 4000 characters is split over a base and two extensions.
class IObjGenTextTable
{
public:
    virtual ~IObjGenTextTable() = default;
    // The empty text when nothing is stored.
    virtual std::wstring GetGenSpec(int objectType, std::int32_t key, std::optional<wchar_t> operationType) = 0;
    // Throws before writing for an operation type other than '1' and '2' and for a text over 11991 characters.
    virtual void SetGenSpec(int objectType, std::int32_t key, std::optional<wchar_t> operationType,
                            const std::wstring& text) = 0;
    // What a view's text without its end marker reads as.
    virtual void ResetGenSpecText(std::wstring& text) = 0;
};
} // namespace Quorvelant::Dao
