/*
 * Reads and writes qv_obj_object, the table of repository objects, by building SQL text in a
 * StatementText and running it. Readers start from SelectWhere, append a WHERE clause and go
 * through Query on the shared statement; writers go through Change, which passes on
 * RunChangeStatement's result, or RunStatement, which returns nothing. Updates selected by type,
 * group, project or target key pass through UpdateTheOneObject, which counts the matches first and
 * refuses to write when more than one row has the key. Inserts leave the new key to
 * InsertWithNewKey, with the repository database type supplied by the caller.
 */
#include "DaoLib/objects/ObjObjectTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/LikePatterns.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/StringLists.h"
#include "DaoLib/core/TableStatements.h"
#include "platform/TextConversion.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// The kinds of object a name search looks among (13 twice, as the list has always had it).
const wchar_t* const NameSearchTypes = L"1, 3, 2, 5, 6, 7, 8, 9, 13, 18, 26, 27, 28, 29, 30, 31, 32, 21, 22, 13, 20";
} // namespace

ObjObjectTable::ObjObjectTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjObjectTable")
{
}

// Despite the name no WHERE is written: the text ends after the table name, callers append their
// own clause beginning with a space, and GetAll runs it as is.
StatementText ObjObjectTable::SelectWhere() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjObjectTableRow>()} << L" FROM " << Table{L"qv_obj_object"};
    return sql;
}

// Every reader funnels through here, so all SELECTs use the shared statement while the writers
// below use GetStatement.
RowSet<ObjObjectTableRow> ObjObjectTable::Query(const StatementText& sql)
{
    return RunQuery<ObjObjectTableRow>(GetSharedStatement(), sql.Finish());
}

// Returns RunChangeStatement's result unchanged; writers that report no result call RunStatement
// directly instead.
bool ObjObjectTable::Change(const StatementText& sql)
{
    return RunChangeStatement(GetStatement(), sql.Finish());
}

RowSet<ObjObjectTableRow> ObjObjectTable::GetAll()
{
    return Query(SelectWhere());
}

RowSet<ObjObjectTableRow> ObjObjectTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = SelectWhere();
    sql << L" WHERE oo_obj_key = " << objKey;
    return Query(sql);
}

RowSet<ObjObjectTableRow> ObjObjectTable::GetByName(const std::wstring& name)
{
    StatementText sql = SelectWhere();
    // Upper-casing both sides makes the match ignore case, so several rows may come back.
    sql << L" WHERE UPPER(oo_name) = UPPER(" << Literal{name} << L")";
    return Query(sql);
}

RowSet<ObjObjectTableRow> ObjObjectTable::GetByTypeKey(std::int32_t typeKey)
{
    StatementText sql = SelectWhere();
    sql << L" WHERE oo_type_key = " << typeKey;
    return Query(sql);
}

RowSet<ObjObjectTableRow> ObjObjectTable::GetByTypeKeys(const std::vector<std::int32_t>& typeKeys)
{
    // An empty list returns an empty set without a query, since IN () is not valid SQL; {3, 7}
    // becomes IN (3,7).
    if (typeKeys.empty())
        return RowSet<ObjObjectTableRow>(OpenEmptyRowSet<ObjObjectTableRow>());
    StatementText sql = SelectWhere();
    // Decimal texts of typed integers only.
    sql << L" WHERE oo_type_key IN (" << JoinStrings(ConvertIntsToWideStrings(typeKeys), L",").c_str() << L")";
    return Query(sql);
}

RowSet<ObjObjectTableRow> ObjObjectTable::GetByGroupKey(std::int32_t groupKey)
{
    StatementText sql = SelectWhere();
    sql << L" WHERE oo_group_key = " << groupKey;
    return Query(sql);
}

RowSet<ObjObjectTableRow> ObjObjectTable::GetByProjectKey(std::int32_t projectKey)
{
    StatementText sql = SelectWhere();
    sql << L" WHERE oo_project_key = " << projectKey;
    return Query(sql);
}

RowSet<ObjObjectTableRow> ObjObjectTable::GetByTargetKey(std::int32_t targetKey)
{
    StatementText sql = SelectWhere();
    sql << L" WHERE oo_target_key = " << targetKey;
    return Query(sql);
}

RowSet<ObjObjectTableRow> ObjObjectTable::GetByNameLike(const std::wstring& text)
{
    // Wrapping the escaped text in % on both sides matches it anywhere in the name; unlike
    // GetByName no UPPER is applied, so case sensitivity follows the database's comparison rules.
    const std::wstring pattern = L"%" + EscapeLikeWildcards(text) + L"%";
    StatementText sql = SelectWhere();
    sql << L" WHERE oo_name LIKE " << Literal{pattern} << LikeEscapeClause << L" AND oo_type_key IN ("
        << NameSearchTypes << L")";
    return Query(sql);
}

