/*
 * Runs the extended-property and default-template tables against a live repository built by
 * RepositoryStatement, and checks the rows they leave with direct SQL through db.repository. Each
 * test builds a table over the fixture's statement and drives its inserts, updates and deletes in
 * sequence, so later steps rely on the rows earlier ones left. The expected texts also count on
 * rows the fixture's repository already holds, such as a value for object 200 and the connection
 * named DataWarehouse.
 */
#include "DaoLib/connections/DbcDefaultTemplateTable.h"
#include "DaoLib/connections/ExtPropDefScopeTable.h"
#include "DaoLib/connections/ExtPropScopeTable.h"
#include "DaoLib/connections/ExtPropValueTable.h"
#include "RepositoryStatement.h"
#include "platform/ProcessLocale.h"
#include "rdbms/ColumnData.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
class ExtendedPropertyRepositoryTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    // Google Test builds the fixture anew for each test, so each test gets its own
    // RepositoryStatement. Its statement feeds the tables, and its repository serves the checking
    // queries.
    RepositoryStatement db{"ExtendedPropertyRepositoryTest"};
};
} // namespace

TEST_F(ExtendedPropertyRepositoryTest, ValuesByNameKeyAndObject)
{
    ExtPropValueTable table(RepositoryStatement::Texts(), db.statement);
    // The apostrophe in the value must come back unchanged, and the text test shows that Insert
    // binds the value as a parameter.
    table.Insert(100, 1, L"it's");
    // Def key 1 is found through its variable name rather than by key.
    std::optional<ExtPropValueTableRow> row = table.GetByObjKeyAndVariableName(100, L"load_priority").GetSingleRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(Rdbms::WideColumnToWString(row->epv_value), L"it's");
    // The upper-case name still finds def key 1, because the name is compared through UPPER on
    // both sides.
    table.UpdateByVariableName(100, L"LOAD_PRIORITY", L"low");
    // Every value of object 100, now low, is copied to object 300, which UpdateByDefKey then
    // overwrites with copied.
    table.CopyValuesToObject(100, 300);
    table.UpdateByDefKey(300, 1, L"copied");
    // The row for object 200 with high comes from the repository the fixture builds; this test
    // never writes it.
    EXPECT_EQ(db.repository.Query("SELECT epv_obj_key, epv_value FROM qv_ext_prop_value WHERE epv_def_key = 1 "
                                  "ORDER BY 1"),
              "100|low\n200|high\n300|copied");

    // Neither object 999 nor def key 99 exists, so this one row is an orphan both by definition
    // and by object.
    db.repository.Execute("INSERT INTO qv_ext_prop_value VALUES (999, 99, 'orphan')");
    EXPECT_EQ(Rdbms::WideColumnToWString(table.GetOrphansByDefKey().GetSingleRow()->epv_value), L"orphan");
    EXPECT_EQ(table.GetOrphansByObjKey().GetSingleRow()->epv_obj_key.GetValue(), 999);

    // An empty key list sends no statement and deletes nothing.
    table.DeleteByDefKeys({});
    table.DeleteByDefKeys({99, 2});
    table.DeleteByVariableName(300, L"load_priority");
    table.DeleteByObjKeyAndDefKey(1, 3);
    table.DeleteByObjKey(200);
    // Every other row must be gone by now: key 99 takes the orphan, the name delete takes object
    // 300, and object 200 goes by its key.
    EXPECT_EQ(db.repository.Query("SELECT epv_obj_key, epv_def_key FROM qv_ext_prop_value ORDER BY 1"), "100|1");
}

TEST_F(ExtendedPropertyRepositoryTest, ScopesKeepTheirNullPartsAndLinks)
{
    ExtPropScopeTable scopes(RepositoryStatement::Texts(), db.statement);
    ExtPropScope connection;
    connection.id = 1;
    connection.connectionType = L'O';
    ExtPropScope database;
    database.id = 2;
    database.dbType = 0;
    // Id 1 has only a connection type, and id 2 has only a database type of 0; every other part
    // stays empty.
    scopes.Insert({connection, database});
    // Insert first reads the stored scopes, and id 1 is already among them, so GetAll below still
    // finds only two rows.
    scopes.Insert({connection});

    std::vector<ExtPropScope> read = scopes.GetAll();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].connectionType, L'O');
    EXPECT_FALSE(read[0].objectType);
    EXPECT_FALSE(read[0].dbType);
    // A database type of 0 reads back as 0, not as an empty part.
    EXPECT_EQ(read[1].dbType, 0);
    // Written back under a new id, the empty parts stay NULL.
    read[0].id = 3;
    scopes.Insert(read);
    // COALESCE marks NULL parts with - or -9, so row 2's 0 stays distinct from NULL. Id 2 is not
    // written again, while the new id 3 gets its own row.
    EXPECT_EQ(db.repository.Query("SELECT eps_id, COALESCE(eps_con_type, '-'), COALESCE(eps_obj_type, -9), "
                                  "COALESCE(eps_db_type, -9) FROM qv_ext_prop_scope ORDER BY 1"),
              "1|O|-9|-9\n2|-|-9|0\n3|O|-9|-9");

    ExtPropDefScopeTable links(RepositoryStatement::Texts(), db.statement);
    links.InsertMany(1, {1, 2});
    EXPECT_TRUE(links.ExistsByDefKeyAndScopeId(1, 2));
    EXPECT_FALSE(links.ExistsByDefKeyAndScopeId(1, 3));
    EXPECT_FALSE(links.GetByDefKey(1).IsEmpty());
    // Each delete reports whether it removed a row, so the second call finds the link already
    // gone.
    EXPECT_TRUE(links.DeleteByDefKeyAndScopeId(1, 2));
    EXPECT_FALSE(links.DeleteByDefKeyAndScopeId(1, 2));
    // Only the link to scope 1 is left for this call to remove.
    EXPECT_TRUE(links.DeleteByDefKey(1));
    EXPECT_FALSE(links.DeleteByDefKey(1));
}

