/*
 * Runs the extended-property joins against a live demo repository. SetUp adds scopes of each
 * single kind plus one naming both a letter and a database type, links them to the four
 * definitions, registers index 500 under dimension 200, and stores two extra values. Each test
 * then reads through a join built on the fixture's statement. Values flattens ExtPropValueJoin
 * rows into strings so results compare as plain vectors. Some tests add rows of their own to
 * produce duplicates, name clashes or orphaned links.
 */
#include "DaoLib/connections/AllExtendedPropertyScopesJoin.h"
#include "DaoLib/connections/ExtPropDefScopeJoin.h"
#include "DaoLib/connections/ExtPropValueJoin.h"
#include "DaoLib/connections/ExtPropValueTable.h"
#include "DaoLib/connections/ListDefinedExtendedPropertiesJoin.h"
#include "DaoLib/connections/OrphanExtPropDefScopesJoin.h"
#include "RepositoryStatement.h"
#include "platform/ProcessLocale.h"
#include "rdbms/ColumnData.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// The demo repository's definitions 1 LOAD_PRIORITY (high on dimension 200), 2 FILE_ENCODING (UTF8 on
// connection 2, letter O), 3 DW_REGION (north on connection 1, letter D, the repository's own database type)
// and 4 RETENTION (no value), given an order; scopes of each kind and one of two parts; index 500 of
// dimension 200 carrying LOAD_PRIORITY too.
class ExtendedPropertyJoinsRepositoryTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    // epd_order = 5 - epd_key reverses the definitions: RETENTION (key 4) gets order 1 and
    // LOAD_PRIORITY (key 1) gets order 4, so results ordered by epd_order list RETENTION first.
    // Mask 'N' leaves every definition unmasked until a test sets one. The scopes are: 1 for
    // letter O, 2 for database type 4, 3 for object type 6, and 4 for letter D together with
    // database type 5.
    void SetUp() override
    {
        db.repository.Execute(
            "UPDATE qv_ext_prop_def SET epd_order = 5 - epd_key, epd_mask = 'N';"
            "INSERT INTO qv_ext_prop_scope (eps_id, eps_con_type, eps_obj_type, eps_db_type) VALUES "
            "(1, 'O', NULL, NULL), (2, NULL, NULL, 4), (3, NULL, 6, NULL), (4, 'D', NULL, 5);"
            "INSERT INTO qv_ext_prop_def_scope (epds_def_key, epds_scope_id) VALUES (2, 1), (3, 2), (1, 3), (4, 3),"
            " (1, 4);"
            "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (500, 'ix_dim', 10);"
            "INSERT INTO qv_index_header (ih_obj_key, ih_index_key, ih_index_name) VALUES (200, 500, 'ix_dim');"
            "INSERT INTO qv_ext_prop_value (epv_obj_key, epv_def_key, epv_value) VALUES (500, 1, 'low'),"
            " (300, 4, 'not enabled for an export')");
    }

    RepositoryStatement db{"ExtendedPropertyJoinsRepositoryTest"};
};

// "name=value@object" per row, "-" for NULL.
std::vector<std::string> Values(RowSet<ExtPropValueJoinRow> rows)
{
    // text maps a NULL column to "-" and otherwise converts the wide text to UTF-8.
    const auto text = [](const Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column) {
        return column.IsNull() ? std::string("-") : Platform::WideToUtf8(Rdbms::WideColumnToWString(column));
    };
    std::vector<std::string> values;
    for (ExtPropValueJoinRow& row : rows)
        values.push_back(text(row.epd_variable_name) + "=" + text(row.epv_value) + "@" + text(row.oo_name));
    return values;
}

using Strings = std::vector<std::string>;
} // namespace