RowSet<ObjObjectTableRow> ObjObjectTable::GetByTypeKeysOrderedByName(const std::vector<std::int32_t>& typeKeys)
{
    // Same empty guard as GetByTypeKeys; here the list is written with ", " between keys and the
    // rows come sorted by name.
    if (typeKeys.empty())
        return RowSet<ObjObjectTableRow>(OpenEmptyRowSet<ObjObjectTableRow>());
    StatementText sql = SelectWhere();
    sql << L" WHERE oo_type_key IN (";
    for (size_t i = 0; i < typeKeys.size(); ++i)
    {
        if (i > 0)
            sql << L", ";
        sql << typeKeys[i];
    }
    sql << L") ORDER BY oo_name";
    return Query(sql);
}

std::int32_t ObjObjectTable::CountOnTarget(const std::wstring& connectionName, const std::wstring& targetName)
{
    StatementText sql = NewStatementText();
    // The WHERE on dc_name drops targets whose connection row is missing, and GROUP BY gives one
    // count per matching target; COUNT(oo_target_key) skips the NULLs the LEFT JOIN yields, so a
    // target with no objects counts 0.
    sql << L"SELECT COUNT(oo_target_key) FROM " << Table{L"qv_dbc_target"} << L" LEFT JOIN " << Table{L"qv_obj_object"}
        << L" ON dt_target_key = oo_target_key LEFT JOIN " << Table{L"qv_dbc_connect"}
        << L" ON dc_obj_key = dt_connect_key WHERE UPPER(dt_name) = UPPER(" << Literal{targetName}
        << L") AND UPPER(dc_name) = UPPER(" << Literal{connectionName} << L") GROUP BY dt_target_key";
    const std::int32_t count = ReadNumber(GetStatement(), sql.Finish());
    // A negative value from ReadNumber is returned as 0.
    return count < 0 ? 0 : count;
}

std::int32_t ObjObjectTable::CountConnections()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT COUNT(*) FROM " << Table{L"qv_obj_object"} << L" WHERE oo_type_key = 11";
    const std::int32_t count = ReadNumber(GetStatement(), sql.Finish());
    return count < 0 ? 0 : count;
}

bool ObjObjectTable::UpdateByObjKey(std::int32_t objKey, const std::wstring& name, std::int32_t typeKey,
                                    std::int32_t groupKey, std::int32_t projectKey, const std::wstring& schema,
                                    const std::wstring& active, std::int32_t targetKey)
{
    StatementText sql = NewStatementText();
    // Writes all seven fields of the one object with that key; active is written as a quoted
    // literal, as given.
    sql << L"UPDATE " << Table{L"qv_obj_object"} << L" SET oo_name = " << Literal{name} << L", oo_type_key = "
        << typeKey << L", oo_group_key = " << groupKey << L", oo_project_key = " << projectKey << L", oo_schema = "
        << Literal{schema} << L", oo_active = " << Literal{active} << L", oo_target_key = " << targetKey
        << L" WHERE oo_obj_key = " << objKey;
    return Change(sql);
}

bool ObjObjectTable::UpdateByName(const std::wstring& name, std::int32_t typeKey, std::int32_t groupKey,
                                  std::int32_t projectKey, const std::wstring& schema, const std::wstring& active,
                                  std::int32_t targetKey)
{
    StatementText sql = NewStatementText();
    // The name selects the rows ignoring case and is not itself changed; every row whose name
    // matches that way is updated.
    sql << L"UPDATE " << Table{L"qv_obj_object"} << L" SET oo_type_key = " << typeKey << L", oo_group_key = "
        << groupKey << L", oo_project_key = " << projectKey << L", oo_schema = " << Literal{schema} << L", oo_active = "
        << Literal{active} << L", oo_target_key = " << targetKey << L" WHERE UPPER(oo_name) = UPPER(" << Literal{name}
        << L")";
    return Change(sql);
}

