/*
 * Checks the exact SQL texts each database variant of the disabled-load-type mappings table sends,
 * by running it over a RecordingStatement and comparing the texts it recorded, in order, with
 * expected strings. MakeVariant picks the variant by name and hands it a schema prefix and a
 * statement terminator. The expected strings reuse the Head and Delete fragments, so each case
 * spells out only what differs. Setting noDataOn to one text makes that text report that it added
 * no row, which drives the failure cases.
 */
#include "../RecordingStatement.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableDb2.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableOracle.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableSqlServer.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableTeradata.h"
#include "MappingRows.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Any name other than SqlServer, Db2 or Teradata yields the Oracle variant, whose terminator is
// empty. A test asking for "Oracle" therefore reaches the last return.
std::shared_ptr<IDisabledLoadTypeMappingsTable> MakeVariant(const std::string& variant,
                                                            const std::shared_ptr<RecordingStatement>& statement)
{
    if (variant == "SqlServer")
        return std::make_shared<DisabledLoadTypeMappingsTableSqlServer>(
            std::pair{std::wstring(L"dbo."), std::wstring(L";")}, statement);
    if (variant == "Db2")
        return std::make_shared<DisabledLoadTypeMappingsTableDb2>(std::pair{std::wstring(L"DWH."), std::wstring(L";")},
                                                                  statement);
    if (variant == "Teradata")
        return std::make_shared<DisabledLoadTypeMappingsTableTeradata>(
            std::pair{std::wstring(L"dwh."), std::wstring(L";")}, statement);
    return std::make_shared<DisabledLoadTypeMappingsTableOracle>(std::pair{std::wstring(L"dw."), std::wstring()},
                                                                 statement);
}

// Column list shared by every expected INSERT; ta_type is always 'Y' and ta_obj_key is the row's
// negative position key.
const std::wstring Head = L"(ta_type, ta_obj_key, ta_val_1, ta_val_2, ta_val_3, ta_val_4)\n";
// Tail of every expected DELETE after the schema prefix: it takes only type 'Y' rows with negative
// keys, so other attribute rows are left alone.
const std::wstring Delete = L"qv_table_attributes\nWHERE ta_type = 'Y' AND ta_obj_key < 0";
} // namespace

// Runs only the Oracle variant, so neither text ends in a terminator; the read is recorded first,
// then the delete.
TEST(DisabledLoadTypeMappingsTableTextTest, ReadAndDeleteAreOneTextForAll)
{
    auto statement = std::make_shared<RecordingStatement>();
    const auto table = MakeVariant("Oracle", statement);
    table->GetAll();
    table->DeleteAll();
    EXPECT_EQ(statement->texts, (std::vector<std::wstring>{L"SELECT ta_val_1, ta_val_2, ta_val_3, ta_val_4\n"
                                                           L"FROM dw.qv_table_attributes \n"
                                                           L"WHERE ta_type = 'Y' AND ta_obj_key < 0",
                                                           L"DELETE FROM dw." + Delete}));
}

TEST(DisabledLoadTypeMappingsTableTextTest, InsertManyReplacesTheListInOneTransaction)
{
    // One replacement: the variant, how many identical rows to insert, and every text expected, in
    // order.
    struct Case
    {
        std::string variant;
        std::size_t count;
        std::vector<std::wstring> expected;
    };
    // Keys come from position, not from the row: with count 3 the copies get -1, -2 and -3.
    // SqlServer and Teradata send separate texts inside a transaction, Teradata with one INSERT
    // per row; Db2 and Oracle send the whole delete-and-insert as one block.
    const std::vector<Case> cases = {
        {"SqlServer",
         3,
         {L"BEGIN TRANSACTION;", L"DELETE FROM dbo." + Delete + L";",
          L"INSERT INTO dbo.qv_table_attributes " + Head
              + L"VALUES ('Y', -1, 1, 2, 3, -4),\n\t('Y', -2, 1, 2, 3, -4),\n\t('Y', -3, 1, 2, 3, -4);",
          L"COMMIT TRANSACTION;"}},
        {"SqlServer",
         1,
         {L"BEGIN TRANSACTION;", L"DELETE FROM dbo." + Delete + L";",
          L"INSERT INTO dbo.qv_table_attributes " + Head + L"VALUES ('Y', -1, 1, 2, 3, -4);", L"COMMIT TRANSACTION;"}},
        {"Db2",
         2,
         {L"BEGIN ATOMIC\nDELETE FROM DWH." + Delete + L";\nINSERT INTO DWH.qv_table_attributes " + Head
          + L"SELECT 'Y', -1, 1, 2, 3, -4 FROM SYSIBM.SYSDUMMY1 UNION ALL\n"
            L"SELECT 'Y', -2, 1, 2, 3, -4 FROM SYSIBM.SYSDUMMY1;\nEND;"}},
        {"Oracle",
         2,
         {L"BEGIN\nDELETE FROM dw." + Delete + L";\nINSERT ALL\nINTO dw.qv_table_attributes " + Head
          + L"VALUES ('Y', -1, 1, 2, 3, -4)\nINTO dw.qv_table_attributes " + Head
          + L"VALUES ('Y', -2, 1, 2, 3, -4)\nSELECT 1 FROM DUAL;\nEND;"}},
        {"Teradata",
         2,
         {L"BEGIN TRANSACTION;", L"DELETE FROM dwh." + Delete + L";",
          L"INSERT INTO dwh.qv_table_attributes " + Head + L"VALUES ('Y', -1, 1, 2, 3, -4)\n;",
          L"INSERT INTO dwh.qv_table_attributes " + Head + L"VALUES ('Y', -2, 1, 2, 3, -4)\n;", L"END TRANSACTION;"}},
    };
    for (const Case& c : cases)
    {
        // SqlServer appears twice, so the count is part of the label that marks which case failed.
        SCOPED_TRACE(c.variant + " " + std::to_string(c.count));
        auto statement = std::make_shared<RecordingStatement>();
        const auto table = MakeVariant(c.variant, statement);
        table->InsertMany(std::vector<DisabledLoadTypeMappingsTableRow>(c.count, MappingRow(1, 2, 3, -4)));
        EXPECT_EQ(statement->texts, c.expected);
    }
}

