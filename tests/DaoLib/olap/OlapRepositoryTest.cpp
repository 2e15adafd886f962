/*
 * Runs the OLAP repository tables against a real database through the KindFourRepository fixture,
 * whose statement, Execute and Query helpers every test uses. Each test seeds rows with raw SQL,
 * builds a table object over the fixture's texts and statement, and compares lookups by the key
 * numbers that Numbers pulls from the returned row set. Together the tests pin case-blind name
 * matching, doubled quotes, LIKE patterns taken as given, the guard that leaves attribute and
 * dimension links unchanged when no source matches, and updates of cube sources that touch only
 * the keys given.
 */
#include "../KindFourRepository.h"
#include "DaoLib/olap/CubeDbTableTeradata.h"
#include "DaoLib/olap/CubeDimTable.h"
#include "DaoLib/olap/CubeHieTable.h"
#include "DaoLib/olap/CubeTabTable.h"
#include "DaoLib/olap/OlapCubeActTable.h"
#include "DaoLib/olap/OlapCubeDimTable.h"
#include "DaoLib/olap/OlapDbTableTeradata.h"
#include "DaoLib/olap/OlapDimAttTable.h"
#include "DaoLib/olap/OlapDimHieTable.h"
#include "DaoLib/olap/OlapMgpMeaTableTeradata.h"
#include "DaoLib/olap/OlapMgpTable.h"
#include "platform/ProcessLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Adds nothing to KindFourRepository; it only gives these tests their own fixture name.
class OlapRepositoryTest : public KindFourRepository
{
};

// Works for any row type and member pointer whose field has GetValue; the row set is taken by
// value and read once in its own order.
template <typename Row, typename Member>
std::vector<std::int32_t> Numbers(RowSet<Row> rows, Member member)
{
    std::vector<std::int32_t> numbers;
    for (Row& row : rows)
        numbers.push_back((row.*member).GetValue());
    return numbers;
}
} // namespace

TEST_F(OlapRepositoryTest, DatabasesWithAQuoteInTheNameRoundTrip)
{
    OlapDbTableTeradata olap(KindFourRepository::Texts(), statement);
    // Insert returns the new row's key; the name and description keep their quotes.
    const std::int32_t first = olap.Insert(L"O'Sales", L"It's ours");
    const std::int32_t second = olap.Insert(L"o'sales", L"It's ours");
    // The first insert's key must be at least 3000.
    EXPECT_GE(first, 3000);
    EXPECT_EQ(second, first + 1) << "the same name and description again give the new row's own key";
    // An upper-case name finds both rows, so the match ignores case and keeps the quote; the keys
    // come back in insert order.
    EXPECT_EQ(Numbers(olap.GetByDbName(L"O'SALES"), &OlapDbTableRow::odb_db_key), (std::vector{first, second}));
    std::vector<std::wstring> names;
    for (OlapDbTableRow& row : olap.GetByDbKey(first))
        names.push_back(Text(row.odb_db_name));
    EXPECT_EQ(names, std::vector<std::wstring>{L"O'Sales"});
    // Query returns the single value as text, so this requires the insert to write equal created
    // and updated stamps.
    EXPECT_EQ(Query("SELECT odb_created = odb_updated FROM qv_olap_db WHERE odb_db_key = " + std::to_string(first)),
              "t");
    // A negative key is sent as is and simply matches nothing.
    EXPECT_TRUE(olap.GetByDbKey(-5).IsEmpty());

    CubeDbTableTeradata cubes(KindFourRepository::Texts(), statement);
    const std::int32_t cube = cubes.Insert(L"Cube'db", L"");
    EXPECT_GE(cube, 4000);
    // The cube database lookup also ignores case and keeps the quote.
    EXPECT_EQ(Numbers(cubes.GetByDbName(L"CUBE'DB"), &CubeDbTableRow::cdb_db_key), std::vector{cube});
}

