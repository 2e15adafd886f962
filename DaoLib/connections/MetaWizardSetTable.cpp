/*
 * Runs the SQL for qv_meta_wizard_set, the data-type mapping sets. SelectAll builds the shared
 * SELECT that GetAll runs as is and the key and name lookups extend with a WHERE clause. Name
 * comparisons pass both sides through UPPER and so ignore case; Insert is left to the database
 * variants, which call InsertWithKey with their DatabaseType.
 */
#include "DaoLib/connections/MetaWizardSetTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
MetaWizardSetTable::MetaWizardSetTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "MetaWizardSetTable")
{
}

// Returns the text unfinished so a caller can append a WHERE clause before calling Finish.
StatementText MetaWizardSetTable::SelectAll() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaWizardSetTableRow>()} << L" FROM "
        << Table{L"qv_meta_wizard_set"};
    return sql;
}

std::int32_t MetaWizardSetTable::InsertWithKey(DatabaseType repositoryType, const std::wstring& name,
                                               const std::wstring& description)
{
    // The key lookup matches name and description both ignoring case; a new set Default with
    // description Base would also match an existing set DEFAULT with description base.
    return InsertWithNewKey(GetStatement(), repositoryType, GetTablePrefix(), GetStatementTerminator(),
                            {L"qv_meta_wizard_set", L"mws_wizard_set_key", L"qv_meta_wizard_set_seq",
                             L"mws_name, mws_description",
                             [&](StatementText& sql) { sql << Literal{name} << L", " << Literal{description}; },
                             [&](StatementText& sql) {
                                 sql << L"SELECT mws_wizard_set_key FROM " << Table{L"qv_meta_wizard_set"}
                                     << L" WHERE UPPER(mws_name) = UPPER(" << Literal{name}
                                     << L") AND UPPER(mws_description) = UPPER(" << Literal{description} << L")";
                             }});
}

RowSet<MetaWizardSetTableRow> MetaWizardSetTable::GetAll()
{
    return RunQuery<MetaWizardSetTableRow>(GetSharedStatement(), SelectAll().Finish());
}

RowSet<MetaWizardSetTableRow> MetaWizardSetTable::GetByWizardSetKey(std::int32_t key)
{
    StatementText sql = SelectAll();
    sql << L" WHERE mws_wizard_set_key = " << key;
    return RunQuery<MetaWizardSetTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<MetaWizardSetTableRow> MetaWizardSetTable::GetByNameExcludingKey(const std::wstring& name,
                                                                        std::int32_t excludeKey)
{
    StatementText sql = SelectAll();
    sql << L" WHERE UPPER(mws_name) = UPPER(" << Literal{name} << L")";
    // -1 means no exclusion; GetByNameExcludingKey(L"Default", 7) returns any other set named
    // DEFAULT or default, as when checking a rename of set 7.
    if (excludeKey != -1)
        sql << L" AND mws_wizard_set_key <> " << excludeKey;
    return RunQuery<MetaWizardSetTableRow>(GetSharedStatement(), sql.Finish());
}

bool MetaWizardSetTable::UpdateByWizardSetKey(std::int32_t key, const std::wstring& name,
                                              const std::wstring& description)
{
    StatementText sql = NewStatementText();
    // Both name and description are replaced; pass the current value to keep one.
    sql << L"UPDATE " << Table{L"qv_meta_wizard_set"} << L" SET mws_name = " << Literal{name} << L", mws_description = "
        << Literal{description} << L" WHERE mws_wizard_set_key = " << key;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool MetaWizardSetTable::DeleteByWizardSetKey(std::int32_t key)
{
    // Touches only qv_meta_wizard_set; the set's name and type rules have their own
    // DeleteByWizardSetKey in their tables.
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_meta_wizard_set"} << L" WHERE mws_wizard_set_key = " << key;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool MetaWizardSetTable::DeleteByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // Names compare ignoring case, so this may remove several sets.
    sql << L"DELETE FROM " << Table{L"qv_meta_wizard_set"} << L" WHERE UPPER(mws_name) = UPPER(" << Literal{name}
        << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
