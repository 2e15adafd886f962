/*
 * Reads and writes qv_object_attributes, one JSON text per object key and attribute type. Each
 * method builds its SQL in a StatementText and runs it. Queries read rows through RunQuery or
 * RunSingleRowQuery on the shared statement, while inserts, updates and deletes run on
 * GetStatement. The look-up, update and delete all compare the type through UPPER on both sides,
 * so all three reach the same row of one key and type whatever case the caller uses.
 */
#include "DaoLib/attributes/ObjectAttributesTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ObjectAttributesTable::ObjectAttributesTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjectAttributesTable")
{
}

// Every row, ordered by object key; rows of one key come back in whatever order the database gives
// them.
RowSet<ObjectAttributesTableRow> ObjectAttributesTable::GetAll()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjectAttributesTableRow>()} << L"\n"
        << L" FROM " << Table{L"qv_object_attributes"} << L"\n"
        << L"ORDER BY oat_obj_key\n";
    return RunQuery<ObjectAttributesTableRow>(GetSharedStatement(), sql.Finish());
}

// Yields no value when no row has the key and type; the type matches in any case, so "Layout"
// finds a row stored as "LAYOUT".
std::optional<ObjectAttributesTableRow> ObjectAttributesTable::GetByObjKeyAndType(const std::int32_t& objKey,
                                                                                  const std::wstring& attType)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjectAttributesTableRow>()} << L"\n"
        << L" FROM " << Table{L"qv_object_attributes"} << L"\n"
        << L"WHERE oat_obj_key = " << objKey << L" AND UPPER(oat_att_type) = UPPER(" << Literal{attType} << L")\n";
    return RunSingleRowQuery<ObjectAttributesTableRow>(GetSharedStatement(), sql.Finish());
}

void ObjectAttributesTable::Insert(const std::int32_t& objKey, const std::wstring& attType,
                                   const std::wstring& valuesJson)
{
    StatementText sql = NewStatementText();
    // The type is stored exactly as given; GetByObjKeyAndType and the update and delete still find
    // it in any case.
    sql << L"INSERT INTO " << Table{L"qv_object_attributes"} << L"\n"
        << L"(oat_obj_key, oat_att_type, oat_att_values_json)\n"
        << L"VALUES (\n"
        << objKey << L",\n"
        << Literal{attType} << L",\n"
        << Literal{valuesJson} << L"\n)";
    RunStatement(GetStatement(), sql.Finish());
}

// The type is matched as the look-up matches it, so that what GetByObjKeyAndType finds can be changed.
bool ObjectAttributesTable::UpdateByObjKeyAndType(std::int32_t objKey, const std::wstring& attType,
                                                  const std::wstring& valuesJson)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_object_attributes"} << L"\n"
        << L" SET oat_att_values_json = " << Literal{valuesJson} << L"\n"
        << L" WHERE oat_obj_key = " << objKey << L" AND UPPER(oat_att_type) = UPPER(" << Literal{attType} << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// The result is what RunChangeStatement reports for the delete, so a key and type with no row
// gives false.
bool ObjectAttributesTable::DeleteByObjKeyAndType(std::int32_t objKey, const std::wstring& attType)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_object_attributes"} << L"\n"
        << L" WHERE oat_obj_key = " << objKey << L" AND UPPER(oat_att_type) = UPPER(" << Literal{attType} << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
