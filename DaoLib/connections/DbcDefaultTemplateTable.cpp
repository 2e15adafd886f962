/*
 * Builds and runs the SQL for qv_dbc_default_template, whose rows link a connection and a table
 * type, through one-character codes, to a template. Each method begins from NewStatementText,
 * either directly or through InsertInto or SelectJoined, and appends text with the small writers
 * WriteCodes and WriteFullKeyCondition. It then passes sql.Finish() to RunStatement,
 * RunChangeStatement or RunQuery. Changes run on GetStatement and queries on GetSharedStatement.
 * The optional subtype and routine codes follow one rule everywhere: IsPresent decides whether
 * their column, value or condition is written at all.
 */
#include "DaoLib/connections/DbcDefaultTemplateTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"
#include "platform/TextConversion.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// An empty code counts as absent.
bool IsPresent(const std::optional<std::wstring>& code)
{
    // Both an empty optional and an empty string give false, so L"" for a subtype behaves exactly
    // like no subtype.
    return code && !code->empty();
}

// "UPPER('c')" of the first character, which must be there.
void WriteFirst(StatementText& sql, const std::wstring& code)
{
    // at(0) throws std::out_of_range for an empty string, so operationType must hold at least one
    // character. Only its first character is stored. For example, L"delete" becomes UPPER('d').
    const std::wstring first(1, code.at(0));
    sql << L"UPPER(" << Literal{first} << L")";
}
} // namespace

DbcDefaultTemplateTable::DbcDefaultTemplateTable(RepositoryContext context,
                                                 std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "DbcDefaultTemplateTable")
{
}

const wchar_t* DbcDefaultTemplateTable::NoTable() const
{
    // Oracle needs FROM Dual and DB2 needs FROM SYSIBM.SYSDUMMY1 for a SELECT without a table. Any
    // other repository type gets an empty string and uses a SELECT with no FROM.
    switch (GetRepositoryType())
    {
    case DatabaseOracle: return L" FROM Dual";
    case DatabaseDb2: return L" FROM SYSIBM.SYSDUMMY1";
    default: return L"";
    }
}

StatementText DbcDefaultTemplateTable::InsertInto(const std::optional<std::wstring>& tableSubtype,
                                                  const std::optional<std::wstring>& routineType) const
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_dbc_default_template"}
        << L" (ddt_connect_key, ddt_table_type_key, ddt_template_key, ddt_operation_type";
    // These checks use the same IsPresent tests as WriteCodes, so the column list and the value
    // list always have the same length. For example, with a subtype but no routine the list ends
    // in ddt_operation_type, ddt_table_subtype.
    if (IsPresent(tableSubtype))
        sql << L", ddt_table_subtype";
    if (IsPresent(routineType))
        sql << L", ddt_routine_type";
    sql << L") ";
    return sql;
}

void DbcDefaultTemplateTable::WriteCodes(StatementText& sql, const std::wstring& operationType,
                                         const std::optional<std::wstring>& tableSubtype,
                                         const std::optional<std::wstring>& routineType)
{
    // Values are written as operation, then subtype, then routine, which matches the column order
    // that InsertInto writes.
    WriteFirst(sql, operationType);
    if (IsPresent(tableSubtype))
    {
        sql << L", ";
        WriteFirst(sql, *tableSubtype);
    }
    if (IsPresent(routineType))
    {
        sql << L", ";
        WriteFirst(sql, *routineType);
    }
}

void DbcDefaultTemplateTable::WriteFullKeyCondition(StatementText& sql, std::int32_t connectKey,
                                                    std::int32_t tableTypeKey,
                                                    const std::optional<std::wstring>& tableSubtype,
                                                    const std::wstring& operationType,
                                                    const std::optional<std::wstring>& routineType)
{
    // Only the first character of operationType is compared, and it is compared against the
    // upper-cased column, so stored codes match whatever their case.
    sql << L"WHERE ddt_connect_key = " << connectKey << L" AND ddt_table_type_key = " << tableTypeKey
        << L" AND UPPER(ddt_operation_type) = ";
    WriteFirst(sql, operationType);
    // An absent subtype or routine adds no condition, so the match covers every value of that
    // column, NULL included. With connectKey 5, table type 2, operation L"insert" and nothing
    // else, the WHERE clause becomes ddt_connect_key = 5 AND ddt_table_type_key = 2 AND
    // UPPER(ddt_operation_type) = UPPER('i').
    if (IsPresent(tableSubtype))
    {
        sql << L" AND UPPER(ddt_table_subtype) = ";
        WriteFirst(sql, *tableSubtype);
    }
    if (IsPresent(routineType))
    {
        sql << L" AND UPPER(ddt_routine_type) = ";
        WriteFirst(sql, *routineType);
    }
}

