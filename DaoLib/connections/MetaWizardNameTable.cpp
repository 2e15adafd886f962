/*
 * Runs the SQL for qv_meta_wizard_name, the name rules of data-type mapping sets. Reads and
 * deletes funnel into two overloaded pairs, GetWhere and DeleteWhere: the text overloads pass both
 * the column and the argument through UPPER, so name matches ignore case, while the integer
 * overloads compare exactly. Insert is not written here; each database variant calls InsertWithKey
 * with its own DatabaseType, and the key InsertWithNewKey returns is handed back.
 */
#include "DaoLib/connections/MetaWizardNameTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
MetaWizardNameTable::MetaWizardNameTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "MetaWizardNameTable")
{
}

// As for the data-type rules: the caller gives the set, the database the rule's own key.
std::int32_t MetaWizardNameTable::InsertWithKey(DatabaseType repositoryType, std::int32_t wizardSetKey,
                                                const MetaWizardNameValues& values)
{
    // The key column mwn_wizard_key is named apart and left out of the column list, so the values
    // writer must give exactly the seven listed columns in that order.
    return InsertWithNewKey(GetStatement(), repositoryType, GetTablePrefix(), GetStatementTerminator(),
                            {L"qv_meta_wizard_name", L"mwn_wizard_key", L"qv_meta_wizard_name_seq",
                             L"mwn_wizard_set_key, mwn_name_in, mwn_order, mwn_active_flag, mwn_name_out, "
                             L"mwn_display_name_out, mwn_attributes",
                             [&](StatementText& sql) {
                                 // Set key and order go in as bare numbers; every other field is
                                 // written as a Literal.
                                 sql << wizardSetKey << L", " << Literal{values.nameIn} << L", " << values.order
                                     << L", " << Literal{values.activeFlag} << L", " << Literal{values.nameOut} << L", "
                                     << Literal{values.displayNameOut} << L", " << Literal{values.attributes};
                             },
                             [&](StatementText& sql) {
                                 // Finds the inserted row by set key and name_in ignoring case; in
                                 // set 3, a new rule named Char would also match an existing rule
                                 // named CHAR.
                                 sql << L"SELECT mwn_wizard_key FROM " << Table{L"qv_meta_wizard_name"}
                                     << L" WHERE mwn_wizard_set_key = " << wizardSetKey
                                     << L" AND UPPER(mwn_name_in) = UPPER(" << Literal{values.nameIn} << L")";
                             }});
}

// The column name is spliced in as it stands, unquoted; the wrappers below pass fixed column
// names.
RowSet<MetaWizardNameTableRow> MetaWizardNameTable::GetWhere(const wchar_t* column, const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaWizardNameTableRow>()} << L" FROM "
        << Table{L"qv_meta_wizard_name"} << L" WHERE UPPER(" << column << L") = UPPER(" << Literal{name} << L")";
    return RunQuery<MetaWizardNameTableRow>(GetSharedStatement(), sql.Finish());
}

// Integer columns need no case folding, so keys match exactly.
RowSet<MetaWizardNameTableRow> MetaWizardNameTable::GetWhere(const wchar_t* column, std::int32_t key)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaWizardNameTableRow>()} << L" FROM "
        << Table{L"qv_meta_wizard_name"} << L" WHERE " << column << L" = " << key;
    return RunQuery<MetaWizardNameTableRow>(GetSharedStatement(), sql.Finish());
}

// Has no set filter: DeleteWhere on mwn_name_in with char removes every rule named CHAR, Char or
// char across all sets.
bool MetaWizardNameTable::DeleteWhere(const wchar_t* column, const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_meta_wizard_name"} << L" WHERE UPPER(" << column << L") = UPPER("
        << Literal{name} << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool MetaWizardNameTable::DeleteWhere(const wchar_t* column, std::int32_t key)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_meta_wizard_name"} << L" WHERE " << column << L" = " << key;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

RowSet<MetaWizardNameTableRow> MetaWizardNameTable::GetByWizardSetKey(std::int32_t wizardSetKey)
{
    return GetWhere(L"mwn_wizard_set_key", wizardSetKey);
}

RowSet<MetaWizardNameTableRow> MetaWizardNameTable::GetByWizardKey(std::int32_t wizardKey)
{
    return GetWhere(L"mwn_wizard_key", wizardKey);
}

// Name lookups cover all sets; rules with the same name in several sets all come back.
RowSet<MetaWizardNameTableRow> MetaWizardNameTable::GetByNameIn(const std::wstring& name)
{
    return GetWhere(L"mwn_name_in", name);
}

RowSet<MetaWizardNameTableRow> MetaWizardNameTable::GetByNameOut(const std::wstring& name)
{
    return GetWhere(L"mwn_name_out", name);
}

RowSet<MetaWizardNameTableRow> MetaWizardNameTable::GetByDisplayNameOut(const std::wstring& name)
{
    return GetWhere(L"mwn_display_name_out", name);
}

// Rewrites every column, set key included, so the caller must pass all values, and a rule can move
// to another set this way.
bool MetaWizardNameTable::UpdateByWizardKey(std::int32_t wizardKey, std::int32_t wizardSetKey,
                                            const MetaWizardNameValues& values)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_meta_wizard_name"} << L" SET mwn_wizard_set_key = " << wizardSetKey
        << L", mwn_name_in = " << Literal{values.nameIn} << L", mwn_order = " << values.order << L", mwn_active_flag = "
        << Literal{values.activeFlag} << L", mwn_name_out = " << Literal{values.nameOut} << L", mwn_display_name_out = "
        << Literal{values.displayNameOut} << L", mwn_attributes = " << Literal{values.attributes}
        << L" WHERE mwn_wizard_key = " << wizardKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// Removes all name rules of the set at once.
bool MetaWizardNameTable::DeleteByWizardSetKey(std::int32_t wizardSetKey)
{
    return DeleteWhere(L"mwn_wizard_set_key", wizardSetKey);
}

bool MetaWizardNameTable::DeleteByWizardKey(std::int32_t wizardKey)
{
    return DeleteWhere(L"mwn_wizard_key", wizardKey);
}

bool MetaWizardNameTable::DeleteByNameIn(const std::wstring& name)
{
    return DeleteWhere(L"mwn_name_in", name);
}

bool MetaWizardNameTable::DeleteByNameOut(const std::wstring& name)
{
    return DeleteWhere(L"mwn_name_out", name);
}

bool MetaWizardNameTable::DeleteByDisplayNameOut(const std::wstring& name)
{
    return DeleteWhere(L"mwn_display_name_out", name);
}
} // namespace Quorvelant::Dao
