/*
 * Tests the mapping from integer object types to metadata table names, column prefixes and related
 * flags. KnownTypes lists each type that has tables along with its expected names, and several
 * types share one set of names. Two families of getters are checked against each other: the
 * single-value getters and the pair getters. They differ on types 23 and 24 and in the error text
 * they give for types without tables. LogicErrorOf turns a thrown std::logic_error into its
 * message, so each error text can be compared as a string. Further tests cover the join flag,
 * source mapping support, template categories and indicators, and SplitWideString.
 */
#include "rdbms/ObjectTypeTables.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quorvelant::Rdbms;

namespace
{
// Expected names for one type: the tab pair names the table-level table and its column prefix, and
// the col pair names the column-level table and its prefix.
struct Names
{
    int objectType;
    const wchar_t* tabTable;
    const wchar_t* tabPrefix;
    const wchar_t* colTable;
    const wchar_t* colPrefix;
};

// Types sharing names (2 and 5, 6 and 12, 21 and 22, 27 to 32) each get a row, so every one of
// them is checked to map to the same tables.
const Names KnownTypes[] = {
    {2, L"qv_fact_tab", L"ft", L"qv_fact_col", L"fc"},
    {5, L"qv_fact_tab", L"ft", L"qv_fact_col", L"fc"},
    {6, L"qv_dim_tab", L"dt", L"qv_dim_col", L"dc"},
    {12, L"qv_dim_tab", L"dt", L"qv_dim_col", L"dc"},
    {7, L"qv_stage_tab", L"st", L"qv_stage_col", L"sc"},
    {8, L"qv_load_tab", L"lt", L"qv_load_col", L"lc"},
    {9, L"qv_agg_tab", L"at", L"qv_agg_col", L"ac"},
    {13, L"qv_export_tab", L"et", L"qv_export_col", L"ec"},
    {18, L"qv_view_tab", L"vt", L"qv_view_col", L"vc"},
    {20, L"qv_join_tab", L"jt", L"qv_join_col", L"jc"},
    {21, L"qv_retro_tab", L"rt", L"qv_retro_col", L"rc"},
    {22, L"qv_retro_tab", L"rt", L"qv_retro_col", L"rc"},
    {26, L"qv_ods_tab", L"ot", L"qv_ods_col", L"oc"},
    {27, L"qv_normal_tab", L"nt", L"qv_normal_col", L"nc"},
    {28, L"qv_normal_tab", L"nt", L"qv_normal_col", L"nc"},
    {29, L"qv_normal_tab", L"nt", L"qv_normal_col", L"nc"},
    {30, L"qv_normal_tab", L"nt", L"qv_normal_col", L"nc"},
    {31, L"qv_normal_tab", L"nt", L"qv_normal_col", L"nc"},
    {32, L"qv_normal_tab", L"nt", L"qv_normal_col", L"nc"},
    {69, L"qv_source_mapping_tab", L"smt", L"qv_source_mapping_col", L"smc"},
};

// Returns what() of a std::logic_error thrown by call, or "no exception" when call returns
// normally; any other exception type passes through and fails the test.
template <typename Call>
std::string LogicErrorOf(Call call)
{
    try
    {
        call();
    }
    catch (const std::logic_error& error)
    {
        return error.what();
    }
    return "no exception";
}
} // namespace

TEST(ObjectTypeTablesTest, BothFamiliesNameTheSameTables)
{
    for (const Names& n : KnownTypes)
    {
        SCOPED_TRACE(n.objectType);
        EXPECT_EQ(GetMetaTabTableName(n.objectType), n.tabTable);
        EXPECT_EQ(GetMetaTabColumnPrefix(n.objectType), n.tabPrefix);
        EXPECT_EQ(GetMetaColTableName(n.objectType), n.colTable);
        EXPECT_EQ(GetMetaColColumnPrefix(n.objectType), n.colPrefix);
        // For every known type, each pair getter must agree with the two matching single getters.
        EXPECT_EQ(GetMetaTabTableNameAndColumnPrefix(n.objectType),
                  std::make_pair(std::wstring(n.tabTable), std::wstring(n.tabPrefix)));
        EXPECT_EQ(GetMetaColTableNameAndColumnPrefix(n.objectType),
                  std::make_pair(std::wstring(n.colTable), std::wstring(n.colPrefix)));
    }
    // The word and the initials are the parts of type 69's table name and prefix between the qv_
    // and _tab affixes.
    EXPECT_EQ(GetObjectTypeTableWord(69), L"source_mapping");
    EXPECT_EQ(GetObjectTypeInitials(69), L"sm");
}

