/*
 * Reads, rewrites and deletes rows of qv_table_attributes_v, the versioned copies that
 * TableAttributesTable::CopyToVersion writes. Each statement is built in StatementText and run
 * through RepositoryTable. Reads use the shared statement, and changes return what
 * RunChangeStatement reports. The update always assigns all thirty-six attribute columns from the
 * arrays it is given.
 */
#include "DaoLib/stage/TableAttributesVTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// Each entry already carries its indentation and " = ", so the update loops append only the value
// and a separator. Index 0 is column 1.
constexpr const wchar_t* TextAssignments[12] = {L"    ta_text_1 = ",  L"    ta_text_2 = ",  L"    ta_text_3 = ",
                                                L"    ta_text_4 = ",  L"    ta_text_5 = ",  L"    ta_text_6 = ",
                                                L"    ta_text_7 = ",  L"    ta_text_8 = ",  L"    ta_text_9 = ",
                                                L"    ta_text_10 = ", L"    ta_text_11 = ", L"    ta_text_12 = "};
constexpr const wchar_t* IndAssignments[12] = {L"    ta_ind_1 = ",  L"    ta_ind_2 = ",  L"    ta_ind_3 = ",
                                               L"    ta_ind_4 = ",  L"    ta_ind_5 = ",  L"    ta_ind_6 = ",
                                               L"    ta_ind_7 = ",  L"    ta_ind_8 = ",  L"    ta_ind_9 = ",
                                               L"    ta_ind_10 = ", L"    ta_ind_11 = ", L"    ta_ind_12 = "};
constexpr const wchar_t* ValAssignments[12] = {L"    ta_val_1 = ",  L"    ta_val_2 = ",  L"    ta_val_3 = ",
                                               L"    ta_val_4 = ",  L"    ta_val_5 = ",  L"    ta_val_6 = ",
                                               L"    ta_val_7 = ",  L"    ta_val_8 = ",  L"    ta_val_9 = ",
                                               L"    ta_val_10 = ", L"    ta_val_11 = ", L"    ta_val_12 = "};
} // namespace

TableAttributesVTable::TableAttributesVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "TableAttributesVTable")
{
}

// Returns the object's rows for every version number and kind, since only ta_obj_key is matched.
RowSet<TableAttributesVTableRow> TableAttributesVTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<TableAttributesVTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_table_attributes_v"} << L"\n"
        << L"WHERE ta_obj_key = " << objKey;
    return RunQuery<TableAttributesVTableRow>(GetSharedStatement(), sql.Finish());
}

// The copy is addressed by object, version and kind, which therefore are not assigned: an object's other
// versions and kinds keep their own values.
bool TableAttributesVTable::UpdateByObjKey(std::int32_t objKey, std::int32_t versionNo, const std::wstring& type,
                                           const std::array<std::wstring, 12>& texts,
                                           const std::array<std::wstring, 12>& inds,
                                           const std::array<std::int32_t, 12>& vals)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_table_attributes_v"} << L" SET ";
    // Every text and indicator assignment ends in ", " because the numbers always follow. Only the
    // twelfth number (i == 11) ends in a space, so WHERE follows without a stray comma. For
    // example, with objKey 5 and versionNo 2, the statement ends with vals[11] and then WHERE
    // ta_obj_key = 5 AND ta_version_no = 2 AND ta_type = type as a literal.
    for (std::size_t i = 0; i < 12; ++i)
        sql << TextAssignments[i] << Literal{texts[i]} << L", ";
    for (std::size_t i = 0; i < 12; ++i)
        sql << IndAssignments[i] << Literal{inds[i]} << L", ";
    for (std::size_t i = 0; i < 12; ++i)
        sql << ValAssignments[i] << vals[i] << (i < 11 ? L", " : L" ");
    sql << L"WHERE ta_obj_key = " << objKey << L" AND ta_version_no = " << versionNo << L" AND ta_type = "
        << Literal{type};
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// Removes the object's copies for every version and kind at once.
bool TableAttributesVTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_table_attributes_v"} << L" WHERE ta_obj_key = " << objKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
