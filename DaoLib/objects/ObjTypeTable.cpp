/*
 * Reads, inserts and updates qv_obj_type, the rows that describe object types by type key. Every
 * column but the key is optional: one static table pairs each column name with its member of
 * OptionalColumns. The insert and the update build their column, value and SET lists from the
 * members that are set. Reads start from one SELECT of every row column and add a WHERE; text
 * matches ignore case, and class codes are single characters.
 */
#include "DaoLib/objects/ObjTypeTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
namespace
{
using Values = IObjTypeTable::OptionalColumns;

// Each item of the optional lists starts on a line of its own.
const std::wstring ItemPrefix = L"\n    ";
} // namespace

ObjTypeTable::ObjTypeTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjTypeTable")
{
}

// Built on the first call and kept for the rest of the program, shared by all instances.
const std::vector<OptionalColumnEntry<Values>>& ObjTypeTable::GetOptionalColumnEntries()
{
    static const std::vector<OptionalColumnEntry<Values>> Entries{
        OptionalColumn(L"ot_short_code", &Values::shortCode),
        OptionalColumn(L"ot_description", &Values::description),
        OptionalColumn(L"ot_class", &Values::objectClass),
        OptionalColumn(L"ot_pre_fix", &Values::preFix),
        OptionalColumn(L"ot_post_fix", &Values::postFix),
        OptionalColumn(L"ot_tablespace", &Values::tablespace),
        OptionalColumn(L"ot_index_tablespace", &Values::indexTablespace),
        OptionalColumn(L"ot_like_obj", &Values::likeObj),
        OptionalColumn(L"ot_sub_type", &Values::subType),
        OptionalColumn(L"ot_position", &Values::position),
        OptionalColumn(L"ot_end_user_visible", &Values::endUserVisible),
        OptionalColumn(L"ot_flags", &Values::flags),
        OptionalColumn(L"ot_index_options", &Values::indexOptions),
        // Spelled so in the repository.
        OptionalColumn(L"ot_storage_otions", &Values::storageOptions),
        OptionalColumn(L"ot_options", &Values::options),
    };
    return Entries;
}

StatementText ObjTypeTable::SelectAll() const
{
    StatementText sql = NewStatementText();
    // Has no WHERE, so callers append their condition starting with a space.
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjTypeTableRow>()} << L" FROM " << Table{L"qv_obj_type"};
    return sql;
}

void ObjTypeTable::Insert(std::int32_t typeKey, const OptionalColumns& values)
{
    const OptionalColumnsInsertLists lists =
        BuildOptionalColumnsInsertLists(ItemPrefix, GetOptionalColumnEntries(), values);
    // With no optional value set, only the key is inserted, so no comma follows ot_type_key.
    const bool any = !lists.columns.text.empty();
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_obj_type"} << L" (ot_type_key";
    if (any)
        sql << L", " << lists.columns;
    sql << L") VALUES (" << typeKey;
    if (any)
        sql << L", " << lists.values;
    sql << L")";
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<ObjTypeTableRow> ObjTypeTable::GetAll()
{
    return RunQuery<ObjTypeTableRow>(GetSharedStatement(), SelectAll().Finish());
}

RowSet<ObjTypeTableRow>
ObjTypeTable::GetPositionedInKeyRange(const std::optional<std::pair<std::int32_t, std::int32_t>>& keyRange)
{
    StatementText sql = SelectAll();
    // Rows with a position of zero or below are left out, and results come in position order.
    sql << L" WHERE ot_position > 0";
    // The range includes both ends, so (10, 20) keeps keys 10 through 20; with no range, every
    // positioned row qualifies.
    if (keyRange)
        sql << L" AND ot_type_key >= " << keyRange->first << L" AND ot_type_key <= " << keyRange->second;
    sql << L" ORDER BY ot_position";
    return RunQuery<ObjTypeTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ObjTypeTableRow> ObjTypeTable::GetByTypeKey(std::int32_t typeKey)
{
    StatementText sql = SelectAll();
    sql << L" WHERE ot_type_key = " << typeKey;
    return RunQuery<ObjTypeTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ObjTypeTableRow> ObjTypeTable::GetByTypeKeyAndClass(std::int32_t typeKey, wchar_t classCode)
{
    // The single character becomes a one-character string so it can be written through Literal and
    // compared upper-cased.
    const std::wstring classText(1, classCode);
    StatementText sql = SelectAll();
    sql << L" WHERE ot_type_key = " << typeKey << L" AND UPPER(ot_class) = UPPER(" << Literal{classText} << L")";
    return RunQuery<ObjTypeTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ObjTypeTableRow> ObjTypeTable::GetByDescription(const std::wstring& description)
{
    StatementText sql = SelectAll();
    sql << L" WHERE UPPER(ot_description) = UPPER(" << Literal{description} << L")";
    return RunQuery<ObjTypeTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ObjTypeTableRow> ObjTypeTable::GetByClass(wchar_t classCode)
{
    const std::wstring classText(1, classCode);
    StatementText sql = SelectAll();
    // Orders by position, unlike GetByTypeKeyAndClass.
    sql << L" WHERE UPPER(ot_class) = UPPER(" << Literal{classText} << L") ORDER BY ot_position";
    return RunQuery<ObjTypeTableRow>(GetSharedStatement(), sql.Finish());
}

void ObjTypeTable::UpdateByTypeKey(std::int32_t typeKey, const OptionalColumns& values)
{
    const OptionalColumnsSetList list = BuildOptionalColumnsSetList(ItemPrefix, GetOptionalColumnEntries(), values);
    // With no value set, no statement runs, since SET needs at least one assignment.
    if (list.assignments.text.empty())
        return;
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_obj_type"} << L" SET " << list.assignments << L" WHERE ot_type_key = " << typeKey;
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