TEST_F(OlapRepositoryTest, CubeDimensionsMatchOnlyWithObjectDimensionAndNameTogether)
{
    // Cube 1500 has two cube dimensions under dimension 1600, while a third 'Order Date' sits
    // under object 1501. A match therefore needs the object name, dimension name and cube
    // dimension name together.
    Execute("INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (1500, 'O''Cube', 23);"
            "INSERT INTO qv_olap_dim (od_obj_key, od_dim_name, od_source_table) VALUES (1600, 'Date', 'dim_date');"
            "INSERT INTO qv_olap_cube_dim (ocd_obj_key, ocd_dim_key, ocd_cube_dim_key, ocd_name) VALUES "
            "(1500, 1600, 1, 'Order Date'), (1500, 1600, 2, 'Ship Date'), (1501, 1600, 3, 'Order Date');"
            "INSERT INTO qv_olap_cube_act (oca_obj_key, oca_act_key, oca_name) VALUES (1500, 1, 'Drill''s')");
    OlapCubeDimTable cubeDimensions(KindFourRepository::Texts(), statement);
    // Only key 1 matches; key 3 has the same name but belongs to object 1501.
    EXPECT_EQ(Numbers(cubeDimensions.GetByObjNameDimNameAndName(L"o'cube", L"DATE", L"order date"),
                      &OlapCubeDimTableRow::ocd_cube_dim_key),
              std::vector{1});
    EXPECT_TRUE(cubeDimensions.GetByObjNameDimNameAndName(L"O'Cube", L"Date", L"Due Date").IsEmpty());
    // Both cube dimensions of object 1500 come back; the row of object 1501 does not.
    EXPECT_EQ(Numbers(cubeDimensions.GetByObjKey(1500), &OlapCubeDimTableRow::ocd_cube_dim_key).size(), 2u);

    OlapCubeActTable actions(KindFourRepository::Texts(), statement);
    // The action name is matched with its quote and without regard to case.
    EXPECT_EQ(Numbers(actions.GetByObjNameAndActionName(L"O'CUBE", L"drill's"), &OlapCubeActTableRow::oca_act_key),
              std::vector{1});
}

TEST_F(OlapRepositoryTest, AttributeLinksChangeOnlyWhenTheSourceColumnExists)
{
    // Attribute 12 has one source column, cal_year, with source key 90; attribute 13 has none.
    Execute("INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (1600, 'dim_date', 23);"
            "INSERT INTO qv_olap_dim (od_obj_key, od_dim_name, od_source_table) VALUES (1600, 'Date', 'dim_date');"
            "INSERT INTO qv_olap_dim_att (oda_att_key, oda_obj_key, oda_att_name, oda_name_column_key) VALUES "
            "(12, 1600, 'Year', 77), (13, 1600, 'Month', NULL);"
            "INSERT INTO qv_olap_dim_att_src (odas_src_key, odas_att_key, odas_column) VALUES (90, 12, 'cal_year');"
            "INSERT INTO qv_olap_dim_hie (odh_hie_key, odh_obj_key, odh_hie_name) VALUES (5, 1600, 'Calendar')");
    OlapDimAttTable attributes(KindFourRepository::Texts(), statement);
    EXPECT_FALSE(attributes.SetNameColumnKey(L"cal_yeer", 12)) << "a misspelt column changes nothing";
    EXPECT_EQ(Query("SELECT oda_name_column_key FROM qv_olap_dim_att WHERE oda_att_key = 12"), "77");
    // The column name is compared without regard to case, and each link then holds 90, the source
    // key of cal_year.
    EXPECT_TRUE(attributes.SetNameColumnKey(L"CAL_YEAR", 12));
    EXPECT_TRUE(attributes.SetKeyColumnKey(L"cal_year", 12));
    EXPECT_TRUE(attributes.SetValueColumnKey(L"cal_year", 12));
    // The first argument is the new order-by attribute and the second the attribute changed; no
    // existence check applies here.
    attributes.SetOrderByAttKey(13, 12);
    // Query joins the columns with '|', so this reads name, key, value and order-by keys of
    // attribute 12.
    EXPECT_EQ(Query("SELECT oda_name_column_key, oda_key_column_key, oda_value_column_key, oda_order_by_att_key FROM "
                    "qv_olap_dim_att WHERE oda_att_key = 12"),
              "90|90|90|13");

    // Both attributes of object 1600 come back joined with its object row, hence type 23 twice.
    EXPECT_EQ(Numbers(attributes.GetByObjKey(1600), &OlapDimAttObjObjectJoinRow::oo_type_key), (std::vector{23, 23}));
    EXPECT_EQ(Numbers(attributes.GetByObjNameAndAttName(L"DIM_DATE", L"month"), &OlapDimAttTableRow::oda_att_key),
              std::vector{13});
    // Dimension name, source table and attribute name all match without regard to case.
    EXPECT_EQ(Numbers(attributes.GetByDimNameSourceTableAndAttName(L"date", L"DIM_DATE", L"YEAR"),
                      &OlapDimAttTableRow::oda_att_key),
              std::vector{12});

    OlapDimHieTable hierarchies(KindFourRepository::Texts(), statement);
    EXPECT_EQ(Numbers(hierarchies.GetByDimNameSourceTableAndHieName(L"Date", L"dim_date", L"calendar"),
                      &OlapDimHieTableRow::odh_hie_key),
              std::vector{5});
}