TEST_F(ExtendedPropertyJoinsRepositoryTest, EnabledDefinitionOfOneScopeKind)
{
    ExtPropDefScopeJoin join(RepositoryStatement::Texts(), db.statement);
    // Letter O matches scope 1, which is linked to definition 2, and the name is matched ignoring
    // case.
    EXPECT_EQ(join.GetEnabledExtPropDefKeyByVariableName(L"file_encoding", L'O'), 2);
    // DatabaseTeradata finds scope 2, of database type 4, which is linked to definition 3.
    EXPECT_EQ(join.GetEnabledExtPropDefKeyByVariableName(L"DW_Region", DatabaseTeradata), 3);
    // ObjectDimension finds scope 3, which is linked to definitions 1 and 4. Only 4 carries this
    // name.
    EXPECT_EQ(join.GetEnabledExtPropDefKeyByVariableName(L"retention", ObjectDimension), 4);
    EXPECT_FALSE(join.GetEnabledExtPropDefKeyByVariableName(L"file_encoding", L'D'));
    // No definition has this name. Its quote also exercises the quoting of the name.
    EXPECT_FALSE(join.GetEnabledExtPropDefKeyByVariableName(L"it's", L'O'));
    // Scope 4 names a letter and a database type: no look-up of one kind finds it.
    EXPECT_FALSE(join.GetEnabledExtPropDefKeyByVariableName(L"LOAD_PRIORITY", L'D'));
    EXPECT_FALSE(join.GetEnabledExtPropDefKeyByVariableName(L"LOAD_PRIORITY", DatabaseOracle));

    // Definition 9's name differs from FILE_ENCODING only in case, and it is linked to the same
    // scope 1, so the next look-up finds two rows and has to throw.
    db.repository.Execute("INSERT INTO qv_ext_prop_def (epd_key, epd_variable_name) VALUES (9, 'file_ENCODING');"
                          "INSERT INTO qv_ext_prop_def_scope (epds_def_key, epds_scope_id) VALUES (9, 1)");
    EXPECT_EQ(ErrorOf([&] { join.GetEnabledExtPropDefKeyByVariableName(L"file_encoding", L'O'); }),
              "multiple rows found for variable name in "
              "IExtPropDefScopeJoin::GetEnabledExtPropDefKeyByVariableName()");
    // The statement is free again after the refusal.
    EXPECT_EQ(join.GetEnabledExtPropDefKeyByVariableName(L"retention", ObjectDimension), 4);
}

TEST_F(ExtendedPropertyJoinsRepositoryTest, ValuesOfTheEnabledProperties)
{
    ExtPropValueJoin join(RepositoryStatement::Texts(), db.statement);
    // Scope 3 enables definitions 1 and 4 for dimensions. Object 200 stores only LOAD_PRIORITY, so
    // RETENTION comes back with NULL value and name from the LEFT JOIN, and it comes first because
    // its epd_order is 1.
    EXPECT_EQ(Values(join.GetForObjectType(200, ObjectDimension)),
              (Strings{"RETENTION=-@-", "LOAD_PRIORITY=high@dim_customer"}));
    EXPECT_EQ(Values(join.GetForConnectionType(2, L'O')), (Strings{"FILE_ENCODING=UTF8@Source"}));
    EXPECT_EQ(Values(join.GetForDbType(1, DatabaseTeradata)), (Strings{"DW_REGION=north@DataWarehouse"}));
    // An index has the properties of its owner's type; a key that is no index's has none.
    EXPECT_EQ(Values(join.GetForObjectType(500, ObjectIndex)), (Strings{"RETENTION=-@-", "LOAD_PRIORITY=low@ix_dim"}));
    // Here the owner-type subquery finds no index with key 200, so eps_obj_type is compared with
    // NULL and no scope row survives.
    EXPECT_TRUE(Values(join.GetForObjectType(200, ObjectIndex)).empty());
    // Rows come for 200 and its index 500, ordered by object name and then epd_order. RETENTION is
    // stored on neither, so it appears once, with a NULL name, and comes last.
    EXPECT_EQ(Values(join.GetForObjectTypeWithIndexes(200, ObjectDimension)),
              (Strings{"LOAD_PRIORITY=high@dim_customer", "LOAD_PRIORITY=low@ix_dim", "RETENTION=-@-"}));
    // No scope carries a quote as its letter, so nothing comes back.
    EXPECT_TRUE(Values(join.GetForConnectionType(2, L'\'')).empty());
}

