/*
 * Checks the four dialect classes behind IZulCliAuditLogTable. MakeVariant builds the class named
 * by the variant, falling back to Oracle, from a context made of the given FixedRepository. The
 * insert test checks how each class writes the key, the parent and the two timestamps. The query
 * test checks that all four look-ups share one SELECT. The repository test inserts a parent and
 * two children on Teradata and reads them back.
 */
#include "AttributesTestSupport.h"
#include "DaoLib/attributes/ZulCliAuditLogTableDb2.h"
#include "DaoLib/attributes/ZulCliAuditLogTableOracle.h"
#include "DaoLib/attributes/ZulCliAuditLogTableSqlServer.h"
#include "DaoLib/attributes/ZulCliAuditLogTableTeradata.h"
#include "tests/support/ErrorOf.h"

#include <functional>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Any name other than the three checked gets the Oracle class.
std::unique_ptr<IZulCliAuditLogTable> MakeVariant(const std::string& variant, FixedRepository* repository,
                                                  std::shared_ptr<RecordingStatement> statement)
{
    if (variant == "SqlServer")
        return std::make_unique<ZulCliAuditLogTableSqlServer>(MakeRepositoryContext(*repository), statement);
    if (variant == "Db2")
        return std::make_unique<ZulCliAuditLogTableDb2>(MakeRepositoryContext(*repository), statement);
    if (variant == "Teradata")
        return std::make_unique<ZulCliAuditLogTableTeradata>(MakeRepositoryContext(*repository), statement);
    return std::make_unique<ZulCliAuditLogTableOracle>(MakeRepositoryContext(*repository), statement);
}

// 2024-03-05 07:08:09 and a half, and 07:09:10 on the second.
const TIMESTAMP_STRUCT Started{2024, 3, 5, 7, 8, 9, 500000000};
const TIMESTAMP_STRUCT Finished{2024, 3, 5, 7, 9, 10, 0};

// The columns after the key columns, written alike by every variant.
const std::wstring LogColumns =
    L"zaal_name, zaal_description, zaal_time_started, zaal_time_finished, zaal_result_code, "
    L"zaal_result_message, zaal_num_inserted, zaal_num_updated, zaal_num_deleted";

// The prefix and terminator configure the repository; withParent chooses InsertWithParent over
// Insert.
struct Case
{
    std::string variant;
    std::wstring prefix;
    std::wstring terminator;
    bool withParent;
    std::wstring expected;
};
} // namespace

TEST(ZulCliAuditLogTableTest, EachVariantWritesItsKeyAndTimestamps)
{
    // The key is handled differently per variant: SqlServer and Db2 omit it, Oracle draws it from
    // a sequence carrying the prefix, and Teradata writes NULL. The half-second fraction of
    // 500000000 becomes .500 on SqlServer and Teradata and .5000000 on Db2. Oracle's TO_DATE drops
    // it altogether.
    const std::vector<Case> cases{
        {"SqlServer", L"dbo.", L";", true,
         L"INSERT INTO dbo.qv_zul_api_audit_log (zaal_parent_key, " + LogColumns
             + L") VALUES (17, 'load', 'it''s done', '2024-03-05 07:08:09.500', '2024-03-05 07:09:10.000', 0, 'ok', "
               L"10, 2, 0);"},
        {"Oracle", L"", L"", false,
         L"INSERT INTO qv_zul_api_audit_log (zaal_key, " + LogColumns
             + L") VALUES (qv_zul_api_audit_log_seq.nextval, 'load', 'it''s done', TO_DATE('2024-03-05 07:08:09', "
               L"'yyyy-mm-dd hh24:mi:ss'), TO_DATE('2024-03-05 07:09:10', 'yyyy-mm-dd hh24:mi:ss'), 0, 'ok', 10, 2, 0)"},
        {"Oracle", L"dw.", L"", true,
         L"INSERT INTO dw.qv_zul_api_audit_log (zaal_key, zaal_parent_key, " + LogColumns
             + L") VALUES (dw.qv_zul_api_audit_log_seq.nextval, 17, 'load', 'it''s done', TO_DATE('2024-03-05 07:08:09', "
               L"'yyyy-mm-dd hh24:mi:ss'), TO_DATE('2024-03-05 07:09:10', 'yyyy-mm-dd hh24:mi:ss'), 0, 'ok', 10, 2, 0)"},
        {"Db2", L"DWH.", L";", false,
         L"INSERT INTO DWH.qv_zul_api_audit_log (" + LogColumns
             + L") VALUES ('load', 'it''s done', '2024-03-05 07:08:09.5000000', '2024-03-05 07:09:10.0000000', 0, "
               L"'ok', 10, 2, 0);"},
        {"Teradata", L"dwh.", L";", true,
         L"INSERT INTO dwh.qv_zul_api_audit_log (zaal_key, zaal_parent_key, " + LogColumns
             + L") VALUES (NULL, 17, 'load', 'it''s done', '2024-03-05 07:08:09.500', '2024-03-05 07:09:10.000', 0, "
               L"'ok', 10, 2, 0);"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variant);
        auto statement = std::make_shared<RecordingStatement>();
        // Builds the settings from the case's prefix and terminator.
        FixedRepository settings(0, c.prefix, c.terminator);
        const auto table = MakeVariant(c.variant, &settings, statement);
        if (c.withParent)
            table->InsertWithParent(17, L"load", L"it's done", Started, Finished, 0, L"ok", 10, 2, 0);
        else
            table->Insert(L"load", L"it's done", Started, Finished, 0, L"ok", 10, 2, 0);
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
    }
}

