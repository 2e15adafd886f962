/*
 * Builds SQL text for qv_pro_header and runs it. Every query selects the column list of
 * ProHeaderTableRow and runs on the shared statement, either through Select or with its own WHERE;
 * writes run on GetStatement. The two inserts and the two time stamp updates write to
 * GetWriteTable and take their timestamp pieces from the dialect of GetDatabaseType. The type,
 * connect key and delete statements name qv_pro_header directly. CopyToVersion copies a header
 * into qv_pro_header_v under a version number.
 */
#include "DaoLib/procedures/ProHeaderTable.h"

#include "DaoLib/core/DialectLiterals.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ProHeaderTable::ProHeaderTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ProHeaderTable")
{
}

bool ProHeaderTable::Insert(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose,
                            const std::wstring& type, const std::wstring& author, const std::wstring& status,
                            bool updated, std::int32_t connectKey)
{
    // Read once, so all three timestamp pieces below are written in the same dialect.
    const DatabaseType database = GetDatabaseType();
    StatementText sql = NewStatementText();
    // The values follow the eleven listed columns in order; ph_user_key is the literal 0, not a
    // parameter.
    sql << L"INSERT INTO " << Table{GetWriteTable()}
        << L" (ph_obj_key, ph_name, ph_purpose, ph_type, ph_user_key, ph_created, ph_updated, ph_compiled, "
           L"ph_author, ph_status, ph_connect_key) VALUES ("
        << objKey << L", " << Literal{name} << L", " << Literal{purpose} << L", " << Literal{type} << L", 0, "
        << CurrentTimestamp(database) << L", " << (updated ? TimestampJustBefore(database) : NullTimestamp(database))
        << L", " << NullTimestamp(database) << L", " << Literal{author} << L", " << Literal{status} << L", "
        << connectKey << L")";
    // The bool comes from RunChange, unlike the other writes here, which run through RunStatement
    // and report nothing.
    return RunChange(sql.Finish());
}

void ProHeaderTable::InsertWithAllColumns(
    std::int32_t objKey, const std::wstring& name, const std::wstring& purpose, const std::wstring& type,
    std::int32_t userKey, const std::optional<TIMESTAMP_STRUCT>& created,
    const std::optional<TIMESTAMP_STRUCT>& updated, const std::optional<TIMESTAMP_STRUCT>& compiled,
    const std::wstring& author, const std::wstring& status, const std::wstring& lockInd, const std::wstring& zmxInd,
    const std::wstring& doc1, const std::wstring& doc2, const std::wstring& doc3, std::int32_t checkoutBy,
    const std::optional<TIMESTAMP_STRUCT>& checkoutTill, const std::wstring& checkoutReason,
    const std::wstring& modified, const std::wstring& createdBy, const std::wstring& lastModifyBy,
    const std::wstring& modifyHistory, const std::wstring& templateType, std::int32_t templateKey,
    std::int32_t connectKey)
{
    const DatabaseType database = GetDatabaseType();
    const int fractionWidth = GetFractionWidth();
    // Each optional timestamp becomes a TimestampValue in the repository's dialect and fraction
    // width; this is the only place GetFractionWidth is read.
    const auto time = [&](const std::optional<TIMESTAMP_STRUCT>& value) {
        return TimestampValue{database, value, fractionWidth};
    };
    StatementText sql = NewStatementText();
    // Twenty-five columns, with the values in the same order; a column added or moved must move in
    // both lists, since nothing checks one against the other.
    sql << L"INSERT INTO " << Table{GetWriteTable()}
        << L" (ph_obj_key, ph_name, ph_purpose, ph_type, ph_user_key, ph_created, ph_updated, ph_compiled, "
           L"ph_author, ph_status, ph_lock_ind, ph_zmx_ind, ph_doc_1, ph_doc_2, ph_doc_3, ph_checkout_by, "
           L"ph_checkout_till, ph_checkout_reason, ph_modified, ph_created_by, ph_last_modify_by, ph_modify_history, "
           L"ph_template_type, ph_template_key, ph_connect_key) VALUES ("
        << objKey << L", " << Literal{name} << L", " << Literal{purpose} << L", " << Literal{type} << L", " << userKey
        << L", " << time(created) << L", " << time(updated) << L", " << time(compiled) << L", " << Literal{author}
        << L", " << Literal{status} << L", " << Literal{lockInd} << L", " << Literal{zmxInd} << L", " << Literal{doc1}
        << L", " << Literal{doc2} << L", " << Literal{doc3} << L", " << checkoutBy << L", " << time(checkoutTill)
        << L", " << Literal{checkoutReason} << L", " << Literal{modified} << L", " << Literal{createdBy} << L", "
        << Literal{lastModifyBy} << L", " << Literal{modifyHistory} << L", " << Literal{templateType} << L", "
        << templateKey << L", " << connectKey << L")";
    RunStatement(GetStatement(), sql.Finish());
}

