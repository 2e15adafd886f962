/*
 * Maintains project groups in qv_obj_group and lists the members of projects through
 * qv_obj_pro_map, qv_pro_gro_map and qv_obj_project. Each method builds its SQL as text; queries
 * that return rows run on the shared statement, while inserts, updates and deletes go through
 * RunStatement or RunChangeStatement. Dates are written with the database's own current-time
 * expression and flags as quoted 'Y' or 'N'. Member rows become ObjectKeyTypeName values, the kind
 * being chosen by which of the left-joined columns are not NULL.
 */
#include "DaoLib/organisation/ObjGroupTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ColumnData.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// The type keys given to members that are scheduler jobs and parameters rather than objects.
constexpr std::int32_t JobTypeKey = 50;
constexpr std::int32_t ParameterTypeKey = 53;

// The current time as each repository database writes it.
const wchar_t* CurrentTime(DatabaseType type)
{
    // An unknown repository type throws std::runtime_error while the statement is still being
    // built, so Insert and UpdateByGroupKey then write nothing.
    switch (type)
    {
    case DatabaseSqlServer: return L"getdate()";
    case DatabaseDb2: return L"current timestamp";
    case DatabaseTeradata: return L"current_timestamp";
    case DatabaseOracle: return L"sysdate";
    default: throw std::runtime_error("Unsupported metadata repository type");
    }
}

const wchar_t* YesNo(bool yes)
{
    // The quotes are part of the result, so it can be placed straight into the SQL.
    return yes ? L"'Y'" : L"'N'";
}

// The group keys of the rows in order; a NULL key throws before any statement is written.
std::vector<std::int32_t> GroupKeys(const std::vector<const ObjGroupTableRow*>& rows)
{
    // The keys keep the rows' order and duplicates; callers that need each key once dedupe them
    // afterwards.
    std::vector<std::int32_t> keys;
    for (const ObjGroupTableRow* row : rows)
        keys.push_back(static_cast<std::int32_t>(row->og_group_key.GetValue()));
    return keys;
}

// The three columns GetObjectsByGroupDescription selects, bound by name with 64 characters for the
// name.
struct GroupObjectRow
{
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings()
    {
        return {
            {L"oo_obj_key", &oo_obj_key, 1, 0}, {L"oo_type_key", &oo_type_key, 1, 0}, {L"oo_name", &oo_name, 64, 0}};
    }
};

// One row of the member query: because of the left joins, object, job and parameter columns may
// each be NULL.
struct MemberRow
{
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> opm_job_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> wjc_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> opm_parameter_name;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings()
    {
        return {{L"oo_obj_key", &oo_obj_key, 1, 0}, {L"oo_type_key", &oo_type_key, 1, 0},
                {L"oo_name", &oo_name, 64, 0},      {L"opm_job_key", &opm_job_key, 1, 0},
                {L"wjc_name", &wjc_name, 64, 0},    {L"opm_parameter_name", &opm_parameter_name, 256, 0}};
    }
};

bool IsSet(Rdbms::ScalarDataType<long, SQL_C_SLONG>& column)
{
    // SQL_NULL_DATA in the ODBC length indicator marks a NULL from the left joins.
    return *column.GetIndicator() != SQL_NULL_DATA;
}
} // namespace

ObjGroupTable::ObjGroupTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjGroupTable")
{
}

void ObjGroupTable::Insert(std::int32_t groupKey, const std::wstring& description, bool active,
                           std::int32_t createUserKey)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_obj_group"}
        << L" (og_group_key, og_description, og_active, og_create_user_key, og_create_date, og_user_doc_ind, "
           L"og_tech_doc_ind) VALUES ("
        << groupKey << L", " << Literal{description} << L", " << YesNo(active) << L", " << createUserKey << L", "
        << CurrentTime(GetDatabaseType()) << L", 'Y', 'Y')";
    RunStatement(GetStatement(), sql.Finish());
}

