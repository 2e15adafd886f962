#pragma once

#include "DaoLib/connections/MetaWizardSetTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The data-type mapping sets, qv_meta_wizard_set. Names are compared without regard to letter case; the
// changes return false when no set matched.
class IMetaWizardSetTable
{
public:
    virtual ~IMetaWizardSetTable() = default;
    // The key the database gave the new set; -1 when none comes back.
    virtual std::int32_t Insert(const std::wstring& name, const std::wstring& description) = 0;
    virtual RowSet<MetaWizardSetTableRow> GetAll() = 0;
    virtual RowSet<MetaWizardSetTableRow> GetByWizardSetKey(std::int32_t key) = 0;
    // The sets of the name other than excludeKey; -1 excludes none.
    virtual RowSet<MetaWizardSetTableRow> GetByNameExcludingKey(const std::wstring& name, std::int32_t excludeKey) = 0;
    virtual bool UpdateByWizardSetKey(std::int32_t key, const std::wstring& name, const std::wstring& description) = 0;
    virtual bool DeleteByWizardSetKey(std::int32_t key) = 0;
    virtual bool DeleteByName(const std::wstring& name) = 0;
};
} // namespace Quorvelant::Dao
