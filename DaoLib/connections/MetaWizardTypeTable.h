/*
 * Declares the portable qv_meta_wizard_type access, abstract until a database variant supplies
 * Insert.
 */
#pragma once

#include "DaoLib/connections/IMetaWizardTypeTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_meta_wizard_type in the portable SQL; the variant of each repository database writes its Insert.
class MetaWizardTypeTable : public IMetaWizardTypeTable, private RepositoryTable
{
public:
    MetaWizardTypeTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // Pure here; a variant such as MetaWizardTypeTableDb2 overrides it by calling InsertWithKey.
    std::int32_t Insert(std::int32_t wizardSetKey, const MetaWizardTypeValues& values) override = 0;
    RowSet<MetaWizardTypeTableRow> GetByWizardSetKey(std::int32_t wizardSetKey) override;
    RowSet<MetaWizardTypeTableRow> GetByWizardKey(std::int32_t wizardKey) override;
    bool UpdateByWizardKey(std::int32_t wizardKey, std::int32_t wizardSetKey,
                           const MetaWizardTypeValues& values) override;
    bool DeleteByWizardSetKey(std::int32_t wizardSetKey) override;
    bool DeleteByWizardKey(std::int32_t wizardKey) override;

protected:
    // Protected for the variants; returns the key that InsertWithNewKey gives back for the new
    // rule.
    std::int32_t InsertWithKey(DatabaseType repositoryType, std::int32_t wizardSetKey,
                               const MetaWizardTypeValues& values);

private:
    // Builds the SELECT without WHERE, for the lookups to extend.
    StatementText SelectAll() const;
};
} // namespace Quorvelant::Dao
