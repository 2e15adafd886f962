#pragma once

#include "DaoLib/connections/DatabaseTypeAttributesTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// Attribute values per database type, qv_database_type_attributes, in numbered parts. Keys are compared
// without regard to letter case; the changes return false when no row matched.
class IDatabaseTypeAttributesTable
{
public:
    virtual ~IDatabaseTypeAttributesTable() = default;
    virtual void Insert(const std::wstring& key, std::int32_t partNumber, std::int32_t dbType,
                        const std::wstring& value) = 0;
    virtual RowSet<DatabaseTypeAttributesTableRow> GetByKey(const std::wstring& key) = 0;
    virtual RowSet<DatabaseTypeAttributesTableRow>
    GetByKeyDbTypeAndPart(const std::wstring& key, std::int32_t partNumber, std::int32_t dbType) = 0;
    virtual bool UpdateValue(const std::wstring& key, std::int32_t partNumber, std::int32_t dbType,
                             const std::wstring& value) = 0;
    virtual bool DeleteByKey(const std::wstring& key) = 0;
    virtual bool DeleteByKeyDbTypeAndPart(const std::wstring& key, std::int32_t partNumber, std::int32_t dbType) = 0;
};
} // namespace Quorvelant::Dao