std::vector<ObjectKeyTypeName> ObjGroupTable::GetObjectsByGroupDescription(const std::wstring& description)
{
    StatementText sql = NewStatementText();
    // Comma joins lead from the object to its projects, their groups and the group of that
    // description; only type keys in the fixed list are kept, and without DISTINCT an object in
    // several projects of the group comes once per project.
    sql << L"SELECT oo_obj_key, oo_type_key, oo_name\nFROM " << Table{L"qv_obj_object"} << L", "
        << Table{L"qv_obj_pro_map"} << L", " << Table{L"qv_pro_gro_map"} << L", " << Table{L"qv_obj_group"}
        << L"\nWHERE UPPER(og_description) = UPPER(" << Literal{description}
        << L")\nAND oo_obj_key = opm_obj_key\nAND pgm_project_key = opm_project_key\nAND pgm_group_key = "
           L"og_group_key\nAND oo_type_key IN (5, 6, 7, 26, 27, 28, 29, 30, 31, 32, 8, 9, 2, 13, 18, 21, 22, 20, "
           L"12)\nORDER BY oo_name";
    std::vector<ObjectKeyTypeName> objects;
    for (GroupObjectRow& row : RunQuery<GroupObjectRow>(GetSharedStatement(), sql.Finish()))
        objects.push_back({static_cast<std::int32_t>(row.oo_obj_key.GetValue()),
                           static_cast<std::int32_t>(row.oo_type_key.GetValue()),
                           Rdbms::WideColumnToWString(row.oo_name)});
    return objects;
}

std::vector<ObjectKeyTypeName>
ObjGroupTable::GetMembersByProjectKeyOrGroupKey(std::int32_t groupKey, std::int32_t projectKey, std::uint8_t filter)
{
    // A key of 0 or less adds no condition; both keys set require both, and neither lists every
    // project's members.
    const bool byGroup = groupKey > 0;
    const bool byProject = projectKey > 0;
    const bool activeOnly = (filter & MemberFilterActiveProjects) != 0;
    std::vector<std::int32_t> excluded;
    // Filter bits become excluded type keys: 2 gives 10, 8 gives 3 and 1, 4 gives 12; filter 10
    // excludes 10, 3 and 1.
    if (filter & MemberFilterNoIndexes)
        excluded.push_back(10);
    if (filter & MemberFilterNoScriptsOrProcedures)
    {
        excluded.push_back(3);
        excluded.push_back(1);
    }
    if (filter & MemberFilterNoDimensionViews)
        excluded.push_back(12);

    StatementText sql = NewStatementText();
    sql << L"SELECT DISTINCT oo_obj_key, oo_type_key, oo_name, opm_job_key, wjc_name, opm_parameter_name\nFROM "
        << Table{L"qv_obj_pro_map"} << L"\nLEFT JOIN " << Table{L"qv_obj_object"}
        << L"\n  ON oo_obj_key = opm_obj_key\nLEFT JOIN " << Table{L"qv_wrk_job_ctrl"}
        << L"\n  ON wjc_job_key = opm_job_key\n";
    // The group and project tables are joined only when their WHERE conditions below use them.
    if (byGroup)
        sql << L"LEFT JOIN " << Table{L"qv_pro_gro_map"} << L"\n  ON pgm_project_key = opm_project_key\n";
    if (activeOnly)
        sql << L"LEFT JOIN " << Table{L"qv_obj_project"} << L"\n  ON op_project_key = opm_project_key\n";
    bool first = true;
    // The first condition written opens with WHERE and each later one with AND, so any subset
    // forms a valid clause and none leaves out WHERE.
    const auto connect = [&]() -> StatementText& {
        sql << (first ? L" WHERE " : L" AND ");
        first = false;
        return sql;
    };
    if (byProject)
        connect() << L"opm_project_key = " << projectKey << L"\n";
    if (byGroup)
        connect() << L"pgm_group_key = " << groupKey << L"\n";
    if (activeOnly)
        connect() << L"op_active = 'Y'\n";
    // Filter 2 adds "(oo_type_key NOT IN (10) AND oo_type_key IS NOT NULL)"; that NULL test also
    // drops job and parameter rows, whose object columns the left join leaves NULL.
    if (!excluded.empty())
    {
        connect() << L"(oo_type_key NOT IN (";
        for (std::size_t i = 0; i < excluded.size(); ++i)
        {
            if (i > 0)
                sql << L",";
            sql << excluded[i];
        }
        sql << L") AND oo_type_key IS NOT NULL)\n";
    }

    std::vector<ObjectKeyTypeName> members;
    for (MemberRow& row : RunQuery<MemberRow>(GetSharedStatement(), sql.Finish()))
    {
        // An object wins when its key and name are set, otherwise a job with key and name,
        // otherwise a named parameter; a row with none of them is dropped.
        if (IsSet(row.oo_obj_key) && !row.oo_name.IsNull())
            members.push_back({static_cast<std::int32_t>(row.oo_obj_key.GetValue()),
                               static_cast<std::int32_t>(row.oo_type_key.GetValue()),
                               Rdbms::WideColumnToWString(row.oo_name)});
        else if (IsSet(row.opm_job_key) && !row.wjc_name.IsNull())
            members.push_back({static_cast<std::int32_t>(row.opm_job_key.GetValue()), JobTypeKey,
                               Rdbms::WideColumnToWString(row.wjc_name)});
        else if (!row.opm_parameter_name.IsNull())
            members.push_back({0, ParameterTypeKey, Rdbms::WideColumnToWString(row.opm_parameter_name)});
    }
    return members;
}

