/*
 * Reads and inserts rows of qv_zul_api_audit_log. Every look-up starts from SelectAll, whose text
 * ends in a newline so a WHERE clause can follow. Each look-up returns all matching rows in no
 * order the text asks for. RunInsert names the key and the parent key only when they are given,
 * and leaves those columns out of the insert otherwise.
 */
#include "DaoLib/attributes/ZulCliAuditLogTable.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ZulCliAuditLogTable::ZulCliAuditLogTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ZulCliAuditLogTable")
{
}

RowSet<ZulCliAuditLogTableRow> ZulCliAuditLogTable::GetAll()
{
    return RunQuery<ZulCliAuditLogTableRow>(GetSharedStatement(), SelectAll().Finish());
}

RowSet<ZulCliAuditLogTableRow> ZulCliAuditLogTable::GetByKey(std::int32_t key)
{
    StatementText sql = SelectAll();
    sql << L"WHERE zaal_key = " << key;
    return RunQuery<ZulCliAuditLogTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ZulCliAuditLogTableRow> ZulCliAuditLogTable::GetByParentKey(std::int32_t parentKey)
{
    StatementText sql = SelectAll();
    sql << L"WHERE zaal_parent_key = " << parentKey;
    return RunQuery<ZulCliAuditLogTableRow>(GetSharedStatement(), sql.Finish());
}

// The name is compared through UPPER on both sides, so any case matches.
RowSet<ZulCliAuditLogTableRow> ZulCliAuditLogTable::GetByName(const std::wstring& name)
{
    StatementText sql = SelectAll();
    sql << L"WHERE UPPER(zaal_name) = UPPER(" << Literal{name} << L")";
    return RunQuery<ZulCliAuditLogTableRow>(GetSharedStatement(), sql.Finish());
}

// The column list and the values list are built in step, each optional column named and valued
// under the same test: with a key but no parent key, the columns start with zaal_key, zaal_name
// and the values with the key, then the name.
void ZulCliAuditLogTable::RunInsert(const NewKeyValue& key, std::optional<std::int32_t> parentKey,
                                    const std::wstring& name, const std::wstring& description,
                                    const std::wstring& timeStarted, const std::wstring& timeFinished,
                                    std::int32_t resultCode, const std::wstring& resultMessage,
                                    std::int32_t numInserted, std::int32_t numUpdated, std::int32_t numDeleted)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_zul_api_audit_log"} << L" (";
    if (key.IsWritten())
        sql << L"zaal_key, ";
    if (parentKey)
        sql << L"zaal_parent_key, ";
    sql << L"zaal_name, zaal_description, zaal_time_started, zaal_time_finished, zaal_result_code, "
           L"zaal_result_message, zaal_num_inserted, zaal_num_updated, zaal_num_deleted) VALUES (";
    if (key.IsWritten())
        sql << key << L", ";
    if (parentKey)
        sql << *parentKey << L", ";
    // timeStarted and timeFinished are written as they stand, not as literals, so each must
    // already be an SQL expression; name, description and resultMessage go through Literal.
    sql << Literal{name} << L", " << Literal{description} << L", " << timeStarted.c_str() << L", "
        << timeFinished.c_str() << L", " << resultCode << L", " << Literal{resultMessage} << L", " << numInserted
        << L", " << numUpdated << L", " << numDeleted << L")";
    RunStatement(GetStatement(), sql.Finish());
}

StatementText ZulCliAuditLogTable::SelectAll() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ZulCliAuditLogTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_zul_api_audit_log"} << L"\n";
    return sql;
}
} // namespace Quorvelant::Dao
