/*
 * Rejects any relationship type that is not a single ASCII letter, digit or '#'.
 */
#include "DaoLib/lineage/RelationshipType.h"

#include "platform/TextConversion.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
void CheckRelationshipType(const std::wstring& relType)
{
    const auto allowed = [](wchar_t c) {
        return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'#';
    };
    // Empty and longer strings fail the size test first, e.g. L"" and L"ab" both throw.
    if (relType.size() != 1 || !allowed(relType[0]))
        throw std::invalid_argument("The column relationship type [" + Platform::WideToUtf8(relType)
                                    + "] is not one letter, digit or \"#\"");
}
} // namespace Quorvelant::Dao