TEST(ObjectTypeTablesTest, OlapTypesOnlyInTheDerivedFamily)
{
    // Types 23 and 24 get names from the single getters, yet both pair getters throw their
    // "Unknown object type" error for them.
    EXPECT_EQ(GetMetaTabTableName(23), L"qv_olap_mgp");
    EXPECT_EQ(GetMetaTabColumnPrefix(23), L"om");
    EXPECT_EQ(GetMetaColTableName(23), L"qv_olap_mgp_mea");
    EXPECT_EQ(GetMetaColColumnPrefix(23), L"omm");
    EXPECT_EQ(GetMetaTabTableName(24), L"qv_olap_dim");
    EXPECT_EQ(GetMetaTabColumnPrefix(24), L"od");
    EXPECT_EQ(GetMetaColTableName(24), L"qv_olap_dim_att");
    EXPECT_EQ(GetMetaColColumnPrefix(24), L"oda");
    for (const int type : {23, 24})
    {
        EXPECT_EQ(LogicErrorOf([&] { GetMetaTabTableNameAndColumnPrefix(type); }),
                  "Unknown object type in GetMetaTabTableNameAndColumnPrefix()");
        EXPECT_EQ(LogicErrorOf([&] { GetMetaColTableNameAndColumnPrefix(type); }),
                  "Unknown object type in GetMetaColTableNameAndColumnPrefix()");
    }
}

TEST(ObjectTypeTablesTest, TypesWithoutTablesThrow)
{
    const std::string derived = "Object type does not correspond to a table in the MetaData repository";
    // The list mixes gaps between known types, zero, a negative value and types past the highest
    // known one. The single getters all share one message, while each pair getter names itself in
    // its own.
    for (const int type : {3, 11, 0, -1, 1, 25, 33, 68, 70})
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(LogicErrorOf([&] { GetObjectTypeTableWord(type); }), derived);
        EXPECT_EQ(LogicErrorOf([&] { GetObjectTypeInitials(type); }), derived);
        EXPECT_EQ(LogicErrorOf([&] { GetMetaTabTableName(type); }), derived);
        EXPECT_EQ(LogicErrorOf([&] { GetMetaColTableName(type); }), derived);
        EXPECT_EQ(LogicErrorOf([&] { GetMetaTabColumnPrefix(type); }), derived);
        EXPECT_EQ(LogicErrorOf([&] { GetMetaColColumnPrefix(type); }), derived);
        EXPECT_EQ(LogicErrorOf([&] { GetMetaTabTableNameAndColumnPrefix(type); }),
                  "Unknown object type in GetMetaTabTableNameAndColumnPrefix()");
        EXPECT_EQ(LogicErrorOf([&] { GetMetaColTableNameAndColumnPrefix(type); }),
                  "Unknown object type in GetMetaColTableNameAndColumnPrefix()");
    }
}

TEST(ObjectTypeTablesTest, JoinFlagColumnOnlyForItsTypes)
{
    // Scanning -5 to 100 means every type outside the nine listed must report no join flag column,
    // including types that share their names with listed types, such as 2, 12 and 28. The value 1
    // << 30 checks one far outside that range.
    for (int type = -5; type <= 100; ++type)
    {
        const bool expected = type == 5 || type == 6 || type == 7 || type == 9 || type == 18 || type == 20 || type == 21
                              || type == 26 || type == 27;
        EXPECT_EQ(HasJoinFlagColumn(type), expected) << type;
    }
    EXPECT_FALSE(HasJoinFlagColumn(1 << 30));
}