// The shared SELECT ends in a newline, so callers can append their WHERE or ORDER BY directly.
StatementText ObjGroupTable::SelectGroups() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjGroupTableRow>()} << L"\nFROM " << Table{L"qv_obj_group"}
        << L"\n";
    return sql;
}

RowSet<ObjGroupTableRow> ObjGroupTable::GetAll(std::optional<SortDirection> direction)
{
    StatementText sql = SelectGroups();
    // Direction 0 sorts by key ascending, any other value descending, and no direction sorts by
    // description.
    if (direction)
        sql << L"ORDER BY og_group_key " << (*direction == 0 ? L"ASC" : L"DESC");
    else
        sql << L"ORDER BY og_description";
    return RunQuery<ObjGroupTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ObjGroupTableRow> ObjGroupTable::GetByGroupKey(std::int32_t groupKey)
{
    StatementText sql = SelectGroups();
    sql << L"WHERE og_group_key = " << groupKey;
    return RunQuery<ObjGroupTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ObjGroupTableRow> ObjGroupTable::GetByDescription(const std::wstring& description)
{
    StatementText sql = SelectGroups();
    // An exact comparison, unlike the upper-cased one in GetObjectsByGroupDescription.
    sql << L"WHERE og_description = " << Literal{description};
    return RunQuery<ObjGroupTableRow>(GetSharedStatement(), sql.Finish());
}

void ObjGroupTable::SetActiveByGroupKeys(const std::vector<ObjGroupTableRow>& rows)
{
    // One UPDATE for the active rows, then one for the inactive; a key present both ways is set to
    // 'Y' and then 'N', so it ends inactive.
    for (const bool active : {true, false})
    {
        std::vector<const ObjGroupTableRow*> chosen;
        for (const ObjGroupTableRow& row : rows)
            if (row.IsActive() == active)
                chosen.push_back(&row);
        std::vector<std::int32_t> keys = GroupKeys(chosen);
        // Each key once, at the place of its last occurrence.
        std::vector<std::int32_t> unique;
        // Keeps a key only when it does not come again later: keys {4, 7, 4} give {7, 4}.
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (std::find(keys.begin() + static_cast<std::ptrdiff_t>(i) + 1, keys.end(), keys[i]) == keys.end())
                unique.push_back(keys[i]);
        // A pass with no rows writes no statement.
        if (unique.empty())
            continue;
        StatementText sql = NewStatementText();
        sql << L"UPDATE " << Table{L"qv_obj_group"} << L"\nSET og_active = " << YesNo(active)
            << L"\nWHERE og_group_key IN(";
        sql << KeyList{unique};
        sql << L")";
        RunStatement(GetStatement(), sql.Finish());
    }
}

bool ObjGroupTable::UpdateByGroupKey(std::int32_t groupKey, const std::wstring& description,
                                     const std::wstring& purpose, std::int32_t modifyUserKey, bool userDocumentation,
                                     bool technicalDocumentation)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_obj_group"} << L" SET\n    og_description = " << Literal{description}
        << L",\n    og_purpose = " << Literal{purpose} << L",\n    og_modify_user_key = " << modifyUserKey
        << L",\n    og_modify_date = " << CurrentTime(GetDatabaseType()) << L",\n    og_user_doc_ind = "
        << YesNo(userDocumentation) << L",\n    og_tech_doc_ind = " << YesNo(technicalDocumentation)
        << L"\nWHERE og_group_key = " << groupKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

void ObjGroupTable::DeleteByGroupKeys(const std::vector<ObjGroupTableRow>& rows)
{
    std::vector<const ObjGroupTableRow*> all;
    for (const ObjGroupTableRow& row : rows)
        all.push_back(&row);
    // A NULL key throws here, before the DELETE is written; no rows means no statement at all.
    const std::vector<std::int32_t> keys = GroupKeys(all);
    if (keys.empty())
        return;
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_obj_group"} << L"\nWHERE og_group_key IN(";
    sql << KeyList{keys};
    sql << L")";
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
