/*
 * Reads and writes the connection rows of qv_dbc_connect, composing all SQL text with
 * StatementText. Queries start from SelectAll and add a WHERE. Inserts and updates draw their
 * optional columns from one static table of entries; the builders that use it also return the
 * password values, which go with the statement to RunWithSecretTexts. CopyToVersion copies a row
 * into qv_dbc_connect_v under a version number.
 */
#include "DaoLib/connections/DbcConnectTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/SecretParameters.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
namespace
{
using Values = IDbcConnectTable::OptionalColumns;

// Each item of the optional lists starts on a line of its own.
const std::wstring ItemPrefix = L"\n    ";
} // namespace

DbcConnectTable::DbcConnectTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "DbcConnectTable")
{
}

// Built once, on first call, and shared by Insert and UpdateByObjKey, so adding a column here
// makes both write it. Each entry ties a column name to a member of OptionalColumns; the two
// password columns use SecretOptionalColumn so that their values reach the secrets lists.
const std::vector<OptionalColumnEntry<Values>>& DbcConnectTable::GetOptionalColumnEntries()
{
    static const std::vector<OptionalColumnEntry<Values>> Entries{
        OptionalColumn(L"dc_type", &Values::type),
        OptionalColumn(L"dc_method", &Values::method),
        OptionalColumn(L"dc_host_id", &Values::hostId),
        OptionalColumn(L"dc_dblink_id", &Values::dblinkId),
        OptionalColumn(L"dc_database_id", &Values::databaseId),
        OptionalColumn(L"dc_odbc_source", &Values::odbcSource),
        OptionalColumn(L"dc_extract_userid", &Values::extractUserid),
        SecretOptionalColumn(L"dc_extract_pwd", &Values::extractPwd),
        OptionalColumn(L"dc_admin_userid", &Values::adminUserid),
        SecretOptionalColumn(L"dc_admin_pwd", &Values::adminPwd),
        OptionalColumn(L"dc_work_dir", &Values::workDir),
        OptionalColumn(L"dc_database_home", &Values::databaseHome),
        OptionalColumn(L"dc_pre_login_act", &Values::preLoginAct),
        OptionalColumn(L"dc_login_prompt", &Values::loginPrompt),
        OptionalColumn(L"dc_password_prompt", &Values::passwordPrompt),
        OptionalColumn(L"dc_post_login_act", &Values::postLoginAct),
        OptionalColumn(L"dc_command_prompt", &Values::commandPrompt),
        OptionalColumn(L"dc_telnet_attributes", &Values::telnetAttributes),
        OptionalColumn(L"dc_attributes", &Values::attributes),
        OptionalColumn(L"dc_connect_string", &Values::connectString),
        OptionalColumn(L"dc_server", &Values::server),
        OptionalColumn(L"dc_doc_1", &Values::doc1),
        OptionalColumn(L"dc_doc_2", &Values::doc2),
        OptionalColumn(L"dc_doc_3", &Values::doc3),
        OptionalColumn(L"dc_doc_4", &Values::doc4),
        OptionalColumn(L"dc_doc_5", &Values::doc5),
        OptionalColumn(L"dc_doc_6", &Values::doc6),
        OptionalColumn(L"dc_doc_7", &Values::doc7),
        OptionalColumn(L"dc_doc_8", &Values::doc8),
        OptionalColumn(L"dc_doc_9", &Values::doc9),
        OptionalColumn(L"dc_doc_10", &Values::doc10),
        OptionalColumn(L"dc_doc_11", &Values::doc11),
        OptionalColumn(L"dc_doc_12", &Values::doc12),
        OptionalColumn(L"dc_doc_13", &Values::doc13),
        OptionalColumn(L"dc_doc_14", &Values::doc14),
        OptionalColumn(L"dc_doc_15", &Values::doc15),
        OptionalColumn(L"dc_doc_16", &Values::doc16),
        OptionalColumn(L"dc_wizard_set_key", &Values::wizardSetKey),
        OptionalColumn(L"dc_db_type_ind", &Values::dbTypeInd),
        OptionalColumn(L"dc_authentication", &Values::authentication),
    };
    return Entries;
}

// Returns the unfinished SELECT of every column of the row type; callers append their filter and
// call Finish.
StatementText DbcConnectTable::SelectAll() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<DbcConnectTableRow>()} << L" FROM " << Table{L"qv_dbc_connect"};
    return sql;
}