TEST_F(ExtendedPropertyRepositoryTest, DefaultTemplatesOfConnections)
{
    // Two templates are added: 500, whose name holds an apostrophe, and 501, named b.
    db.repository.Execute("INSERT INTO qv_tem_header (th_obj_key, th_name) VALUES (500, 'O''Template'), (501, 'b')");
    DbcDefaultTemplateTable table(RepositoryContext(RepositoryStatement::Texts(), DatabaseTeradata), db.statement);
    // No template is named none, so the call throws this message, and the count below shows that
    // no row was written.
    EXPECT_EQ(ErrorOf([&] { table.InsertByTemplateName(1, 8, std::nullopt, L"none", L"u", std::nullopt); }),
              "No template is named [none]; no default template was inserted");
    EXPECT_EQ(db.repository.Query("SELECT COUNT(*) FROM qv_dbc_default_template"), "0");

    // The name matches template 500 despite its case. The values update and s are stored as U and
    // S, their first letter upper-cased.
    table.InsertByTemplateName(1, 8, L"s", L"o'template", L"update", std::nullopt);
    table.Insert(1, 8, L"t", 501, L"u", L"r");
    // Connection 404 does not exist, so this insert adds nothing; connection 2 does exist, so the
    // next call adds a row.
    table.InsertIfConnectionExists(404, 8, std::nullopt, 501, L"u", std::nullopt);
    table.InsertIfConnectionExists(2, 6, std::nullopt, 501, L"d", std::nullopt);
    EXPECT_EQ(db.repository.Query("SELECT ddt_connect_key, ddt_table_type_key, ddt_template_key, ddt_operation_type, "
                                  "COALESCE(ddt_table_subtype, '-'), COALESCE(ddt_routine_type, '-') FROM "
                                  "qv_dbc_default_template ORDER BY 1, 5"),
              "1|8|500|U|S|-\n1|8|501|U|T|R\n2|6|501|D|-|-");

    // Subtype S and operation U pick only the first row, and the joins supply the template and
    // connection names.
    std::optional<DbcDefaultTemplateTableRow> row = table.GetByFullKey(1, 8, L"S", L"U", std::nullopt).GetSingleRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(Rdbms::WideColumnToWString(row->th_name), L"O'Template");
    EXPECT_EQ(Rdbms::WideColumnToWString(row->dc_name), L"DataWarehouse");
    EXPECT_FALSE(table.GetByConnectKeyAndSubtype(1, L"T").IsEmpty());
    EXPECT_FALSE(table.GetByTemplateKey(500).IsEmpty());

    // Copies the two rows of connection 1 into the version table under version 4.
    table.CopyToVersion(4, 1);
    EXPECT_EQ(db.repository.Query("SELECT COUNT(*) FROM qv_dbc_default_template_v WHERE ddt_version_no = 4"), "2");
    // Without a subtype the full key covers every subtype of the connection and table type.
    table.UpdateTemplateKey(1, 8, std::nullopt, 500, L"u", std::nullopt);
    EXPECT_EQ(db.repository.Query("SELECT DISTINCT ddt_template_key FROM qv_dbc_default_template WHERE "
                                  "ddt_connect_key = 1"),
              "500");

    // Removing template 501 and connection 1 turns rows on both sides into orphans.
    db.repository.Execute("DELETE FROM qv_tem_header WHERE th_obj_key = 501; DELETE FROM qv_dbc_connect WHERE "
                          "dc_obj_key = 1");
    // Only connection 2's row still points at template 501, because the update moved both rows of
    // connection 1 to template 500.
    EXPECT_EQ(table.GetOrphansByTemplate().GetSingleRow()->ddt_connect_key.GetValue(), 2);
    int orphans = 0;
    // Both rows of connection 1 come back here; connection 2 still exists, so its row does not.
    for (DbcDefaultTemplateTableRow& orphan : table.GetOrphansByConnection())
    {
        EXPECT_EQ(orphan.ddt_connect_key.GetValue(), 1);
        ++orphans;
    }
    EXPECT_EQ(orphans, 2);

    // The lower-case s and u still match the S and U row, which is removed, and
    // DeleteByTemplateKey then removes connection 2's row.
    table.DeleteByFullKey(1, 8, L"s", L"u", std::nullopt);
    table.DeleteByTemplateKey(501);
    EXPECT_EQ(db.repository.Query("SELECT ddt_connect_key, ddt_table_subtype FROM qv_dbc_default_template"), "1|T");
    table.DeleteByConnectKey(1);
    EXPECT_EQ(db.repository.Query("SELECT COUNT(*) FROM qv_dbc_default_template"), "0");
}
