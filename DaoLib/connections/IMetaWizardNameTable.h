#pragma once

#include "DaoLib/connections/MetaWizardNameTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// What a name rule holds besides its two keys.
struct MetaWizardNameValues
{
    std::wstring nameIn;
    std::int32_t order = 0;
    std::wstring activeFlag;
    std::wstring nameOut;
    std::wstring displayNameOut;
    std::wstring attributes;
};

// The name rules of data-type mapping sets, qv_meta_wizard_name. Names are compared without regard to letter
// case, in every set; the changes return false when no rule matched.
class IMetaWizardNameTable
{
public:
    virtual ~IMetaWizardNameTable() = default;
    // A rule of the set; the database gives the rule its key, which is returned (-1 when none comes back).
    virtual std::int32_t Insert(std::int32_t wizardSetKey, const MetaWizardNameValues& values) = 0;
    virtual RowSet<MetaWizardNameTableRow> GetByWizardSetKey(std::int32_t wizardSetKey) = 0;
    virtual RowSet<MetaWizardNameTableRow> GetByWizardKey(std::int32_t wizardKey) = 0;
    virtual RowSet<MetaWizardNameTableRow> GetByNameIn(const std::wstring& name) = 0;
    virtual RowSet<MetaWizardNameTableRow> GetByNameOut(const std::wstring& name) = 0;
    virtual RowSet<MetaWizardNameTableRow> GetByDisplayNameOut(const std::wstring& name) = 0;
    // Also moves the rule to another set.
    virtual bool UpdateByWizardKey(std::int32_t wizardKey, std::int32_t wizardSetKey,
                                   const MetaWizardNameValues& values) = 0;
    virtual bool DeleteByWizardSetKey(std::int32_t wizardSetKey) = 0;
    virtual bool DeleteByWizardKey(std::int32_t wizardKey) = 0;
    virtual bool DeleteByNameIn(const std::wstring& name) = 0;
    virtual bool DeleteByNameOut(const std::wstring& name) = 0;
    virtual bool DeleteByDisplayNameOut(const std::wstring& name) = 0;
};
} // namespace Quorvelant::Dao
