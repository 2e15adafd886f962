/*
 * Runs the SQL for qv_meta_wizard_type, the data-type rules of a mapping set, each keyed by
 * mwt_wizard_key. SelectAll builds the shared SELECT that the two lookups extend with a WHERE
 * clause; GetByWizardSetKey also sorts by mwt_order so a set's rules come back in their order.
 * Insert is left to the database variants, which call InsertWithKey with their DatabaseType;
 * updates and deletes run on the table's own statement.
 */
#include "DaoLib/connections/MetaWizardTypeTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
MetaWizardTypeTable::MetaWizardTypeTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "MetaWizardTypeTable")
{
}

StatementText MetaWizardTypeTable::SelectAll() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaWizardTypeTableRow>()} << L" FROM "
        << Table{L"qv_meta_wizard_type"};
    return sql;
}

std::int32_t MetaWizardTypeTable::InsertWithKey(DatabaseType repositoryType, std::int32_t wizardSetKey,
                                                const MetaWizardTypeValues& v)
{
    // Fourteen columns follow the key; the values writer below must give them in the same order,
    // from the set key through mwt_format_out.
    return InsertWithNewKey(
        GetStatement(), repositoryType, GetTablePrefix(), GetStatementTerminator(),
        {L"qv_meta_wizard_type", L"mwt_wizard_key", L"qv_meta_wizard_type_seq",
         L"mwt_wizard_set_key, mwt_data_type_in, mwt_order, mwt_active_flag, mwt_data_type_out, mwt_transform_type, "
         L"mwt_transform_model, mwt_transform_code, mwt_attributes, mwt_nulls, mwt_numeric, mwt_additive, "
         L"mwt_collation_out, mwt_format_out",
         [&](StatementText& sql) {
             // Only the set key and order are bare numbers; nulls, numeric and additive are
             // written as Literals like the other text fields.
             sql << wizardSetKey << L", " << Literal{v.dataTypeIn} << L", " << v.order << L", " << Literal{v.activeFlag}
                 << L", " << Literal{v.dataTypeOut} << L", " << Literal{v.transformType} << L", "
                 << Literal{v.transformModel} << L", " << Literal{v.transformCode} << L", " << Literal{v.attributes}
                 << L", " << Literal{v.nulls} << L", " << Literal{v.numeric} << L", " << Literal{v.additive} << L", "
                 << Literal{v.collationOut} << L", " << Literal{v.formatOut};
         },
         [&](StatementText& sql) {
             // Finds the inserted row by set key, input and output type ignoring case, and exact
             // order; in set 3, varchar to VARCHAR2 at order 2 also matches an existing VARCHAR to
             // varchar2 rule at order 2.
             sql << L"SELECT mwt_wizard_key FROM " << Table{L"qv_meta_wizard_type"} << L" WHERE mwt_wizard_set_key = "
                 << wizardSetKey << L" AND UPPER(mwt_data_type_in) = UPPER(" << Literal{v.dataTypeIn}
                 << L") AND UPPER(mwt_data_type_out) = UPPER(" << Literal{v.dataTypeOut} << L") AND mwt_order = "
                 << v.order;
         }});
}

RowSet<MetaWizardTypeTableRow> MetaWizardTypeTable::GetByWizardSetKey(std::int32_t wizardSetKey)
{
    StatementText sql = SelectAll();
    // Sorting by mwt_order gives the rule order; rules with equal order come back in no fixed
    // order.
    sql << L" WHERE mwt_wizard_set_key = " << wizardSetKey << L" ORDER BY mwt_order";
    return RunQuery<MetaWizardTypeTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<MetaWizardTypeTableRow> MetaWizardTypeTable::GetByWizardKey(std::int32_t wizardKey)
{
    StatementText sql = SelectAll();
    sql << L" WHERE mwt_wizard_key = " << wizardKey;
    return RunQuery<MetaWizardTypeTableRow>(GetSharedStatement(), sql.Finish());
}

bool MetaWizardTypeTable::UpdateByWizardKey(std::int32_t wizardKey, std::int32_t wizardSetKey,
                                            const MetaWizardTypeValues& v)
{
    StatementText sql = NewStatementText();
    // Rewrites all fourteen columns, set key included, so the caller must pass every value; a rule
    // can move to another set this way.
    sql << L"UPDATE " << Table{L"qv_meta_wizard_type"} << L" SET mwt_wizard_set_key = " << wizardSetKey
        << L", mwt_data_type_in = " << Literal{v.dataTypeIn} << L", mwt_order = " << v.order << L", mwt_active_flag = "
        << Literal{v.activeFlag} << L", mwt_data_type_out = " << Literal{v.dataTypeOut} << L", mwt_transform_type = "
        << Literal{v.transformType} << L", mwt_transform_model = " << Literal{v.transformModel}
        << L", mwt_transform_code = " << Literal{v.transformCode} << L", mwt_attributes = " << Literal{v.attributes}
        << L", mwt_nulls = " << Literal{v.nulls} << L", mwt_numeric = " << Literal{v.numeric} << L", mwt_additive = "
        << Literal{v.additive} << L", mwt_collation_out = " << Literal{v.collationOut} << L", mwt_format_out = "
        << Literal{v.formatOut} << L" WHERE mwt_wizard_key = " << wizardKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool MetaWizardTypeTable::DeleteByWizardSetKey(std::int32_t wizardSetKey)
{
    StatementText sql = NewStatementText();
    // Removes all data-type rules of the set; the set row itself stays in qv_meta_wizard_set.
    sql << L"DELETE FROM " << Table{L"qv_meta_wizard_type"} << L" WHERE mwt_wizard_set_key = " << wizardSetKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool MetaWizardTypeTable::DeleteByWizardKey(std::int32_t wizardKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_meta_wizard_type"} << L" WHERE mwt_wizard_key = " << wizardKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
