/*
 * Declares the portable part of the qv_meta_wizard_name access; the class stays abstract because
 * Insert is pure.
 */
#pragma once

#include "DaoLib/connections/IMetaWizardNameTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_meta_wizard_name in the portable SQL; the variant of each repository database writes its Insert.
class MetaWizardNameTable : public IMetaWizardNameTable, private RepositoryTable
{
public:
    MetaWizardNameTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // Redeclared pure so the class cannot be built on its own; the Db2, Oracle, SQL Server and
    // Teradata variants each override it with a one-line call to InsertWithKey.
    std::int32_t Insert(std::int32_t wizardSetKey, const MetaWizardNameValues& values) override = 0;
    RowSet<MetaWizardNameTableRow> GetByWizardSetKey(std::int32_t wizardSetKey) override;
    RowSet<MetaWizardNameTableRow> GetByWizardKey(std::int32_t wizardKey) override;
    RowSet<MetaWizardNameTableRow> GetByNameIn(const std::wstring& name) override;
    RowSet<MetaWizardNameTableRow> GetByNameOut(const std::wstring& name) override;
    RowSet<MetaWizardNameTableRow> GetByDisplayNameOut(const std::wstring& name) override;
    bool UpdateByWizardKey(std::int32_t wizardKey, std::int32_t wizardSetKey,
                           const MetaWizardNameValues& values) override;
    bool DeleteByWizardSetKey(std::int32_t wizardSetKey) override;
    bool DeleteByWizardKey(std::int32_t wizardKey) override;
    bool DeleteByNameIn(const std::wstring& name) override;
    bool DeleteByNameOut(const std::wstring& name) override;
    bool DeleteByDisplayNameOut(const std::wstring& name) override;

protected:
    // Protected so the variants reach it; repositoryType is handed on to InsertWithNewKey together
    // with the table's sequence name.
    std::int32_t InsertWithKey(DatabaseType repositoryType, std::int32_t wizardSetKey,
                               const MetaWizardNameValues& values);

private:
    // Shared by the By-wrappers; the column argument is placed in the SQL unquoted, so it must be
    // a fixed column name.
    RowSet<MetaWizardNameTableRow> GetWhere(const wchar_t* column, const std::wstring& name);
    RowSet<MetaWizardNameTableRow> GetWhere(const wchar_t* column, std::int32_t key);
    bool DeleteWhere(const wchar_t* column, const std::wstring& name);
    bool DeleteWhere(const wchar_t* column, std::int32_t key);
};
} // namespace Quorvelant::Dao
