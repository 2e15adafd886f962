/*
 * Maps projects to groups in qv_pro_gro_map. It inserts one pair, reads rows by both keys or by
 * case-insensitive descriptions through joins to qv_obj_group and qv_obj_project, and deletes in a
 * batch. The delete sorts incoming rows into whole-project, whole-group and exact-pair removals,
 * and then runs one DELETE that ORs them together.
 */
#include "DaoLib/organisation/ProGroMapTable.h"

#include "DaoLib/core/TableStatements.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// Each key once, at the place of its last occurrence.
std::vector<std::int32_t> LastOccurrences(const std::vector<std::int32_t>& keys)
{
    // Keeps element i only if it does not appear again later, in quadratic time. Example: {5, 7,
    // 5} gives {7, 5}. Empty input gives an empty result.
    std::vector<std::int32_t> unique;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (std::find(keys.begin() + static_cast<std::ptrdiff_t>(i) + 1, keys.end(), keys[i]) == keys.end())
            unique.push_back(keys[i]);
    return unique;
}

} // namespace

ProGroMapTable::ProGroMapTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ProGroMapTable")
{
}

void ProGroMapTable::Insert(std::int32_t groupKey, std::int32_t projectKey)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_pro_gro_map"} << L" (pgm_group_key, pgm_project_key) VALUES (" << groupKey
        << L", " << projectKey << L")";
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<ProGroMapTableRow> ProGroMapTable::GetAll()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ProGroMapTableRow>()} << L"\nFROM " << Table{L"qv_pro_gro_map"};
    return RunQuery<ProGroMapTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ProGroMapTableRow> ProGroMapTable::GetByGroupKeyAndProjectKey(std::int32_t groupKey, std::int32_t projectKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ProGroMapTableRow>()} << L"\nFROM " << Table{L"qv_pro_gro_map"}
        << L"\nWHERE pgm_group_key = " << groupKey << L"\nAND pgm_project_key = " << projectKey;
    return RunQuery<ProGroMapTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ProGroMapTableRow> ProGroMapTable::GetByGroupKeyAndProjectDescription(std::int32_t groupKey,
                                                                             const std::wstring& projectDescription)
{
    StatementText sql = NewStatementText();
    // The inner join means a tie whose project has no qv_obj_project row is never returned.
    sql << L"SELECT " << Columns{GetSelectColumnList<ProGroMapTableRow>()} << L"\n"
        << L"  FROM " << Table{L"qv_pro_gro_map"} << L"\n"
        << L"  JOIN " << Table{L"qv_obj_project"} << L" ON op_project_key = pgm_project_key\n"
        << L"WHERE pgm_group_key = " << groupKey << L"\n"
        << L"  AND UPPER(op_description) = UPPER(" << Literal{projectDescription} << L")";
    return RunQuery<ProGroMapTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ProGroMapTableRow> ProGroMapTable::GetByGroupAndProjectDescriptions(const std::wstring& groupDescription,
                                                                           const std::wstring& projectDescription)
{
    StatementText sql = NewStatementText();
    // Both descriptions must match a row in their own table, ignoring case, for a tie to be
    // returned.
    sql << L"SELECT " << Columns{GetSelectColumnList<ProGroMapTableRow>()} << L"\n"
        << L"  FROM " << Table{L"qv_pro_gro_map"} << L"\n"
        << L"  JOIN " << Table{L"qv_obj_group"} << L" ON og_group_key = pgm_group_key\n"
        << L"  JOIN " << Table{L"qv_obj_project"} << L" ON op_project_key = pgm_project_key\n"
        << L"WHERE UPPER(og_description) = UPPER(" << Literal{groupDescription} << L")\n"
        << L"  AND UPPER(op_description) = UPPER(" << Literal{projectDescription} << L")";
    return RunQuery<ProGroMapTableRow>(GetSharedStatement(), sql.Finish());
}

// A row naming both keys is one tie, so only that pair goes; one statement removes all, so that a failure
// leaves every tie in place.
void ProGroMapTable::DeleteByProjectOrGroupKeys(const std::vector<ProGroMapTableRow>& rows)
{
    std::vector<std::int32_t> projects;
    std::vector<std::int32_t> groups;
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (const ProGroMapTableRow& row : rows)
    {
        const std::int32_t project = row.pgm_project_key.GetValue();
        const std::int32_t group = row.pgm_group_key.GetValue();
        // A key of 0 stands for "any" on that side. Example: (group 0, project 9) removes every
        // tie of project 9, while (4, 9) removes only that pair. A row with both keys 0 is
        // ignored.
        if (project != 0 && group != 0)
            pairs.emplace_back(group, project);
        else if (project != 0)
            projects.push_back(project);
        else if (group != 0)
            groups.push_back(group);
    }
    // Only the IN lists are made unique. A repeated pair just repeats its OR term.
    projects = LastOccurrences(projects);
    groups = LastOccurrences(groups);
    // With nothing to remove, no statement runs, since the WHERE would be empty.
    if (projects.empty() && groups.empty() && pairs.empty())
        return;

    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_pro_gro_map"} << L"\nWHERE ";
    // The first condition gets no OR. Example: rows (0,9), (4,0) and (4,9) give a project list of
    // 9, OR a group list of 4, OR (group 4 and project 9).
    const wchar_t* separator = L"";
    if (!projects.empty())
    {
        sql << L"pgm_project_key IN(";
        sql << KeyList{projects};
        sql << L")";
        separator = L"\n   OR ";
    }
    if (!groups.empty())
    {
        sql << separator << L"pgm_group_key IN(";
        sql << KeyList{groups};
        sql << L")";
        separator = L"\n   OR ";
    }
    for (const auto& [group, project] : pairs)
    {
        sql << separator << L"(pgm_group_key = " << group << L" AND pgm_project_key = " << project << L")";
        separator = L"\n   OR ";
    }
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
