#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/objects/MetaAdminTableRow.h"

#include <array>
#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The values of one administration row after its type code: twelve texts, twelve one-character indicators
// and twelve integers, numbered 1 to 12 in the columns.
struct MetaAdminValues
{
    std::array<std::wstring, 12> texts;
    std::array<std::wstring, 12> indicators;
    std::array<std::int32_t, 12> values{};
};

// The administration rows, qv_meta_admin, kept as given. Type codes are compared without regard to case.
class IMetaAdminTable
{
public:
    virtual ~IMetaAdminTable() = default;
    virtual void Insert(const std::wstring& type, const MetaAdminValues& values) = 0;
    virtual RowSet<MetaAdminTableRow> GetByType(const std::wstring& type) = 0;
    // Every row of the type.
    virtual void UpdateByType(const std::wstring& type, const MetaAdminValues& values) = 0;
    virtual void DeleteByType(const std::wstring& type) = 0;
};
} // namespace Quorvelant::Dao