void DbcConnectTable::Insert(std::int32_t objKey, const std::wstring& name, const OptionalColumns& columns)
{
    const OptionalColumnsInsertLists lists =
        BuildOptionalColumnsInsertLists(ItemPrefix, GetOptionalColumnEntries(), columns);
    // Both lists come from the same set of columns, so checking the column text alone decides
    // whether either is written.
    const bool any = !lists.columns.text.empty();
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_dbc_connect"} << L" (dc_obj_key, dc_name";
    if (any)
        sql << L", " << lists.columns;
    // With no optional column set, objKey 7 and name Prod give VALUES (7, 'Prod').
    sql << L") VALUES (" << objKey << L", " << Literal{name};
    if (any)
        sql << L", " << lists.values;
    sql << L")";
    // The statement and the collected secrets run together, so password values go through
    // RunWithSecretTexts rather than RunStatement.
    RunWithSecretTexts(GetStatement(), sql.Finish(), lists.secrets);
}

RowSet<DbcConnectTableRow> DbcConnectTable::GetAll()
{
    StatementText sql = SelectAll();
    // Only a space is added, with no WHERE, so every row is returned.
    sql << L" ";
    return RunQuery<DbcConnectTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DbcConnectTableRow> DbcConnectTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = SelectAll();
    sql << L" WHERE dc_obj_key = " << objKey;
    return RunQuery<DbcConnectTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DbcConnectTableRow> DbcConnectTable::GetByName(const std::wstring& name)
{
    StatementText sql = SelectAll();
    // Names match regardless of case.
    sql << L" WHERE UPPER(dc_name) = UPPER(" << Literal{name} << L")";
    return RunQuery<DbcConnectTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DbcConnectTableRow> DbcConnectTable::GetByTypes(const std::set<std::wstring>& types)
{
    StatementText sql = SelectAll();
    sql << L" WHERE dc_type IN (";
    // An empty set gives IN (NULL), which is valid SQL yet matches no row, since a comparison with
    // NULL is never true; IN () would be a syntax error.
    if (types.empty())
        sql << L"NULL";
    bool first = true;
    // std::set yields each type once, in sorted order, so {"O", "D"} is written as IN ('D','O').
    for (const std::wstring& type : types)
    {
        if (!first)
            sql << L",";
        sql << Literal{type};
        first = false;
    }
    sql << L")";
    return RunQuery<DbcConnectTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DbcConnectTableRow> DbcConnectTable::GetByWizardSetKey(std::int32_t wizardSetKey)
{
    StatementText sql = SelectAll();
    sql << L" WHERE dc_wizard_set_key = " << wizardSetKey;
    return RunQuery<DbcConnectTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DbcConnectTableRow> DbcConnectTable::GetByNameTypeAndDbType(const std::wstring& name, std::int32_t dbType)
{
    StatementText sql = SelectAll();
    // The name ignores case, the database type must match exactly, and only types D, O and M
    // qualify.
    sql << L" WHERE UPPER(dc_name) = UPPER(" << Literal{name} << L") AND dc_db_type_ind = " << dbType
        << L" AND (dc_type = 'D' OR dc_type = 'O' OR dc_type = 'M')";
    return RunQuery<DbcConnectTableRow>(GetSharedStatement(), sql.Finish());
}

// The types are quoted with their quotes doubled like every other text.
RowSet<DbcConnectTableRow> DbcConnectTable::GetByTypesOrderedByName(const std::vector<std::wstring>& types)
{
    StatementText sql = SelectAll();
    sql << L" WHERE dc_type IN (";
    // The vector's order and any repeats are written as given; the result is sorted by dc_name.
    for (size_t i = 0; i < types.size(); ++i)
    {
        if (i > 0)
            sql << L",";
        sql << Literal{types[i]};
    }
    sql << L") ORDER BY dc_name";
    return RunQuery<DbcConnectTableRow>(GetSharedStatement(), sql.Finish());
}

std::int32_t DbcConnectTable::CountByWizardSetKey(std::int32_t wizardSetKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT COUNT(dc_obj_key) FROM " << Table{L"qv_dbc_connect"} << L" WHERE dc_wizard_set_key = "
        << wizardSetKey;
    const std::int32_t count = ReadNumber(GetStatement(), sql.Finish());
    // A negative result from ReadNumber is reported as 0.
    return count < 0 ? 0 : count;
}

RowSet<DbcConnectTableRow> DbcConnectTable::GetDataWarehouseConnections()
{
    StatementText sql = SelectAll();
    // The pattern finds DataWarehouse; anywhere in dc_attributes, so it also matches when those
    // letters end a longer item.
    sql << L" WHERE dc_attributes LIKE '%DataWarehouse;%'";
    return RunQuery<DbcConnectTableRow>(GetSharedStatement(), sql.Finish());
}

void DbcConnectTable::UpdateByObjKey(std::int32_t objKey, const OptionalColumns& columns)
{
    const OptionalColumnsSetList list = BuildOptionalColumnsSetList(ItemPrefix, GetOptionalColumnEntries(), columns);
    // With no optional column set, no statement runs at all, since an UPDATE needs at least one
    // assignment.
    if (list.assignments.text.empty())
        return;
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_dbc_connect"} << L" SET " << list.assignments << L" WHERE dc_obj_key = " << objKey;
    RunWithSecretTexts(GetStatement(), sql.Finish(), list.secrets);
}

void DbcConnectTable::Rename(const std::wstring& oldName, const std::wstring& newName)
{
    StatementText sql = NewStatementText();
    // Every row whose name equals oldName in any case is renamed, and newName is stored as given.
    sql << L"UPDATE " << Table{L"qv_dbc_connect"} << L" SET dc_name = " << Literal{newName}
        << L" WHERE UPPER(dc_name) = UPPER(" << Literal{oldName} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

void DbcConnectTable::CopyToVersion(std::int32_t versionNo, std::int32_t objKey)
{
    const Columns columns{GetSelectColumnList<DbcConnectTableRow>()};
    StatementText sql = NewStatementText();
    // The same column list is used for target and source, so the positions line up, and the
    // version number fills dc_version_no ahead of them. If no row matches, nothing is copied.
    sql << L"INSERT INTO " << Table{L"qv_dbc_connect_v"} << L" (dc_version_no, " << columns << L") SELECT " << versionNo
        << L", " << columns << L" FROM " << Table{L"qv_dbc_connect"} << L" WHERE dc_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

bool DbcConnectTable::ClearWizardSetKey(std::int32_t wizardSetKey)
{
    StatementText sql = NewStatementText();
    // Detaches every connection from the wizard set instead of deleting rows; the bool is
    // RunChangeStatement's result.
    sql << L"UPDATE " << Table{L"qv_dbc_connect"} << L" SET dc_wizard_set_key = NULL WHERE dc_wizard_set_key = "
        << wizardSetKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

void DbcConnectTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Removes the row with this key; no copy to the version table is made here.
    sql << L"DELETE FROM " << Table{L"qv_dbc_connect"} << L" WHERE dc_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
