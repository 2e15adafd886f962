/*
 * Checks that each database flavour of the application object table turns a whole list of entries
 * into exactly one insert text. Quotes are doubled, and a NULL or empty text is written as ''.
 * Nothing is sent for an empty list or for a list that holds a NULL key. MakeVariant picks the
 * flavour by name and gives each its own schema prefix and terminator.
 */
#include "../RecordingStatement.h"
#include "ApplicationObjectRows.h"
#include "DaoLib/stage/ApplicationObjectTableDb2.h"
#include "DaoLib/stage/ApplicationObjectTableOracle.h"
#include "DaoLib/stage/ApplicationObjectTableSqlServer.h"
#include "DaoLib/stage/ApplicationObjectTableTeradata.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Any name other than the three listed gives the Oracle flavour, whose terminator is empty.
std::shared_ptr<IApplicationObjectTable> MakeVariant(const std::string& variant,
                                                     const std::shared_ptr<RecordingStatement>& statement)
{
    if (variant == "SqlServer")
        return std::make_shared<ApplicationObjectTableSqlServer>(std::pair{std::wstring(L"dbo."), std::wstring(L";")},
                                                                 statement);
    if (variant == "Db2")
        return std::make_shared<ApplicationObjectTableDb2>(std::pair{std::wstring(L"DWH."), std::wstring(L";")},
                                                           statement);
    if (variant == "Teradata")
        return std::make_shared<ApplicationObjectTableTeradata>(std::pair{std::wstring(L"dwh."), std::wstring(L";")},
                                                                statement);
    return std::make_shared<ApplicationObjectTableOracle>(std::pair{std::wstring(L"dw."), std::wstring()}, statement);
}

// The column list that every variant puts after the table name.
const std::wstring Head = L"(ao_app_key, ao_object, ao_action)\n";
} // namespace

TEST(ApplicationObjectTableTextTest, OneTextForTheWholeList)
{
    // The second entry has a negative key, no object and an empty action; both texts come out as
    // ''.
    const std::vector<ApplicationObjectTableRow> entries = {ApplicationObjectRow(1, L"O'Table", L"run"),
                                                            ApplicationObjectRow(-2, std::nullopt, L"")};
    struct Case
    {
        std::string variant;
        std::wstring expected;
    };
    // Db2 and SQL Server chain SELECTs with UNION ALL, Db2 reading from SYSIBM.SYSDUMMY1. Oracle
    // uses INSERT ALL ending in SELECT 1 FROM DUAL with no terminator. Teradata repeats a whole
    // INSERT for each entry, each closed by the terminator, yet still within one text.
    const std::vector<Case> cases = {
        {"Db2", L"INSERT INTO DWH.qv_app_obj" + Head
                    + L"SELECT 1, 'O''Table', 'run' FROM SYSIBM.SYSDUMMY1 UNION ALL\n"
                      L"SELECT -2, '', '' FROM SYSIBM.SYSDUMMY1;"},
        {"SqlServer",
         L"INSERT INTO dbo.qv_app_obj" + Head + L"SELECT 1, 'O''Table', 'run' UNION ALL\nSELECT -2, '', '';"},
        {"Oracle", L"INSERT ALL\nINTO dw.qv_app_obj" + Head + L"VALUES (1, 'O''Table', 'run')\nINTO dw.qv_app_obj"
                       + Head + L"VALUES (-2, '', '')\nSELECT 1 FROM DUAL"},
        {"Teradata", L"INSERT INTO dwh.qv_app_obj" + Head
                         + L"VALUES (1, 'O''Table', 'run')\n;INSERT INTO dwh.qv_app_obj" + Head
                         + L"VALUES (-2, '', '')\n;"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variant);
        auto statement = std::make_shared<RecordingStatement>();
        MakeVariant(c.variant, statement)->InsertMany(entries);
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});

        statement->texts.clear();
        // An empty list neither throws nor, as the check below shows, sends any text.
        EXPECT_NO_THROW(MakeVariant(c.variant, statement)->InsertMany({}));
        // ErrorOf returns the message of what the call threw; the missing key in the second entry
        // fails the whole list.
        EXPECT_EQ(ErrorOf([&] {
                      MakeVariant(c.variant, statement)
                          ->InsertMany(
                              {ApplicationObjectRow(1, L"a", L"b"), ApplicationObjectRow(std::nullopt, L"a", L"b")});
                  }),
                  "Can't access null object");
        // The failure comes before anything is sent, so the valid first entry is not inserted on
        // its own.
        EXPECT_TRUE(statement->texts.empty());
    }
}
