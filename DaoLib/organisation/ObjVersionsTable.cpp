/*
 * Holds the portable half of qv_obj_versions. Insert validates the retain-till date, asks the
 * database variant's TimeAndDate for the creation-time and retain-date SQL, and runs one INSERT
 * through the statement. The two reads select every column of ObjVersionsTableRow through the
 * shared statement.
 */
#include "DaoLib/organisation/ObjVersionsTable.h"

#include "DaoLib/core/TableStatements.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace Quorvelant::Dao
{
ObjVersionsTable::ObjVersionsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjVersionsTable")
{
}

void ObjVersionsTable::Insert(std::int32_t versionNo, std::int32_t objKey, const std::wstring& objName,
                              std::int32_t objTypeKey, const std::wstring& versionDescription,
                              const std::wstring& versionDetail, int retainYear, int retainMonth, int retainDay,
                              std::int32_t targetKey)
{
    // ok() checks the month range and the day against the month's length. Example: 2023-2-29 fails
    // and throws invalid_argument.
    const std::chrono::year_month_day retain{std::chrono::year{retainYear},
                                             std::chrono::month{static_cast<unsigned>(retainMonth)},
                                             std::chrono::day{static_cast<unsigned>(retainDay)}};
    // ok() on its own accepts years far outside 1..9999 and is given unsigned month and day, so
    // the year range and the lower bounds of month and day are checked here as plain ints.
    if (retainYear < 1 || retainYear > 9999 || retainMonth < 1 || retainDay < 1 || !retain.ok())
        throw std::invalid_argument("The retain-till date " + std::to_string(retainYear) + "-"
                                    + std::to_string(retainMonth) + "-" + std::to_string(retainDay) + " of version "
                                    + std::to_string(versionNo) + " is not a date");
    // The fragment starts and ends with ", " so it sits between the detail literal and the target
    // key. Example for Oracle: ", SYSDATE, TO_DATE('2030/1/5', 'YYYY/MM/DD'), ".
    const std::wstring timeAndDate = TimeAndDate(retainYear, retainMonth, retainDay);
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_obj_versions"}
        << L" (ov_version_no, ov_obj_key, ov_obj_name, ov_obj_type_key, ov_version_description, ov_version_detail, "
           L"ov_creation_date, ov_retain_till_date, ov_target_key) VALUES ("
        << versionNo << L", " << objKey << L", " << Literal{objName} << L", " << objTypeKey << L", "
        << Literal{versionDescription} << L", " << Literal{versionDetail} << timeAndDate.c_str() << targetKey << L")";
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<ObjVersionsTableRow> ObjVersionsTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Returns every version of one object key, in whatever order the database gives.
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjVersionsTableRow>()} << L"\nFROM " << Table{L"qv_obj_versions"}
        << L"\nWHERE ov_obj_key = " << objKey;
    return RunQuery<ObjVersionsTableRow>(GetSharedStatement(), sql.Finish());
}

// The outer query names the object too: other objects' versions that share the number are not its own.
RowSet<ObjVersionsTableRow> ObjVersionsTable::GetLatestByObjNameAndType(const std::wstring& objName,
                                                                        std::int32_t objTypeKey)
{
    StatementText sql = NewStatementText();
    // The subquery takes the highest version number among rows of this name, compared ignoring
    // case, and this type. Example: versions 1, 2 and 4 give the rows with version 4. No match
    // makes MAX NULL, so the IN matches nothing and the set is empty.
    sql << L"SELECT " << Columns{GetSelectColumnList<ObjVersionsTableRow>()} << L"\nFROM " << Table{L"qv_obj_versions"}
        << L"\nWHERE ov_version_no IN(\n"
        << L"   SELECT MAX(ov_version_no)\n"
        << L"   FROM " << Table{L"qv_obj_versions"} << L"\n"
        << L"   WHERE UPPER(ov_obj_name) = UPPER(" << Literal{objName} << L")\n"
        << L"   AND ov_obj_type_key = " << objTypeKey << L"\n"
        << L")\n"
        << L"AND UPPER(ov_obj_name) = UPPER(" << Literal{objName} << L")\n"
        << L"AND ov_obj_type_key = " << objTypeKey;
    return RunQuery<ObjVersionsTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
