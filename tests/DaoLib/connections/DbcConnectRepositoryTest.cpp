/*
 * Checks DbcConnectTable against a live repository seeded with demo rows, through the fixture's
 * RepositoryStatement. Each test writes rows with Insert, UpdateByObjKey, Rename or CopyToVersion
 * and reads them back through the table's getters or through raw queries on db.repository. The
 * table and any trace callback a test installs share db.statement, so every text the table sends
 * can be inspected. Names reduces a row set to its dc_name values in the order the statement
 * returned them.
 */
#include "DaoLib/connections/DbcConnectTable.h"
#include "RepositoryStatement.h"
#include "platform/ProcessLocale.h"
#include "rdbms/ColumnData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
std::vector<std::wstring> Names(RowSet<DbcConnectTableRow> rows)
{
    std::vector<std::wstring> names;
    for (DbcConnectTableRow& row : rows)
        names.push_back(Rdbms::WideColumnToWString(row.dc_name));
    return names;
}

class DbcConnectRepositoryTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    // db is declared before table because members are initialised in declaration order, and
    // table's initialiser reads db.statement.
    RepositoryStatement db{"DbcConnectRepositoryTest"};
    DbcConnectTable table{RepositoryStatement::Texts(), db.statement};
};
} // namespace

TEST_F(DbcConnectRepositoryTest, PasswordsReachTheTableButNeverTheTrace)
{
    std::vector<std::wstring> traced;
    // Only texts sent through db.statement are caught. The checking queries on db.repository are
    // not, which is why exactly two texts, the insert and the update, are expected below.
    db.statement->SetTraceCallback([&](const std::wstring& text) { traced.push_back(text); });
    IDbcConnectTable::OptionalColumns columns;
    columns.type = L"O";
    columns.extractUserid = L"loader";
    // The quote inside the password checks that the value reaches the column unaltered.
    columns.extractPwd = L"Extract-'s3cret";
    columns.adminPwd = L"Admin-s3cret";
    table.Insert(50, L"Src'50", columns);
    EXPECT_EQ(db.repository.Query("SELECT dc_type, dc_extract_userid, dc_extract_pwd, dc_admin_pwd, dc_doc_1 "
                                  "FROM qv_dbc_connect WHERE dc_obj_key = 50"),
              "O|loader|Extract-'s3cret|Admin-s3cret|");

    IDbcConnectTable::OptionalColumns changed;
    changed.adminPwd = L"Admin-n3w";
    changed.doc16 = L"doc";
    // Only adminPwd and doc16 are set, so the extract password keeps its inserted value, as the
    // next query shows.
    table.UpdateByObjKey(50, changed);
    EXPECT_EQ(db.repository.Query("SELECT dc_extract_pwd, dc_admin_pwd, dc_doc_16 FROM qv_dbc_connect "
                                  "WHERE dc_obj_key = 50"),
              "Extract-'s3cret|Admin-n3w|doc");

    ASSERT_EQ(traced.size(), 2u);
    for (const std::wstring& text : traced)
    {
        EXPECT_EQ(text.find(L"s3cret"), std::wstring::npos);
        EXPECT_EQ(text.find(L"n3w"), std::wstring::npos);
    }
    // The parameters went with their statement: the next ones run without them.
    EXPECT_EQ(Names(table.GetByName(L"src'50")), std::vector<std::wstring>{L"Src'50"});
    table.DeleteByObjKey(50);
    EXPECT_TRUE(table.GetByObjKey(50).IsEmpty());
}

TEST_F(DbcConnectRepositoryTest, ReadsByNameTypeSetAndAttribute)
{
    IDbcConnectTable::OptionalColumns oracle;
    oracle.type = L"M";
    oracle.dbTypeInd = 2;
    oracle.wizardSetKey = 9;
    table.Insert(60, L"Twin", oracle);
    IDbcConnectTable::OptionalColumns unix;
    unix.type = L"U";
    unix.dbTypeInd = 2;
    table.Insert(61, L"TWIN", unix);

    // Names are compared upper-cased, so "twin" finds both Twin and TWIN.
    EXPECT_EQ(Names(table.GetByName(L"twin")).size(), 2u);
    // The text also restricts dc_type to D, O or M, so only Twin (type M) passes and TWIN (type U)
    // does not.
    EXPECT_EQ(Names(table.GetByNameTypeAndDbType(L"twin", 2)), std::vector<std::wstring>{L"Twin"});
    // The three rows are TWIN, the seeded Source (the only type O row, as the ordered look-up
    // below shows) and one seeded row of type U. Three seeded rows plus the two inserted here give
    // the 5 of GetAll.
    EXPECT_EQ(Names(table.GetByTypes({L"U", L"O"})).size(), 3u);
    // An empty type list is written as IN (NULL), which matches no row.
    EXPECT_TRUE(table.GetByTypes({}).IsEmpty());
    EXPECT_EQ(Names(table.GetByTypesOrderedByName({L"D", L"O"})),
              (std::vector<std::wstring>{L"DataWarehouse", L"Source"}));
    EXPECT_EQ(Names(table.GetDataWarehouseConnections()), std::vector<std::wstring>{L"DataWarehouse"});
    EXPECT_EQ(Names(table.GetByWizardSetKey(9)), std::vector<std::wstring>{L"Twin"});
    EXPECT_EQ(Names(table.GetAll()).size(), 5u);

    EXPECT_EQ(table.CountByWizardSetKey(9), 1);
    EXPECT_EQ(table.CountByWizardSetKey(404), 0);
    // Key 404 is on no row, so nothing is cleared and the call returns false. Key 9 is on one row,
    // so clearing it returns true.
    EXPECT_FALSE(table.ClearWizardSetKey(404));
    EXPECT_TRUE(table.ClearWizardSetKey(9));
    EXPECT_EQ(table.CountByWizardSetKey(9), 0);
}

TEST_F(DbcConnectRepositoryTest, RenamesCopiesToAVersionAndDeletes)
{
    // Rename matches the old name ignoring case, so "source" renames the seeded Source, whose obj
    // key is 2.
    table.Rename(L"source", L"O'Source");
    EXPECT_EQ(Names(table.GetByObjKey(2)), std::vector<std::wstring>{L"O'Source"});

    table.CopyToVersion(4, 2);
    // No row has key 404, so this copy adds nothing, and the version table ends with the single
    // row for key 2.
    table.CopyToVersion(4, 404);
    EXPECT_EQ(db.repository.Query("SELECT dc_version_no, dc_obj_key, dc_name, dc_database_id, dc_extract_userid "
                                  "FROM qv_dbc_connect_v"),
              "4|2|O'Source|yvdsource|postgres");

    table.DeleteByObjKey(2);
    EXPECT_TRUE(table.GetByObjKey(2).IsEmpty());
}