void ProHeaderTable::CopyToVersion(std::int32_t versionNo, std::int32_t objKey)
{
    // One Columns object serves both lists, so each copied value lands in the same column of
    // qv_pro_header_v.
    const Columns columns{GetSelectColumnList<ProHeaderTableRow>()};
    StatementText sql = NewStatementText();
    // The version number goes in front as a constant in every copied row; with no header for
    // objKey, the INSERT ... SELECT adds no rows. The copy reads qv_pro_header, not GetWriteTable.
    sql << L"INSERT INTO " << Table{L"qv_pro_header_v"} << L" (ph_version_no, " << columns << L") SELECT " << versionNo
        << L", " << columns << L" FROM " << Table{L"qv_pro_header"} << L" WHERE ph_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

// Shared by GetAll and GetAllOrderedByName: rest is appended after a line break, so an empty rest
// selects the whole table.
RowSet<ProHeaderTableRow> ProHeaderTable::Select(const wchar_t* rest)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ProHeaderTableRow>()} << L"\nFROM " << Table{L"qv_pro_header"}
        << L"\n"
        << rest;
    return RunQuery<ProHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ProHeaderTableRow> ProHeaderTable::GetAll()
{
    return Select(L"");
}

RowSet<ProHeaderTableRow> ProHeaderTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ProHeaderTableRow>()} << L"\nFROM " << Table{L"qv_pro_header"}
        << L"\nWHERE ph_obj_key = " << objKey;
    return RunQuery<ProHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ProHeaderTableRow> ProHeaderTable::GetAllOrderedByName()
{
    return Select(L"ORDER BY UPPER(ph_name)");
}

RowSet<ProHeaderTableRow> ProHeaderTable::GetByType(const std::wstring& type)
{
    const wchar_t first = type.at(0);
    StatementText sql = NewStatementText();
    // The whole ph_type is compared with that one character: for type "proc" the query matches
    // ph_type 'P' or 'p', but not 'PROC'.
    sql << L"SELECT " << Columns{GetSelectColumnList<ProHeaderTableRow>()} << L"\nFROM " << Table{L"qv_pro_header"}
        << L"\nWHERE UPPER(ph_type) = UPPER(" << CharLiteral{first} << L")";
    return RunQuery<ProHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

std::optional<ProHeaderTableRow> ProHeaderTable::GetByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // Both sides go through UPPER, so "Main" finds a row named MAIN.
    sql << L"SELECT " << Columns{GetSelectColumnList<ProHeaderTableRow>()} << L"\nFROM " << Table{L"qv_pro_header"}
        << L"\nWHERE UPPER(ph_name) = UPPER(" << Literal{name} << L")";
    return RunSingleRowQuery<ProHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

void ProHeaderTable::SetTypeByObjKey(std::int32_t objKey, const std::wstring& type)
{
    StatementText sql = NewStatementText();
    // Names qv_pro_header itself rather than GetWriteTable, so a variant's write table does not
    // apply to this update or to the connect key update.
    sql << L"UPDATE " << Table{L"qv_pro_header"} << L" SET ph_type = " << Literal{type} << L" WHERE ph_obj_key = "
        << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

void ProHeaderTable::SetConnectKeyByObjKey(std::int32_t objKey, std::int32_t connectKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_pro_header"} << L" SET ph_connect_key = " << connectKey << L" WHERE ph_obj_key = "
        << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

void ProHeaderTable::SetCompiledNowByObjKey(std::int32_t objKey, std::wstring* statementText)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{GetWriteTable()} << L"\nSET ph_compiled = " << CurrentTimestamp(GetDatabaseType())
        << L" WHERE ph_obj_key = " << objKey;
    // Finished once, so the string that runs is the same one handed back.
    const std::wstring text = sql.Finish();
    RunStatement(GetStatement(), text);
    // statementText is filled only after RunStatement returns; a null pointer skips the copy.
    if (statementText)
        *statementText = text;
}

void ProHeaderTable::SetUpdatedNowByObjKey(std::int32_t objKey, std::wstring* statementText)
{
    StatementText sql = NewStatementText();
    // Same pattern as SetCompiledNowByObjKey, writing ph_updated instead of ph_compiled.
    sql << L"UPDATE " << Table{GetWriteTable()} << L" SET ph_updated = " << CurrentTimestamp(GetDatabaseType())
        << L" WHERE ph_obj_key = " << objKey;
    const std::wstring text = sql.Finish();
    RunStatement(GetStatement(), text);
    if (statementText)
        *statementText = text;
}

void ProHeaderTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_pro_header"} << L" WHERE ph_obj_key = " << objKey;
    // The outcome is not inspected, so deleting a key that has no header is not reported here.
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