TEST(ZulCliAuditLogTableTest, QueriesShareOneShape)
{
    // The Oracle repository has no terminator, and GetAll adds no WHERE.
    const std::wstring select =
        L"SELECT zaal_key, zaal_parent_key, " + LogColumns + L"\nFROM dw.qv_zul_api_audit_log\n";
    auto statement = std::make_shared<RecordingStatement>();
    const auto table = MakeVariant("Oracle", DialectRepository("Oracle"), statement);
    table->GetAll();
    table->GetByKey(-1);
    table->GetByParentKey(0);
    table->GetByName(L"O'Load");
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{select, select + L"WHERE zaal_key = -1", select + L"WHERE zaal_parent_key = 0",
                                         select + L"WHERE UPPER(zaal_name) = UPPER('O''Load')"}));
}

class ZulCliAuditLogRepositoryTest : public KindFourRepositoryTest
{
};

TEST_F(ZulCliAuditLogRepositoryTest, LoggedOperationsReadBack)
{
    ZulCliAuditLogTableTeradata table(MakeRepositoryContext(settings), NewStatement());
    EXPECT_TRUE(table.GetAll().IsEmpty());
    table.Insert(L"Load", L"it's done · größer", Started, Finished, -3, L"ok", 10, 2, 0);
    RowSet<ZulCliAuditLogTableRow> rows = table.GetByName(L"LOAD");
    ASSERT_FALSE(rows.IsEmpty());
    const std::int32_t parentKey = rows.begin()->zaal_key.GetValue();
    // A plain Insert leaves the parent key null.
    EXPECT_EQ(ErrorOf([&] { rows.begin()->zaal_parent_key.GetValue(); }), "Can't access null object");
    EXPECT_EQ(Text(rows.begin()->zaal_description), L"it's done · größer");
    // The half-second fraction survives the round trip.
    EXPECT_EQ(rows.begin()->zaal_time_started.GetValue().fraction, 500000000u);
    EXPECT_EQ(rows.begin()->zaal_time_finished.GetValue().minute, 9);
    EXPECT_EQ(rows.begin()->zaal_result_code.GetValue(), -3);
    // Replaces the open row set with an empty one before the next statements run.
    rows = RowSet<ZulCliAuditLogTableRow>(OpenEmptyRowSet<ZulCliAuditLogTableRow>());

    table.InsertWithParent(parentKey, L"step", L"", Started, Finished, 0, L"", 1, 0, 0);
    table.InsertWithParent(parentKey, L"step", L"", Started, Finished, 0, L"", 2, 0, 0);
    int children = 0;
    for (ZulCliAuditLogTableRow& row : table.GetByParentKey(parentKey))
    {
        EXPECT_EQ(Text(row.zaal_name), L"step");
        ++children;
    }
    EXPECT_EQ(children, 2);
    int named = 0;
    for ([[maybe_unused]] ZulCliAuditLogTableRow& row : table.GetByName(L"Step"))
        ++named;
    // GetByName returns every match with no single-row rule, unlike the object attributes look-up.
    EXPECT_EQ(named, 2) << "no single-row rule";
    EXPECT_FALSE(table.GetByKey(parentKey).IsEmpty());
    // No row has key -1, so the look-up is empty.
    EXPECT_TRUE(table.GetByKey(-1).IsEmpty());
}