TEST_F(ExtendedPropertyJoinsRepositoryTest, MaskedValuesReachTheTableButNeverTheTrace)
{
    // Only definition 4 becomes masked. Its values must still be stored and read back in full
    // while never appearing in a traced text.
    db.repository.Execute("UPDATE qv_ext_prop_def SET epd_mask = 'Y' WHERE epd_key = 4");
    std::vector<std::wstring> traced;
    db.statement->SetTraceCallback([&](const std::wstring& text) { traced.push_back(text); });
    ExtPropValueTable values(RepositoryStatement::Texts(), db.statement);
    // The quote in the value checks that it arrives intact.
    values.Insert(200, 4, L"S3cret'1");
    EXPECT_EQ(
        Values(ExtPropValueJoin(RepositoryStatement::Texts(), db.statement).GetForObjectType(200, ObjectDimension)),
        (Strings{"RETENTION=S3cret'1@dim_customer", "LOAD_PRIORITY=high@dim_customer"}));
    values.UpdateByDefKey(200, 4, L"S3cret2");
    // The variable name is matched ignoring case, so "retention" updates definition 4's value on
    // 200, as the query below confirms.
    values.UpdateByVariableName(200, L"retention", L"S3cret3");
    EXPECT_EQ(db.repository.Query("SELECT epv_value FROM qv_ext_prop_value WHERE epv_obj_key = 200 AND "
                                  "epv_def_key = 4"),
              "S3cret3");
    // Four texts go through db.statement: the insert, the join's select and the two updates. The
    // checking query on db.repository is not traced.
    ASSERT_EQ(traced.size(), 4u);
    for (const std::wstring& text : traced)
        EXPECT_EQ(text.find(L"S3cret"), std::wstring::npos) << Platform::WideToUtf8(text);
}

TEST_F(ExtendedPropertyJoinsRepositoryTest, ScopesOfADefinitionAndOrphanedLinks)
{
    // This adds a second link from definition 1 to scope 3, links from the missing definition 99
    // to scopes 1 and 2, and links from definitions 2 and 3 to the missing scope 77.
    db.repository.Execute("INSERT INTO qv_ext_prop_def_scope (epds_def_key, epds_scope_id) VALUES (1, 3), (99, 1),"
                          " (99, 2), (2, 77), (3, 77)");
    std::vector<ExtPropScope> scopes =
        AllExtendedPropertyScopesJoin(RepositoryStatement::Texts(), db.statement).GetScopesForDefinition(1);
    // Sorting by id fixes the order as scopes 1, 2, 3, 3, 4.
    std::sort(scopes.begin(), scopes.end(), [](const ExtPropScope& a, const ExtPropScope& b) { return a.id < b.id; });
    ASSERT_EQ(scopes.size(), 5u) << "scope 3 is linked twice";
    // Scopes 1 and 2 are not linked to definition 1, so they come back unticked, with only their
    // own part set.
    EXPECT_FALSE(scopes[0].ticked);
    EXPECT_EQ(scopes[0].connectionType, L'O');
    EXPECT_FALSE(scopes[0].objectType);
    EXPECT_FALSE(scopes[0].dbType);
    EXPECT_EQ(scopes[1].dbType, 4);
    EXPECT_TRUE(scopes[2].ticked && scopes[3].ticked);
    EXPECT_EQ(scopes[2].objectType, 6);
    EXPECT_TRUE(scopes[4].ticked);
    EXPECT_EQ(scopes[4].connectionType, L'D');
    EXPECT_EQ(scopes[4].dbType, 5);

    OrphanExtPropDefScopesJoin orphans(RepositoryStatement::Texts(), db.statement);
    std::vector<long> keys;
    // Both listings are read through the eps_id column. DISTINCT collapses the two links of 99 and
    // the two of 77, so the first listing gives 99 once and the second gives 77 once.
    for (OrphanExtPropDefScopesJoinRow& row : orphans.GetDefKeysWithoutDefinition())
        keys.push_back(row.eps_id.GetValue());
    for (OrphanExtPropDefScopesJoinRow& row : orphans.GetScopeIdsWithoutScope())
        keys.push_back(row.eps_id.GetValue());
    EXPECT_EQ(keys, (std::vector<long>{99, 77}));
}