StatementText DbcDefaultTemplateTable::SelectJoined() const
{
    StatementText sql = NewStatementText();
    // Both joins are inner joins, so a row whose connection or template no longer exists is left
    // out. The two GetOrphans queries are the way to find such rows.
    sql << L"SELECT " << Columns{GetSelectColumnList<DbcDefaultTemplateTableRow>()} << L" FROM "
        << Table{L"qv_dbc_default_template"} << L" JOIN " << Table{L"qv_dbc_connect"}
        << L" ON dc_obj_key = ddt_connect_key JOIN " << Table{L"qv_tem_header"} << L" ON th_obj_key = ddt_template_key";
    return sql;
}

// A name that no template has would store a row without a template; such a row is refused instead.
void DbcDefaultTemplateTable::InsertByTemplateName(std::int32_t connectKey, std::int32_t tableTypeKey,
                                                   const std::optional<std::wstring>& tableSubtype,
                                                   const std::wstring& templateName, const std::wstring& operationType,
                                                   const std::optional<std::wstring>& routineType)
{
    StatementText sql = InsertInto(tableSubtype, routineType);
    // The template key comes from a scalar subquery on th_name compared without regard to case, so
    // L"mytemplate" finds a template named L"MyTemplate".
    sql << L"SELECT " << connectKey << L", " << tableTypeKey << L", (SELECT th_obj_key FROM " << Table{L"qv_tem_header"}
        << L" WHERE UPPER(th_name) = UPPER(" << Literal{templateName} << L")), ";
    WriteCodes(sql, operationType, tableSubtype, routineType);
    // With no matching template, the WHERE EXISTS makes the SELECT produce no row, so nothing is
    // inserted. NoTable must come before WHERE so that Oracle and DB2 receive a valid SELECT.
    sql << NoTable() << L" WHERE EXISTS (SELECT 1 FROM " << Table{L"qv_tem_header"} << L" WHERE UPPER(th_name) = UPPER("
        << Literal{templateName} << L"))";
    // RunChangeStatement returning false is treated as no row inserted, and that is reported as an
    // unknown template name.
    if (!RunChangeStatement(GetStatement(), sql.Finish()))
        throw std::runtime_error("No template is named [" + Platform::WideToUtf8(templateName)
                                 + "]; no default template was inserted");
}

void DbcDefaultTemplateTable::Insert(std::int32_t connectKey, std::int32_t tableTypeKey,
                                     const std::optional<std::wstring>& tableSubtype, std::int32_t templateKey,
                                     const std::wstring& operationType, const std::optional<std::wstring>& routineType)
{
    StatementText sql = InsertInto(tableSubtype, routineType);
    // Plain VALUES, with no check that the connection or the template exists.
    sql << L"VALUES (" << connectKey << L", " << tableTypeKey << L", " << templateKey << L", ";
    WriteCodes(sql, operationType, tableSubtype, routineType);
    sql << L")";
    RunStatement(GetStatement(), sql.Finish());
}

void DbcDefaultTemplateTable::InsertIfConnectionExists(std::int32_t connectKey, std::int32_t tableTypeKey,
                                                       const std::optional<std::wstring>& tableSubtype,
                                                       std::int32_t templateKey, const std::wstring& operationType,
                                                       const std::optional<std::wstring>& routineType)
{
    StatementText sql = InsertInto(tableSubtype, routineType);
    sql << L"SELECT " << connectKey << L", " << tableTypeKey << L", " << templateKey << L", ";
    WriteCodes(sql, operationType, tableSubtype, routineType);
    // If no connection has connectKey, the SELECT yields no row and the statement inserts nothing.
    // The result is not checked, so that case passes without an error.
    sql << NoTable() << L" WHERE EXISTS (SELECT 1 FROM " << Table{L"qv_dbc_connect"} << L" WHERE dc_obj_key = "
        << connectKey << L")";
    RunStatement(GetStatement(), sql.Finish());
}