// A name, schema and flags belong to one object: an update selected by a column that several objects
// share is refused, and the statement itself re-checks that one object matches, so a row added meanwhile
// does not receive them either.
bool ObjObjectTable::UpdateTheOneObject(const char* operation, const wchar_t* column, std::int32_t value,
                                        StatementText& sql)
{
    // The pre-count uses the same column and value as the final WHERE, so the refusal and the
    // guard in the statement agree.
    StatementText count = NewStatementText();
    count << L"SELECT COUNT(*) FROM " << Table{L"qv_obj_object"} << L" WHERE " << column << L" = " << value;
    const std::int32_t matches = ReadNumber(GetStatement(), count.Finish());
    // Zero matches go ahead and the guarded UPDATE writes nothing; two objects with oo_group_key 4
    // under UpdateByGroupKey throw "UpdateByGroupKey: 2 objects have oo_group_key = 4; ..." before
    // any write.
    if (matches > 1)
        throw std::runtime_error(std::string(operation) + ": " + std::to_string(matches) + " objects have "
                                 + Platform::WideToUtf8(column) + " = " + std::to_string(value)
                                 + "; the update writes one object's name and changed nothing");
    // The caller's SET text gets its WHERE only here, so sql must hold an UPDATE without one.
    sql << L" WHERE " << column << L" = " << value << L" AND (SELECT COUNT(*) FROM " << Table{L"qv_obj_object"}
        << L" WHERE " << column << L" = " << value << L") = 1";
    return Change(sql);
}

bool ObjObjectTable::UpdateByTypeKey(std::int32_t typeKey, const std::wstring& name, std::int32_t groupKey,
                                     std::int32_t projectKey, const std::wstring& schema, const std::wstring& active,
                                     std::int32_t targetKey)
{
    StatementText sql = NewStatementText();
    // The selecting key is left out of SET, so the row keeps its type key while its name and other
    // fields are replaced.
    sql << L"UPDATE " << Table{L"qv_obj_object"} << L" SET oo_name = " << Literal{name} << L", oo_group_key = "
        << groupKey << L", oo_project_key = " << projectKey << L", oo_schema = " << Literal{schema} << L", oo_active = "
        << Literal{active} << L", oo_target_key = " << targetKey;
    // The label passed here names the method in UpdateTheOneObject's error text.
    return UpdateTheOneObject("UpdateByTypeKey", L"oo_type_key", typeKey, sql);
}

bool ObjObjectTable::UpdateByGroupKey(std::int32_t groupKey, const std::wstring& name, std::int32_t typeKey,
                                      std::int32_t projectKey, const std::wstring& schema, const std::wstring& active,
                                      std::int32_t targetKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_obj_object"} << L" SET oo_name = " << Literal{name} << L", oo_type_key = "
        << typeKey << L", oo_project_key = " << projectKey << L", oo_schema = " << Literal{schema} << L", oo_active = "
        << Literal{active} << L", oo_target_key = " << targetKey;
    return UpdateTheOneObject("UpdateByGroupKey", L"oo_group_key", groupKey, sql);
}

bool ObjObjectTable::UpdateByProjectKey(std::int32_t projectKey, const std::wstring& name, std::int32_t typeKey,
                                        std::int32_t groupKey, const std::wstring& schema, const std::wstring& active,
                                        std::int32_t targetKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_obj_object"} << L" SET oo_name = " << Literal{name} << L", oo_type_key = "
        << typeKey << L", oo_group_key = " << groupKey << L", oo_schema = " << Literal{schema} << L", oo_active = "
        << Literal{active} << L", oo_target_key = " << targetKey;
    return UpdateTheOneObject("UpdateByProjectKey", L"oo_project_key", projectKey, sql);
}

bool ObjObjectTable::UpdateByTargetKey(std::int32_t targetKey, const std::wstring& name, std::int32_t typeKey,
                                       std::int32_t groupKey, std::int32_t projectKey, const std::wstring& schema,
                                       const std::wstring& active)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_obj_object"} << L" SET oo_name = " << Literal{name} << L", oo_type_key = "
        << typeKey << L", oo_group_key = " << groupKey << L", oo_project_key = " << projectKey << L", oo_schema = "
        << Literal{schema} << L", oo_active = " << Literal{active};
    return UpdateTheOneObject("UpdateByTargetKey", L"oo_target_key", targetKey, sql);
}

bool ObjObjectTable::RenameByObjKey(std::int32_t objKey, const std::wstring& newName)
{
    StatementText sql = NewStatementText();
    // Only oo_name changes; the other fields stay as they are.
    sql << L"UPDATE " << Table{L"qv_obj_object"} << L" SET oo_name = " << Literal{newName} << L" WHERE oo_obj_key = "
        << objKey;
    return Change(sql);
}

