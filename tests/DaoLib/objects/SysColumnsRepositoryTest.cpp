/*
 * Runs the Teradata column lookup on a real repository. A table whose name and one column hold a
 * quote must list its columns in creation order, and only for the exact name and database given.
 * The same statement must then serve a later lookup.
 */
#include "../connections/RepositoryStatement.h"
#include "DaoLib/objects/SysColumnsTableTeradata.h"
#include "platform/ProcessLocale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

TEST(SysColumnsRepositoryTest, ColumnsInTheirOrderFromTheCatalogueView)
{
    Platform::InitialiseProcessLocale();
    RepositoryStatement db("SysColumnsRepositoryTest");
    // The columns are created out of alphabetical order, so the expected list shows the catalogue
    // order, not a sort.
    db.repository.Execute("CREATE TABLE \"o'table\" (zeta integer, \"it's\" integer, alpha integer)");
    SysColumnsTableTeradata table(RepositoryStatement::Texts(), db.statement);
    EXPECT_EQ(table.GetByTableNameAndDatabaseName(L"o'table", L"yvdmeta"),
              (std::vector<std::wstring>{L"zeta", L"it's", L"alpha"}));
    // Names are compared as given.
    EXPECT_TRUE(table.GetByTableNameAndDatabaseName(L"O'TABLE", L"yvdmeta").empty());
    EXPECT_TRUE(table.GetByTableNameAndDatabaseName(L"o'table", L"other").empty());
    // The row set is gone: the statement serves the next call.
    EXPECT_EQ(table.GetByTableNameAndDatabaseName(L"qv_ext_prop_scope", L"yvdmeta"),
              (std::vector<std::wstring>{L"eps_id", L"eps_con_type", L"eps_obj_type", L"eps_db_type"}));
}