TEST_F(OlapRepositoryTest, CubeDimensionSourcesNamePatternsAndCubeSources)
{
    // Object 12 has dim_date (key 3) and dimXdate (key 4, linked to 5). Other objects hold
    // dim_date or DIM_DATE under keys 1, 2 and 5.
    Execute("INSERT INTO qv_cube_dim (cd_dim_key, cd_obj_key, cd_dim_name, cd_src_dim_key) VALUES "
            "(1, 10, 'dim_date', NULL), (2, 11, 'DIM_DATE', NULL), (3, 12, 'dim_date', NULL), (4, 12, 'dimXdate', 5),"
            "(5, 13, 'dim_date', NULL);"
            "INSERT INTO qv_cube_hie (ch_hie_key, ch_dim_key, ch_obj_key, ch_name) VALUES "
            "(1, 3, 12, 'by_year'), (2, 4, 12, 'byXyear');"
            "INSERT INTO qv_cube_tab (ct_obj_key, ct_connect_key, ct_db_key, ct_src_key) VALUES (12, 1, 2, 3)");
    CubeDimTable dimensions(KindFourRepository::Texts(), statement);
    // The lookups pin no row order, so keys are sorted before they are compared.
    const auto sorted = [](std::vector<int> keys) {
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    EXPECT_EQ(sorted(Numbers(dimensions.GetByObjKeyAndNameLike(12, L"dim%"), &CubeDimTableRow::cd_dim_key)),
              (std::vector{3, 4}));
    // The underscore matches any one character, so dimXdate matches as well.
    EXPECT_EQ(sorted(Numbers(dimensions.GetByObjKeyAndNameLike(12, L"dim_date"), &CubeDimTableRow::cd_dim_key)),
              (std::vector{3, 4}))
        << "\"_\" is the caller's wildcard";
    EXPECT_TRUE(dimensions.GetByObjKeyAndNameLike(12, L"dim").IsEmpty()) << "without a wildcard the whole name";
    EXPECT_TRUE(dimensions.GetByObjKeyAndNameLike(12, L"dim' OR 'a' = 'a").IsEmpty()) << "the quote is doubled";

    // Objects 11 and 10 hold DIM_DATE (2) and dim_date (1); the smallest, 1, becomes dimension 3's
    // source. The name is compared by equality, so dimXdate is left alone.
    EXPECT_TRUE(dimensions.SetSourceDimKeyByDimName({11, 10}, 12, L"Dim_Date"));
    EXPECT_EQ(Query("SELECT cd_src_dim_key FROM qv_cube_dim WHERE cd_dim_key = 3"), "1");
    // Object 13 holds only dim_date, so no source is found and the call reports false.
    EXPECT_FALSE(dimensions.SetSourceDimKeyByDimName({13}, 12, L"dimXdate"))
        << "no listed cube has the dimension: the link stays";
    EXPECT_EQ(Query("SELECT cd_src_dim_key FROM qv_cube_dim WHERE cd_dim_key = 4"), "5");

    CubeHieTable hierarchies(KindFourRepository::Texts(), statement);
    // With no dimension key there is no dimension filter, and the underscore lets byXyear match
    // too.
    EXPECT_EQ(sorted(Numbers(hierarchies.GetByObjKeyNameLikeAndDimKey(12, L"by_year", std::nullopt),
                             &CubeHieTableRow::ch_hie_key)),
              (std::vector{1, 2}));
    // A dimension key narrows the match to hierarchy 2, the only one under dimension 4.
    EXPECT_EQ(Numbers(hierarchies.GetByObjKeyNameLikeAndDimKey(12, L"by%", 4), &CubeHieTableRow::ch_hie_key),
              std::vector{2});

    CubeTabTable cubes(KindFourRepository::Texts(), statement);
    // With no key given the row stays as it is, which the next Query shows.
    cubes.UpdateSourceByObjKey(12, std::nullopt, std::nullopt, std::nullopt);
    // Only the given keys change: the connect key becomes 7, the source key becomes -9, and the
    // database key stays 2.
    cubes.UpdateSourceByObjKey(12, 7, std::nullopt, -9);
    EXPECT_EQ(Query("SELECT ct_connect_key, ct_db_key, ct_src_key FROM qv_cube_tab"), "7|2|-9");
    EXPECT_EQ(Numbers(cubes.GetByObjKey(12), &CubeTabTableRow::ct_db_key), std::vector{2});
}

TEST_F(OlapRepositoryTest, MeasuresAndMeasureGroupsOfTheNamedObjectOnly)
{
    // Both objects have a measure group named Sales and a measure named Qty, so only the object
    // name tells them apart.
    Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (1500, 'Cube', 23), (1501, 'Other', 23);"
        "INSERT INTO qv_olap_mgp (om_mgp_key, om_obj_key, om_name) VALUES (1, 1500, 'Sales'), (2, 1501, 'Sales');"
        "INSERT INTO qv_olap_mgp_mea (omm_mea_key, omm_obj_key, omm_mgp_key, omm_name) VALUES "
        "(10, 1500, 1, 'Qty'), (11, 1501, 2, 'Qty'), (12, 1500, 1, 'O''Amount')");
    OlapMgpMeaTableTeradata measures(KindFourRepository::Texts(), statement);
    // Only measure 10 belongs to object Cube; measure 11 has the same group and measure names
    // under Other.
    EXPECT_EQ(Numbers(measures.GetByObjNameMgpNameAndMeasureName(L"cube", L"SALES", L"qty"),
                      &OlapMgpMeaTableRow::omm_mea_key),
              std::vector{10});
    EXPECT_EQ(Numbers(measures.GetByObjNameMgpNameAndMeasureName(L"Cube", L"Sales", L"o'amount"),
                      &OlapMgpMeaTableRow::omm_mea_key),
              std::vector{12});
    // Both measures of object 1500 come back; the measure of object 1501 does not.
    EXPECT_EQ(Numbers(measures.GetByObjKey(1500), &OlapMgpMeaObjObjectJoinRow::omm_obj_key).size(), 2u);

    OlapMgpTable groups(KindFourRepository::Texts(), statement);
    // The upper-case object name picks group 2, which belongs to object 1501.
    EXPECT_EQ(Numbers(groups.GetByObjNameAndMgpName(L"OTHER", L"sales"), &OlapMgpTableRow::om_mgp_key), std::vector{2});
}