bool ObjObjectTable::UpdateByObjKeyWithActiveFlag(std::int32_t objKey, const std::wstring& name, std::int32_t typeKey,
                                                  std::int32_t groupKey, std::int32_t projectKey,
                                                  const std::wstring& schema, bool active, std::int32_t targetKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_obj_object"} << L" SET oo_name = " << Literal{name} << L", oo_type_key = "
        << typeKey << L", oo_group_key = " << groupKey << L", oo_project_key = " << projectKey << L", oo_schema = "
        << Literal{schema} << L", oo_active = " << (active ? L"'Y'" : L"'N'") << L", oo_target_key = " << targetKey
        << L" WHERE oo_obj_key = " << objKey;
    return Change(sql);
}

// This method returns void, so unlike the bool updates it reports no result.
void ObjObjectTable::UpdateTargetKeyByObjKey(std::int32_t objKey, std::int32_t targetKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_obj_object"} << L" SET oo_target_key = " << targetKey << L" WHERE oo_obj_key = "
        << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

void ObjObjectTable::RenameByName(const std::wstring& oldName, const std::wstring& newName)
{
    StatementText sql = NewStatementText();
    // Every row whose name matches oldName ignoring case is renamed, and the new name is stored as
    // given.
    sql << L"UPDATE " << Table{L"qv_obj_object"} << L" SET oo_name = " << Literal{newName}
        << L" WHERE UPPER(oo_name) = UPPER(" << Literal{oldName} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

bool ObjObjectTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_obj_object"} << L" WHERE oo_obj_key = " << objKey;
    return Change(sql);
}

bool ObjObjectTable::DeleteByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // Deletes every row whose name matches ignoring case.
    sql << L"DELETE FROM " << Table{L"qv_obj_object"} << L" WHERE UPPER(oo_name) = UPPER(" << Literal{name} << L")";
    return Change(sql);
}

bool ObjObjectTable::DeleteByTypeKey(std::int32_t typeKey)
{
    StatementText sql = NewStatementText();
    // Type, group, project and target deletes remove every row with that key; unlike the updates
    // there is no one-object check.
    sql << L"DELETE FROM " << Table{L"qv_obj_object"} << L" WHERE oo_type_key = " << typeKey;
    return Change(sql);
}

bool ObjObjectTable::DeleteByGroupKey(std::int32_t groupKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_obj_object"} << L" WHERE oo_group_key = " << groupKey;
    return Change(sql);
}

bool ObjObjectTable::DeleteByProjectKey(std::int32_t projectKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_obj_object"} << L" WHERE oo_project_key = " << projectKey;
    return Change(sql);
}

bool ObjObjectTable::DeleteByTargetKey(std::int32_t targetKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_obj_object"} << L" WHERE oo_target_key = " << targetKey;
    return Change(sql);
}

void ObjObjectTable::DetachFromConnectionTargets(std::int32_t connectKey)
{
    StatementText sql = NewStatementText();
    // Objects on any target of the connection get target key 0; with connectKey 5, every object
    // whose oo_target_key is a dt_target_key of a target with dt_connect_key 5 is detached, and
    // the target rows themselves are untouched.
    sql << L"UPDATE " << Table{L"qv_obj_object"} << L" SET oo_target_key = 0 WHERE oo_target_key IN ( SELECT "
        << L"dt_target_key FROM " << Table{L"qv_dbc_target"} << L" WHERE dt_connect_key = " << connectKey << L" )";
    RunStatement(GetStatement(), sql.Finish());
}

std::int32_t ObjObjectTable::InsertReadingNewKey(DatabaseType repositoryType, const std::wstring& name,
                                                 std::int32_t typeKey, std::int32_t groupKey, std::int32_t projectKey,
                                                 const std::wstring& schema, const std::wstring& active,
                                                 std::int32_t targetKey)
{
    // Unlike ObjColumnsTable, the database type comes from the caller; the values callback writes
    // the seven listed columns in order, and the read-back finds the new key by name ignoring case
    // plus type key, so it picks one row only while no other object of that type has that name in
    // any case.
    return InsertWithNewKey(GetStatement(), repositoryType, GetTablePrefix(), GetStatementTerminator(),
                            {L"qv_obj_object", L"oo_obj_key", L"qv_obj_object_seq",
                             L"oo_name, oo_type_key, oo_group_key, oo_project_key, oo_schema, oo_active, oo_target_key",
                             [&](StatementText& sql) {
                                 sql << Literal{name} << L", " << typeKey << L", " << groupKey << L", " << projectKey
                                     << L", " << Literal{schema} << L", " << Literal{active} << L", " << targetKey;
                             },
                             [&](StatementText& sql) {
                                 sql << L"SELECT oo_obj_key FROM " << Table{L"qv_obj_object"}
                                     << L" WHERE UPPER(oo_name) = UPPER(" << Literal{name} << L") AND oo_type_key = "
                                     << typeKey;
                             }});
}
} // namespace Quorvelant::Dao
