/*
 * Checks the one text each dialect's column lookup sends when both the table name and the database
 * name hold a quote. Each variant is built over a new RecordingStatement, and its text must match
 * with every quote doubled and nothing left bound. The last check shows that an empty database
 * name leaves SQL Server's OBJECT_ID argument as a bare dot before the table name.
 */
#include "../VariantTables.h"
#include "DaoLib/objects/SysColumnsTableDb2.h"
#include "DaoLib/objects/SysColumnsTableOracle.h"
#include "DaoLib/objects/SysColumnsTableSqlServer.h"
#include "DaoLib/objects/SysColumnsTableTeradata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvelant::Dao;

TEST(SysColumnsTableTest, EachVariantAsksItsOwnCatalogueWithTheNamesQuoted)
{
    const std::vector<std::pair<std::string, std::wstring>> cases{
        {"Db2", L"SELECT ColName FROM SYSCAT.Columns WHERE TabName = UPPER('o''t') AND TabSchema = UPPER('d''b') "
                L"ORDER BY ColNo;"},
        {"Oracle", L"SELECT column_name FROM all_tab_columns WHERE table_name = UPPER('o''t') AND owner = "
                   L"UPPER('d''b') ORDER BY column_id"},
        {"SqlServer", L"SELECT a.name FROM sysobjects b, syscolumns a WHERE b.id = OBJECT_ID(N'd''b.o''t') AND b.id = "
                      L"a.id ORDER BY colid;"},
        {"Teradata", L"SELECT ColumnName FROM DBC.ColumnsV WHERE TableName = 'o''t' AND DatabaseName = 'd''b' ORDER "
                     L"BY ColumnID ;"},
    };
    // Each pair is a variant name and the single text that variant must send.
    for (const auto& [variant, expected] : cases)
    {
        SCOPED_TRACE(variant);
        auto statement = std::make_shared<RecordingStatement>();
        // The variant name picks which of the four classes is built behind the common interface.
        auto table = MakeVariant<ISysColumnsTable, SysColumnsTableSqlServer, SysColumnsTableDb2,
                                 SysColumnsTableTeradata, SysColumnsTableOracle>(variant, statement);
        // No result rows are set on the statement here, so the lookup yields an empty list.
        EXPECT_TRUE(table->GetByTableNameAndDatabaseName(L"o't", L"d'b").empty());
        // Exactly one text per lookup; a second statement would fail the comparison.
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{expected});
        EXPECT_TRUE(statement->bound.empty());
    }
    auto statement = std::make_shared<RecordingStatement>();
    // An empty database name is still written, giving the text shown in the next check.
    SysColumnsTableSqlServer(TextsOf("SqlServer"), statement).GetByTableNameAndDatabaseName(L"t", L"");
    EXPECT_NE(statement->texts.at(0).find(L"OBJECT_ID(N'.t')"), std::wstring::npos);
}