TEST_F(ExtendedPropertyJoinsRepositoryTest, ListingsAndCountsOfStoredValues)
{
    // The context makes DatabaseTeradata the repository's database type, which a connection
    // without a type of its own takes.
    ListDefinedExtendedPropertiesJoin join(RepositoryContext(RepositoryStatement::Texts(), DatabaseTeradata),
                                           db.statement);
    // list writes "name@object/type", with "-" for a NULL type, and sorts the result so the join's
    // row order does not matter.
    const auto list = [](RowSet<ListDefinedExtendedPropertiesJoinRow> rows) {
        Strings listed;
        for (ListDefinedExtendedPropertiesJoinRow& row : rows)
            listed.push_back(Platform::WideToUtf8(Rdbms::WideColumnToWString(row.epd_variable_name)) + "@"
                             + Platform::WideToUtf8(Rdbms::WideColumnToWString(row.oo_name)) + "/"
                             + (*row.oo_type_key.GetIndicator() == SQL_NULL_DATA
                                    ? "-"
                                    : std::to_string(row.oo_type_key.GetValue())));
        std::sort(listed.begin(), listed.end());
        return listed;
    };
    // The warehouse connection names no database type and counts as the repository's own.
    EXPECT_EQ(list(join.ListAll()), (Strings{"DW_REGION@DataWarehouse/11", "FILE_ENCODING@Source/11",
                                             "LOAD_PRIORITY@dim_customer/6", "LOAD_PRIORITY@ix_dim/10"}));
    // Object 500 lists only its own value. Its index inherits type 6 from owner 200 for matching,
    // but the reported type stays its own, 10.
    EXPECT_EQ(list(join.ListForObject(500)), (Strings{"LOAD_PRIORITY@ix_dim/10"}));
    // The value the fixture stores on object 300 reaches no listing.
    EXPECT_TRUE(list(join.ListForObject(300)).empty());
    // ListObjectNames selects NULL for name and type, so only the object names remain.
    EXPECT_EQ(list(join.ListObjectNames()), (Strings{"@DataWarehouse/-", "@Source/-", "@dim_customer/-", "@ix_dim/-"}));

    // scope builds an ExtPropScope from its three optional parts and its ticked flag.
    const auto scope = [](std::optional<wchar_t> letter, std::optional<std::int32_t> dbType,
                          std::optional<std::int32_t> objectType, bool ticked) {
        ExtPropScope s;
        s.connectionType = letter;
        s.dbType = dbType;
        s.objectType = objectType;
        s.ticked = ticked;
        return s;
    };
    // The Teradata form of an empty list, IN (SELECT NULL), compares an integer with a text on PostgreSQL, so
    // every count here fills all three lists, with a member that matches nothing where the case needs none.
    const auto count = [&](std::int32_t defKey, std::vector<ExtPropScope> scopes) {
        scopes.push_back(scope(L'#', -9, -9, true));
        return join.CountValuesInScopes(defKey, scopes);
    };
    // Only dim_customer holds a value of definition 1 with type 6, giving 1. Adding type 10 counts
    // ix_dim as well, giving 2. The repeated 6 adds nothing, since it only repeats a member of IN.
    EXPECT_EQ(count(1, {scope(std::nullopt, std::nullopt, 6, true)}), 1);
    EXPECT_EQ(count(1, {scope(std::nullopt, std::nullopt, 6, true), scope(std::nullopt, std::nullopt, 6, true),
                        scope(std::nullopt, std::nullopt, 10, true)}),
              2);
    // Source has letter O and a value of definition 2, giving 1.
    EXPECT_EQ(count(2, {scope(L'O', std::nullopt, std::nullopt, true)}), 1);
    // DataWarehouse has no database type, counts as 4 under this context, and holds definition 3,
    // giving 1.
    EXPECT_EQ(count(3, {scope(std::nullopt, 4, std::nullopt, true)}), 1);
    // An unticked scope contributes nothing, leaving only the appended member that matches
    // nothing, so the count is 0.
    EXPECT_EQ(count(3, {scope(L'D', 4, 11, false)}), 0);
    EXPECT_EQ(count(3, {}), 0);
}
