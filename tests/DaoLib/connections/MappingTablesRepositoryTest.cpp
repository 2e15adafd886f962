/*
 * Drives the mapping-set, name-rule, type-rule, extended-property-definition and attribute tables
 * against a live repository built by RepositoryStatement. Each test chains inserts, lookups,
 * updates and deletes on shared rows, so each step relies on what the earlier ones left. The tests
 * check that names match without regard to case, that each insert returns the key of its own new
 * row, and that updates and deletes report through their bool result whether they touched a row.
 */
#include "DaoLib/connections/DatabaseTypeAttributesTable.h"
#include "DaoLib/connections/ExtPropDefTableTeradata.h"
#include "DaoLib/connections/MetaWizardNameTableTeradata.h"
#include "DaoLib/connections/MetaWizardSetTableTeradata.h"
#include "DaoLib/connections/MetaWizardTypeTableTeradata.h"
#include "RepositoryStatement.h"
#include "platform/ProcessLocale.h"
#include "rdbms/ColumnData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
class MappingTablesRepositoryTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    RepositoryStatement db{"MappingTablesRepositoryTest"};
};
} // namespace

TEST_F(MappingTablesRepositoryTest, MappingSetsWithTheirNameAndTypeRules)
{
    MetaWizardSetTableTeradata sets(RepositoryStatement::Texts(), db.statement);
    const std::int32_t first = sets.Insert(L"O'Set", L"same");
    // The second name differs only in case and shares the description, yet it must still get a key
    // of its own.
    const std::int32_t second = sets.Insert(L"o'set", L"same");
    EXPECT_NE(first, second) << "each insert reads back its own key, though name and description are shared";
    int others = 0;
    // The upper-case name matches both sets, and excluding first leaves only second.
    for (MetaWizardSetTableRow& row : sets.GetByNameExcludingKey(L"O'SET", first))
    {
        EXPECT_EQ(row.mws_wizard_set_key.GetValue(), second);
        ++others;
    }
    EXPECT_EQ(others, 1);
    EXPECT_TRUE(sets.UpdateByWizardSetKey(second, L"Other", L"d"));
    // No set has key 404, so the update reports false.
    EXPECT_FALSE(sets.UpdateByWizardSetKey(404, L"x", L""));

    MetaWizardNameTableTeradata names(RepositoryStatement::Texts(), db.statement);
    // The fields in order are name in, order, active flag, name out, display name out and
    // attributes.
    const std::int32_t rule = names.Insert(first, {L"Col'In", 1, L"Y", L"col_out", L"Col out", L""});
    EXPECT_GT(rule, 0);
    EXPECT_EQ(names.GetByNameIn(L"col'in").GetSingleRow()->mwn_wizard_set_key.GetValue(), first);
    EXPECT_TRUE(names.UpdateByWizardKey(rule, second, {L"a", 2, L"N", L"b", L"c", L"d"}));
    EXPECT_FALSE(names.GetByWizardSetKey(second).IsEmpty());
    // After the update the display name out is c, which C matches without regard to case. That
    // removes the rule before DeleteByWizardKey runs, so the next call reports false.
    EXPECT_TRUE(names.DeleteByDisplayNameOut(L"C"));
    EXPECT_FALSE(names.DeleteByWizardKey(rule));

    MetaWizardTypeTableTeradata types(RepositoryStatement::Texts(), db.statement);
    types.Insert(first, {L"int", 2, L"Y", L"integer", L"", L"", L"", L"", L"", L"", L"", L"", L""});
    const std::int32_t text =
        types.Insert(first, {L"char", 1, L"Y", L"text", L"", L"", L"", L"", L"", L"", L"", L"", L""});
    std::vector<std::wstring> ordered;
    // Rows come back by order, so char with order 1 comes before int with order 2, whatever the
    // insert order.
    for (MetaWizardTypeTableRow& row : types.GetByWizardSetKey(first))
        ordered.push_back(Rdbms::WideColumnToWString(row.mwt_data_type_in));
    EXPECT_EQ(ordered, (std::vector<std::wstring>{L"char", L"int"}));
    EXPECT_EQ(Rdbms::WideColumnToWString(types.GetByWizardKey(text).GetSingleRow()->mwt_data_type_out), L"text");
    EXPECT_TRUE(types.DeleteByWizardSetKey(first));
    // Nothing is left for the set, so the repeated delete reports false.
    EXPECT_FALSE(types.DeleteByWizardSetKey(first));

    // Only first is still named O'Set, because second was renamed Other.
    EXPECT_TRUE(sets.DeleteByName(L"O'SET"));
    EXPECT_TRUE(sets.DeleteByWizardSetKey(second));
    EXPECT_TRUE(sets.GetAll().IsEmpty());
}

