/*
 * Records the versions-table SQL of each database variant on one shared RecordingStatement, so
 * texts appear in call order. Each variant writes the creation time with its own current-time
 * function and converts the retain-till date with its own format. Invalid dates throw
 * invalid_argument before anything is sent.
 */
#include "../RecordingStatement.h"
#include "DaoLib/organisation/ObjVersionsTableDb2.h"
#include "DaoLib/organisation/ObjVersionsTableOracle.h"
#include "DaoLib/organisation/ObjVersionsTableSqlServer.h"
#include "DaoLib/organisation/ObjVersionsTableTeradata.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace Quorvelant::Dao;

TEST(ObjectVersionsTextTest, EachVariantWritesItsOwnTimes)
{
    auto statement = std::make_shared<RecordingStatement>();
    const auto insert = [](IObjVersionsTable& table) {
        // Arguments: version 3, object 100, name, type 8, description, empty detail, retain-till
        // date 2024-03-07 and target -1.
        table.Insert(3, 100, L"O'Name", 8, L"it's", L"", 2024, 3, 7, -1);
    };
    ObjVersionsTableDb2 db2({L"DWH.", L";"}, statement);
    // Oracle's empty terminator leaves its text without ';'.
    ObjVersionsTableOracle oracle({L"dw.", L""}, statement);
    ObjVersionsTableSqlServer sqlServer({L"dbo.", L";"}, statement);
    ObjVersionsTableTeradata teradata({L"dwh.", L";"}, statement);
    insert(db2);
    insert(oracle);
    insert(sqlServer);
    insert(teradata);
    const auto head = [](const std::wstring& prefix) {
        return L"INSERT INTO " + prefix
               + L"qv_obj_versions (ov_version_no, ov_obj_key, ov_obj_name, ov_obj_type_key, ov_version_description, "
                 L"ov_version_detail, ov_creation_date, ov_retain_till_date, ov_target_key) VALUES (3, 100, 'O''Name', "
                 L"8, 'it''s', ''";
    };
    // Db2 and Teradata pad month and day to two digits, while Oracle and SQL Server write them
    // unpadded as 2024/3/7.
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  head(L"DWH.")
                      + L", CURRENT TIMESTAMP, TIMESTAMP_FORMAT('2024-03-07 00:00:00', 'YYYY-MM-DD HH24:MI:SS'), -1);",
                  head(L"dw.") + L", SYSDATE, TO_DATE('2024/3/7', 'YYYY/MM/DD'), -1)",
                  head(L"dbo.") + L", GETDATE(), CONVERT(DATETIME, '2024/3/7', 111), -1);",
                  head(L"dwh.") + L", CURRENT_TIMESTAMP, CAST('2024-03-07' AS TIMESTAMP FORMAT 'Y4-MM-DD'), -1);"}));

    statement->texts.clear();
    // Refused dates: 29 February 2023, months 13 and 0, year 0 and 31 April.
    for (const auto& [year, month, day] : {std::tuple{2023, 2, 29}, std::tuple{2024, 13, 1}, std::tuple{2024, 0, 1},
                                           std::tuple{0, 1, 1}, std::tuple{2024, 4, 31}})
        EXPECT_THROW(teradata.Insert(3, 100, L"n", 8, L"", L"", year, month, day, 0), std::invalid_argument);
    // Each refusal comes before any text is recorded.
    EXPECT_TRUE(statement->texts.empty());
}

TEST(ObjectVersionsTextTest, LatestVersionNamesTheObject)
{
    auto statement = std::make_shared<RecordingStatement>();
    ObjVersionsTableTeradata table({L"dwh.", L";"}, statement);
    table.GetByObjKey(-4);
    // The inner MAX finds the highest version under that name and type. The outer query repeats
    // both conditions, so another object's row with the same version number is not returned.
    table.GetLatestByObjNameAndType(L"O'N", 8);
    const std::wstring select = L"SELECT ov_version_no, ov_obj_key, ov_obj_name, ov_obj_type_key, "
                                L"ov_version_description, ov_version_detail, ov_creation_date, ov_retain_till_date, "
                                L"ov_target_key\nFROM dwh.qv_obj_versions\nWHERE ";
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  select + L"ov_obj_key = -4;",
                  select
                      + L"ov_version_no IN(\n   SELECT MAX(ov_version_no)\n   FROM dwh.qv_obj_versions\n"
                        L"   WHERE UPPER(ov_obj_name) = UPPER('O''N')\n   AND ov_obj_type_key = 8\n)\n"
                        L"AND UPPER(ov_obj_name) = UPPER('O''N')\nAND ov_obj_type_key = 8;"}));
}
