#pragma once

#include "DaoLib/connections/MetaWizardTypeTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// What a data-type rule holds besides its two keys.
struct MetaWizardTypeValues
{
    std::wstring dataTypeIn;
    std::int32_t order = 0;
    std::wstring activeFlag;
    std::wstring dataTypeOut;
    std::wstring transformType;
    std::wstring transformModel;
    std::wstring transformCode;
    std::wstring attributes;
    std::wstring nulls;
    std::wstring numeric;
    std::wstring additive;
    std::wstring collationOut;
    std::wstring formatOut;
};

// The data-type rules of data-type mapping sets, qv_meta_wizard_type. The changes return false when no rule
// matched.
class IMetaWizardTypeTable
{
public:
    virtual ~IMetaWizardTypeTable() = default;
    // A rule of the set; the key the database gave it, -1 when none comes back.
    virtual std::int32_t Insert(std::int32_t wizardSetKey, const MetaWizardTypeValues& values) = 0;
    // By order.
    virtual RowSet<MetaWizardTypeTableRow> GetByWizardSetKey(std::int32_t wizardSetKey) = 0;
    virtual RowSet<MetaWizardTypeTableRow> GetByWizardKey(std::int32_t wizardKey) = 0;
    // Also moves the rule to another set.
    virtual bool UpdateByWizardKey(std::int32_t wizardKey, std::int32_t wizardSetKey,
                                   const MetaWizardTypeValues& values) = 0;
    virtual bool DeleteByWizardSetKey(std::int32_t wizardSetKey) = 0;
    virtual bool DeleteByWizardKey(std::int32_t wizardKey) = 0;
};
} // namespace Quorvelant::Dao