TEST(DisabledLoadTypeMappingsTableTextTest, EmptyListOrNullValueRunsNothing)
{
    for (const std::string variant : {"SqlServer", "Db2", "Oracle", "Teradata"})
    {
        SCOPED_TRACE(variant);
        auto statement = std::make_shared<RecordingStatement>();
        const auto table = MakeVariant(variant, statement);
        // An empty list is not an error and, like the null case below, records no text.
        EXPECT_NO_THROW(table->InsertMany({}));
        // The null sits in the second row, yet the error comes before any text is recorded, so the
        // whole list is checked before anything is sent.
        EXPECT_EQ(ErrorOf([&] {
                      table->InsertMany({MappingRow(1, 2, 3, 4), MappingRow(1, 2, std::nullopt, 4)});
                  }),
                  "Can't access null object");
        EXPECT_TRUE(statement->texts.empty());
    }
}

// An insert that adds no row fails the replacement, rolled back where the texts run one by one; the atomic block
// reports for its insert. A delete that finds no stored list is no failure.
TEST(DisabledLoadTypeMappingsTableTextTest, AnInsertThatAddsNoRowFails)
{
    struct Case
    {
        std::string variant;
        std::wstring insert;
        std::wstring last;
    };
    // For Db2 and Oracle the whole replacement is a single text, so the text that reports no row
    // is also the last one recorded.
    const std::wstring db2 = L"BEGIN ATOMIC\nDELETE FROM DWH." + Delete + L";\nINSERT INTO DWH.qv_table_attributes "
                             + Head + L"SELECT 'Y', -1, 1, 2, 3, -4 FROM SYSIBM.SYSDUMMY1;\nEND;";
    const std::wstring oracle = L"BEGIN\nDELETE FROM dw." + Delete + L";\nINSERT ALL\nINTO dw.qv_table_attributes "
                                + Head + L"VALUES ('Y', -1, 1, 2, 3, -4)\nSELECT 1 FROM DUAL;\nEND;";
    // Where the texts run one by one, the variant finishes with its own rollback text: ROLLBACK
    // TRANSACTION on SqlServer, ROLLBACK on Teradata.
    const std::vector<Case> cases = {
        {"SqlServer", L"INSERT INTO dbo.qv_table_attributes " + Head + L"VALUES ('Y', -1, 1, 2, 3, -4);",
         L"ROLLBACK TRANSACTION;"},
        {"Teradata", L"INSERT INTO dwh.qv_table_attributes " + Head + L"VALUES ('Y', -1, 1, 2, 3, -4)\n;",
         L"ROLLBACK;"},
        {"Db2", db2, db2},
        {"Oracle", oracle, oracle},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variant);
        auto statement = std::make_shared<RecordingStatement>();
        // The insert text is the one made to report that it added no row.
        statement->noDataOn = c.insert;
        const auto table = MakeVariant(c.variant, statement);
        EXPECT_EQ(ErrorOf([&] { table->InsertMany({MappingRow(1, 2, 3, -4)}); }),
                  "Can't add disabled load type mappings");
        EXPECT_EQ(statement->texts.back(), c.last);
    }

    // Here the SqlServer delete is the text that reports no row, and the replacement still
    // commits.
    auto statement = std::make_shared<RecordingStatement>();
    statement->noDataOn = L"DELETE FROM dbo." + Delete + L";";
    EXPECT_NO_THROW(MakeVariant("SqlServer", statement)->InsertMany({MappingRow(1, 2, 3, -4)}));
    EXPECT_EQ(statement->texts.back(), L"COMMIT TRANSACTION;");
}