TEST_F(MappingTablesRepositoryTest, ExtendedPropertyDefinitionsInOrder)
{
    ExtPropDefTableTeradata table(RepositoryStatement::Texts(), db.statement);
    // Every stored order becomes its key plus 5, so InsertAtEnd must place the new definition
    // after the largest of these.
    db.repository.Execute("UPDATE qv_ext_prop_def SET epd_order = epd_key + 5");
    // The flag true is stored as mask Y and false as N. The order is the largest stored order plus
    // one, which the check below expects to be 10.
    const std::int32_t last = table.InsertAtEnd(L"New'Var", L"New", L"", true);
    // The given order of -3 puts Early ahead of every shifted definition.
    const std::int32_t early = table.InsertWithOrder(L"Early", L"E", L"d'", false, -3);
    EXPECT_NE(last, early);
    EXPECT_EQ(
        db.repository.Query("SELECT epd_variable_name, epd_mask, epd_order FROM qv_ext_prop_def WHERE epd_key IN ("
                            + std::to_string(last) + "," + std::to_string(early) + ") ORDER BY epd_order"),
        "Early|N|-3\nNew'Var|Y|10");
    std::vector<std::wstring> names;
    for (ExtPropDefTableRow& row : table.GetAll())
        names.push_back(Rdbms::WideColumnToWString(row.epd_variable_name));
    EXPECT_EQ(names.front(), L"Early");
    EXPECT_EQ(names.back(), L"New'Var");
    const std::optional<ExtPropDefTableRow> found = table.GetByVariableName(L"new'var");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->epd_key.GetValue(), last);
    // Renaming drops the old name, so the lookup below finds nothing.
    EXPECT_TRUE(table.UpdateByKey(last, L"Renamed", L"R", L"", false, 1));
    EXPECT_FALSE(table.GetByVariableName(L"new'var"));
    EXPECT_TRUE(table.DeleteByKey(last));
    EXPECT_FALSE(table.DeleteByKey(last));
}

TEST_F(MappingTablesRepositoryTest, AttributeValuesPerDatabaseType)
{
    DatabaseTypeAttributesTable table(RepositoryStatement::Texts(), db.statement);
    // The second argument goes to dta_part_number and the third to dta_db_type. The two keys
    // differ only in case.
    table.Insert(L"Opt'ions", 1, 2, L"a");
    table.Insert(L"OPT'IONS", -1, 3, L"b");
    // Part -1 with database type 3 picks the b row.
    EXPECT_EQ(Rdbms::WideColumnToWString(table.GetByKeyDbTypeAndPart(L"opt'ions", -1, 3).GetSingleRow()->dta_value),
              L"b");
    // No row has part 1 with database type 3, so nothing is updated.
    EXPECT_FALSE(table.UpdateValue(L"opt'ions", 1, 3, L"x"));
    EXPECT_TRUE(table.UpdateValue(L"opt'ions", 1, 2, L"c'"));
    EXPECT_TRUE(table.DeleteByKeyDbTypeAndPart(L"opt'ions", 1, 2));
    // The b row still matches the key when it is written in yet another case.
    EXPECT_FALSE(table.GetByKey(L"Opt'Ions").IsEmpty());
    EXPECT_TRUE(table.DeleteByKey(L"opt'ions"));
    EXPECT_FALSE(table.DeleteByKey(L"opt'ions"));
}
