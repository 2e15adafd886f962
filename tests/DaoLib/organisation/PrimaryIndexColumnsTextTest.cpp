/*
 * Checks the SQL text each database variant builds to read an object's primary-index columns,
 * recording statements instead of running them. The first argument is written unchanged as the
 * object key. The second argument picks the column table and its column prefix. The option pair
 * supplies the schema prefix and then the statement terminator.
 */
#include "../RecordingStatement.h"
#include "DaoLib/organisation/ObjIndexColTableDb2.h"
#include "DaoLib/organisation/ObjIndexColTableOracle.h"
#include "DaoLib/organisation/ObjIndexColTableSqlServer.h"
#include "DaoLib/organisation/ObjIndexColTableTeradata.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

TEST(PrimaryIndexColumnsTextTest, TableAndPrefixComeFromTheObjectType)
{
    auto statement = std::make_shared<RecordingStatement>();
    // A second argument of 7 reads the stage column table with the sc_ prefix, 8 reads the load
    // column table with lc_, and 6 reads the dimension column table with dc_.
    ObjIndexColTableSqlServer({L"dbo.", L";"}, statement).GetPrimaryIndexColumns(5, 7);
    ObjIndexColTableDb2({L"DWH.", L";"}, statement).GetPrimaryIndexColumns(5, 8);
    // Oracle's empty terminator leaves the text without a trailing semicolon. Its filter is a
    // single NVL over the trimmed flag instead of three COALESCE tests, and the negative key is
    // written as is.
    ObjIndexColTableOracle({L"dw.", L""}, statement).GetPrimaryIndexColumns(-5, 7);
    ObjIndexColTableTeradata teradata({L"dwh.", L";"}, statement);
    teradata.GetPrimaryIndexColumns(5, 6);
    const std::wstring sc = L"SELECT sc_obj_key, sc_col_key, sc_col_name\n";
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  sc
                      + L"FROM dbo.qv_stage_col\nWHERE sc_obj_key = 5\nAND COALESCE(sc_primary_index_ind, 'N') <> 'N'\n"
                        L"AND COALESCE(sc_primary_index_ind, 'N') <> '0'\n"
                        L"AND COALESCE(LTRIM(RTRIM(sc_primary_index_ind)), 'N') <> ''\nORDER BY sc_primary_index_ind;",
                  L"SELECT lc_obj_key, lc_col_key, lc_col_name\nFROM DWH.qv_load_col\nWHERE lc_obj_key = 5\n"
                  L"AND COALESCE(lc_primary_index_ind, 'N') <> 'N'\nAND COALESCE(lc_primary_index_ind, 'N') <> '0'\n"
                  L"AND COALESCE(LTRIM(RTRIM(lc_primary_index_ind)), 'N') <> ''\nORDER BY lc_primary_index_ind;",
                  sc
                      + L"FROM dw.qv_stage_col\nWHERE sc_obj_key = -5\n"
                        L"AND NVL(LTRIM(RTRIM(sc_primary_index_ind)), 'N') <> 'N'\nORDER BY sc_primary_index_ind",
                  L"SELECT dc_obj_key, dc_col_key, dc_col_name\nFROM dwh.qv_dim_col\nWHERE dc_obj_key = 5\n"
                  L"AND COALESCE(dc_primary_index_ind, 'N') <> 'N'\nAND COALESCE(dc_primary_index_ind, 'N') <> '0'\n"
                  L"AND COALESCE(TRIM(BOTH FROM dc_primary_index_ind), 'N') <> ''\nORDER BY dc_primary_index_ind;"}));

    statement->texts.clear();
    // Type 3 has no column table, so the call throws before any statement is recorded; clearing
    // the texts first lets the next check prove that.
    EXPECT_THROW(teradata.GetPrimaryIndexColumns(5, 3), std::logic_error) << "a host script has no column table";
    EXPECT_TRUE(statement->texts.empty());
}
