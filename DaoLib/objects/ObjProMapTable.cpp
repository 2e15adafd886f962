/*
 * Reads and writes qv_obj_pro_map, the rows that tie an object, a job or a parameter name to a
 * project, and lists the objects of chosen types that belong to a project named by its
 * description. Each method writes its statement into a StatementText, with keys as numbers and
 * text through Literal, then finishes and runs it. Queries run through RunQuery on the shared
 * statement, while commands and the count run on the table's own statement. Searches on names and
 * descriptions compare upper-cased values, so they ignore case.
 */
#include "DaoLib/objects/ObjProMapTable.h"

#include "DaoLib/core/TableStatements.h"
#include "rdbms/ColumnData.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// One object of a project: the three columns GetObjectsOfProject selects.
class ObjectSummaryRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;

    // Names, order and widths follow the SELECT list of GetObjectsOfProject, and oo_name is read
    // with a width of 64.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings()
    {
        return {
            {L"oo_obj_key", &oo_obj_key, 1, 0}, {L"oo_type_key", &oo_type_key, 1, 0}, {L"oo_name", &oo_name, 64, 0}};
    }
};
} // namespace

ObjProMapTable::ObjProMapTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjProMapTable")
{
}

// Ends with WHERE and a space, so each caller must append a condition before finishing the text.
StatementText ObjProMapTable::SelectWhere() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjProMapTableRow>()} << L" FROM " << Table{L"qv_obj_pro_map"}
        << L" WHERE ";
    return sql;
}

void ObjProMapTable::Insert(std::int32_t projectKey, const std::optional<std::int32_t>& objKey,
                            const std::optional<std::int32_t>& jobKey, const std::optional<std::wstring>& parameterName)
{
    // At least one of the three must be given; a project key alone is rejected with runtime_error
    // before any SQL is built.
    if (!objKey && !jobKey && !parameterName)
        throw std::runtime_error("Supply either object key, job key or parameter name");
    StatementText sql = NewStatementText();
    // Only the given columns are listed, and the column and value lists are written in the same
    // order. For example, project 3 with only objKey 12 gives (opm_project_key, opm_obj_key)
    // VALUES (3, 12).
    sql << L"INSERT INTO " << Table{L"qv_obj_pro_map"} << L" (opm_project_key";
    if (objKey)
        sql << L", opm_obj_key";
    if (jobKey)
        sql << L", opm_job_key";
    if (parameterName)
        sql << L", opm_parameter_name";
    sql << L") VALUES (" << projectKey;
    if (objKey)
        sql << L", " << *objKey;
    if (jobKey)
        sql << L", " << *jobKey;
    if (parameterName)
        sql << L", " << Literal{*parameterName};
    sql << L")";
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<ObjProMapTableRow> ObjProMapTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = SelectWhere();
    sql << L"opm_obj_key = " << objKey;
    return RunQuery<ObjProMapTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ObjProMapTableRow> ObjProMapTable::GetByProjectAndObjKey(std::int32_t projectKey, std::int32_t objKey)
{
    StatementText sql = SelectWhere();
    sql << L"opm_project_key = " << projectKey << L" AND opm_obj_key = " << objKey;
    return RunQuery<ObjProMapTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ObjProMapTableRow> ObjProMapTable::GetByProjectAndJobKey(std::int32_t projectKey, std::int32_t jobKey)
{
    StatementText sql = SelectWhere();
    sql << L"opm_project_key = " << projectKey << L" AND opm_job_key = " << jobKey;
    return RunQuery<ObjProMapTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ObjProMapTableRow> ObjProMapTable::GetByProjectAndParameterName(std::int32_t projectKey,
                                                                       const std::wstring& parameterName)
{
    StatementText sql = SelectWhere();
    sql << L"opm_project_key = " << projectKey << L" AND UPPER(opm_parameter_name) = UPPER(" << Literal{parameterName}
        << L")";
    return RunQuery<ObjProMapTableRow>(GetSharedStatement(), sql.Finish());
}

std::int32_t ObjProMapTable::CountByProjectAndObjKey(std::int32_t projectKey, std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT COUNT(1) FROM " << Table{L"qv_obj_pro_map"} << L" WHERE opm_project_key = " << projectKey
        << L" AND opm_obj_key = " << objKey;
    // A negative value from ReadNumber is reported as zero, so the result is never below 0.
    const std::int32_t count = ReadNumber(GetStatement(), sql.Finish());
    return count < 0 ? 0 : count;
}

std::vector<ObjectSummary> ObjProMapTable::GetObjectsOfProject(const std::wstring& projectDescription)
{
    StatementText sql = NewStatementText();
    // Joins the object, project and mapping tables, keeps only mapped objects whose type key is in
    // the fixed list, and sorts them by name.
    sql << L"SELECT oo_obj_key, oo_type_key, oo_name FROM " << Table{L"qv_obj_object"} << L", "
        << Table{L"qv_obj_project"} << L", " << Table{L"qv_obj_pro_map"} << L" WHERE UPPER(op_description) = UPPER("
        << Literal{projectDescription}
        << L") AND opm_project_key = op_project_key AND oo_obj_key = opm_obj_key AND oo_type_key IN (5, 6, 7, 26, "
           L"27, 28, 29, 30, 31, 32, 8, 9, 2, 13, 18, 21, 22, 20, 12) ORDER BY oo_name";
    std::vector<ObjectSummary> objects;
    // Converts each row's long columns to 32-bit ints and its name to a wstring; an empty result
    // gives an empty vector.
    for (ObjectSummaryRow& row : RunQuery<ObjectSummaryRow>(GetSharedStatement(), sql.Finish()))
        objects.push_back({static_cast<std::int32_t>(row.oo_obj_key.GetValue()),
                           static_cast<std::int32_t>(row.oo_type_key.GetValue()),
                           Rdbms::WideColumnToWString(row.oo_name)});
    return objects;
}

void ObjProMapTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Removes every mapping of the object, in all projects.
    sql << L"DELETE FROM " << Table{L"qv_obj_pro_map"} << L" WHERE opm_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

void ObjProMapTable::DeleteByJobKey(std::int32_t jobKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_obj_pro_map"} << L" WHERE opm_job_key = " << jobKey;
    RunStatement(GetStatement(), sql.Finish());
}

void ObjProMapTable::DeleteByParameterName(const std::wstring& parameterName)
{
    StatementText sql = NewStatementText();
    // Removes matching parameter mappings in all projects, ignoring case.
    sql << L"DELETE FROM " << Table{L"qv_obj_pro_map"} << L" WHERE UPPER(opm_parameter_name) = UPPER("
        << Literal{parameterName} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

void ObjProMapTable::DeleteByProjectAndObjKey(std::int32_t projectKey, std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_obj_pro_map"} << L" WHERE opm_project_key = " << projectKey
        << L" AND opm_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