void DbcDefaultTemplateTable::CopyToVersion(std::int32_t versionNo, std::int32_t connectKey)
{
    StatementText sql = NewStatementText();
    // Copies every default-template row of the connection into the _v table, stamped with
    // versionNo. A connection with no rows copies nothing.
    sql << L"INSERT INTO " << Table{L"qv_dbc_default_template_v"}
        << L" (ddt_version_no, ddt_connect_key, ddt_table_type_key, ddt_template_key, ddt_operation_type, "
           L"ddt_table_subtype, ddt_routine_type) SELECT "
        << versionNo
        << L", ddt_connect_key, ddt_table_type_key, ddt_template_key, ddt_operation_type, ddt_table_subtype, "
           L"ddt_routine_type FROM "
        << Table{L"qv_dbc_default_template"} << L" WHERE ddt_connect_key = " << connectKey;
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<DbcDefaultTemplateTableRow> DbcDefaultTemplateTable::GetByConnectKey(std::int32_t connectKey)
{
    StatementText sql = SelectJoined();
    sql << L" WHERE ddt_connect_key = " << connectKey;
    return RunQuery<DbcDefaultTemplateTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DbcDefaultTemplateTableRow> DbcDefaultTemplateTable::GetByTemplateKey(std::int32_t templateKey)
{
    StatementText sql = SelectJoined();
    sql << L" WHERE ddt_template_key = " << templateKey;
    return RunQuery<DbcDefaultTemplateTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DbcDefaultTemplateTableRow>
DbcDefaultTemplateTable::GetByFullKey(std::int32_t connectKey, std::int32_t tableTypeKey,
                                      const std::optional<std::wstring>& tableSubtype,
                                      const std::wstring& operationType, const std::optional<std::wstring>& routineType)
{
    StatementText sql = SelectJoined();
    // The space separates the join text from the WHERE that WriteFullKeyCondition begins with.
    sql << L" ";
    WriteFullKeyCondition(sql, connectKey, tableTypeKey, tableSubtype, operationType, routineType);
    return RunQuery<DbcDefaultTemplateTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DbcDefaultTemplateTableRow> DbcDefaultTemplateTable::GetOrphansByConnection()
{
    StatementText sql = NewStatementText();
    // The template join is inner and the connection join is LEFT, so the result holds rows whose
    // connection is missing but whose template exists. Their dc_name comes back NULL. A row
    // missing both its connection and its template is not returned.
    sql << L"SELECT " << Columns{GetSelectColumnList<DbcDefaultTemplateTableRow>()} << L" FROM "
        << Table{L"qv_dbc_default_template"} << L" JOIN " << Table{L"qv_tem_header"}
        << L" ON th_obj_key = ddt_template_key LEFT JOIN " << Table{L"qv_dbc_connect"}
        << L" ON dc_obj_key = ddt_connect_key WHERE ddt_connect_key NOT IN ( SELECT dc_obj_key FROM "
        << Table{L"qv_dbc_connect"} << L")";
    return RunQuery<DbcDefaultTemplateTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DbcDefaultTemplateTableRow> DbcDefaultTemplateTable::GetOrphansByTemplate()
{
    StatementText sql = NewStatementText();
    // The mirror of GetOrphansByConnection: the connection must exist and the template must not,
    // so th_name is NULL in each row returned.
    sql << L"SELECT " << Columns{GetSelectColumnList<DbcDefaultTemplateTableRow>()} << L" FROM "
        << Table{L"qv_dbc_default_template"} << L" JOIN " << Table{L"qv_dbc_connect"}
        << L" ON dc_obj_key = ddt_connect_key LEFT JOIN " << Table{L"qv_tem_header"}
        << L" ON th_obj_key = ddt_template_key WHERE ddt_template_key NOT IN ( SELECT th_obj_key FROM "
        << Table{L"qv_tem_header"} << L")";
    return RunQuery<DbcDefaultTemplateTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DbcDefaultTemplateTableRow>
DbcDefaultTemplateTable::GetByConnectKeyAndSubtype(std::int32_t connectKey,
                                                   const std::optional<std::wstring>& tableSubtype)
{
    StatementText sql = SelectJoined();
    // tableSubtype.value() throws std::bad_optional_access when the subtype is absent. Here the
    // whole subtype text is compared as given, without UPPER or first-character trimming.
    sql << L" WHERE ddt_connect_key = " << connectKey << L" AND ddt_table_subtype = " << Literal{tableSubtype.value()};
    return RunQuery<DbcDefaultTemplateTableRow>(GetSharedStatement(), sql.Finish());
}

void DbcDefaultTemplateTable::DeleteByConnectKey(std::int32_t connectKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_dbc_default_template"} << L" WHERE ddt_connect_key = " << connectKey;
    RunStatement(GetStatement(), sql.Finish());
}

void DbcDefaultTemplateTable::DeleteByTemplateKey(std::int32_t templateKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_dbc_default_template"} << L" WHERE ddt_template_key = " << templateKey;
    RunStatement(GetStatement(), sql.Finish());
}

void DbcDefaultTemplateTable::DeleteByFullKey(std::int32_t connectKey, std::int32_t tableTypeKey,
                                              const std::optional<std::wstring>& tableSubtype,
                                              const std::wstring& operationType,
                                              const std::optional<std::wstring>& routineType)
{
    StatementText sql = NewStatementText();
    // With WriteFullKeyCondition, leaving out the subtype or routine deletes the rows for every
    // value of that column.
    sql << L"DELETE FROM " << Table{L"qv_dbc_default_template"} << L" ";
    WriteFullKeyCondition(sql, connectKey, tableTypeKey, tableSubtype, operationType, routineType);
    RunStatement(GetStatement(), sql.Finish());
}

void DbcDefaultTemplateTable::UpdateTemplateKey(std::int32_t connectKey, std::int32_t tableTypeKey,
                                                const std::optional<std::wstring>& tableSubtype,
                                                std::int32_t templateKey, const std::wstring& operationType,
                                                const std::optional<std::wstring>& routineType)
{
    StatementText sql = NewStatementText();
    // Rewrites ddt_template_key in each row the full-key condition matches. Absent codes widen the
    // match in the same way as in DeleteByFullKey.
    sql << L"UPDATE " << Table{L"qv_dbc_default_template"} << L" SET ddt_template_key = " << templateKey << L" ";
    WriteFullKeyCondition(sql, connectKey, tableTypeKey, tableSubtype, operationType, routineType);
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
