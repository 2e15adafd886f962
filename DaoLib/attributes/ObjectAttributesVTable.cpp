/*
 * Reads, updates and deletes the versioned copies in qv_object_attributes_v, building each SQL
 * text in a StatementText. Unlike ObjectAttributesTable, the type is compared exactly, without
 * UPPER, so a type given in another case matches nothing here.
 */
#include "DaoLib/attributes/ObjectAttributesVTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ObjectAttributesVTable::ObjectAttributesVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjectAttributesVTable")
{
}

// Returns every version of the object and type, one row each, in no order the text asks for, and
// an empty set when there are none.
RowSet<ObjectAttributesVTableRow> ObjectAttributesVTable::GetByObjKeyAndType(std::int32_t objKey,
                                                                             const std::wstring& attType)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjectAttributesVTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_object_attributes_v"} << L"\n"
        << L"WHERE oat_obj_key = " << objKey << L" AND oat_att_type = " << Literal{attType};
    return RunQuery<ObjectAttributesVTableRow>(GetSharedStatement(), sql.Finish());
}

// The version is part of the condition and never assigned: the versions of one object and type stay apart.
bool ObjectAttributesVTable::UpdateByObjKeyAndType(std::int32_t objKey, std::int32_t versionNo,
                                                   const std::wstring& attType, const std::wstring& valuesJson)
{
    StatementText sql = NewStatementText();
    // The text stays on one line; the spaces written around SET, WHERE and the trailing space keep
    // its parts apart.
    sql << L"UPDATE " << Table{L"qv_object_attributes_v"} << L" SET " << L"    oat_att_values_json = "
        << Literal{valuesJson} << L" " << L"WHERE oat_obj_key = " << objKey << L" AND oat_version_no = " << versionNo
        << L" AND oat_att_type = " << Literal{attType} << L" ";
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// The condition names no version, so one call removes every version of the object and type; the
// result is what RunChangeStatement reports.
bool ObjectAttributesVTable::DeleteByObjKeyAndType(std::int32_t objKey, const std::wstring& attType)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_object_attributes_v"} << L" " << L"WHERE oat_obj_key = " << objKey
        << L" AND oat_att_type = " << Literal{attType} << L" ";
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