TEST(ObjectTypeTablesTest, SourceMappingsByDatabaseAndObjectType)
{
    // The list is in ascending order. SupportsSourceMappings needs both a first argument it
    // accepts and a listed type: first arguments 2 and 4 accept listed types, 12 and 9 reject even
    // listed ones, and types 8 and 69 are not listed.
    EXPECT_EQ(GetSourceMappingObjectTypes(), (std::vector<int>{5, 6, 7, 9, 26, 27, 28, 29, 30, 31, 32}));
    EXPECT_TRUE(SupportsSourceMappings(2, 5));
    EXPECT_TRUE(SupportsSourceMappings(4, 32));
    EXPECT_FALSE(SupportsSourceMappings(2, 8));
    EXPECT_FALSE(SupportsSourceMappings(2, 69));
    EXPECT_FALSE(SupportsSourceMappings(12, 5));
    EXPECT_FALSE(SupportsSourceMappings(9, 6));
}

TEST(ObjectTypeTablesTest, TemplateCategories)
{
    // Every type in KnownTypes is category 1, type 11 (which has no tables) is category 2, and any
    // other type, including 23 and 24, is 0.
    for (const int type : {2, 5, 6, 7, 8, 9, 12, 13, 18, 20, 21, 22, 26, 27, 28, 29, 30, 31, 32, 69})
        EXPECT_EQ(GetTemplateObjectCategory(type), 1) << type;
    EXPECT_EQ(GetTemplateObjectCategory(11), 2);
    for (const int type : {0, -1, 3, 4, 23, 24, 33, 70, 1000})
        EXPECT_EQ(GetTemplateObjectCategory(type), 0) << type;
}

TEST(ObjectTypeTablesTest, TemplateIndicatorDigitsPerCategory)
{
    const std::wstring digits = L"0123456789";
    const std::wstring allowedIn1 = L"12345789";
    const std::wstring allowedIn2 = L"346789";
    // Each digit and three non-digits are tried in every category. Categories 0 and 3 reject
    // everything. An accepted character comes back paired with the category it was checked in; for
    // example '5' is accepted in 1 but not in 2, and '0' in neither.
    for (const wchar_t c : digits + L"xA ")
    {
        // A value-initialised TemplateIndicator is what a rejection returns.
        const TemplateIndicator rejected{};
        EXPECT_EQ(ValidateTemplateIndicator(c, 0), rejected);
        EXPECT_EQ(ValidateTemplateIndicator(c, 3), rejected);
        const TemplateIndicator in1{c, 1};
        const TemplateIndicator in2{c, 2};
        EXPECT_EQ(ValidateTemplateIndicator(c, 1), allowedIn1.find(c) != std::wstring::npos ? in1 : rejected);
        EXPECT_EQ(ValidateTemplateIndicator(c, 2), allowedIn2.find(c) != std::wstring::npos ? in2 : rejected);
    }
}

TEST(ObjectTypeTablesTest, SplitAppendsPieces)
{
    std::vector<std::wstring> pieces{L"kept"};
    // SplitWideString returns its output vector by reference and appends after what is already
    // there. An empty piece between two separators is kept, but a trailing separator adds no empty
    // last piece.
    EXPECT_EQ(&SplitWideString(L"a,,b,", L',', pieces), &pieces);
    EXPECT_EQ(pieces, (std::vector<std::wstring>{L"kept", L"a", L"", L"b"}));

    std::vector<std::wstring> none;
    // Empty input adds nothing, while a leading separator still yields an empty first piece.
    SplitWideString(L"", L',', none);
    EXPECT_TRUE(none.empty());
    SplitWideString(L",x", L',', none);
    EXPECT_EQ(none, (std::vector<std::wstring>{L"", L"x"}));
}
