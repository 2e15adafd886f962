/*
 * Runs the repository table classes against a live repository and checks what they store and read
 * back. Direct SQL through db.repository both seeds rows and inspects the results. Each test
 * builds one table class on the shared statement texts and the fixture's statement, then mixes
 * writes, case-insensitive lookups and deletes. Later assertions in a test therefore depend on the
 * earlier calls in that same test. Query returns NULL columns as empty fields between the '|'
 * separators and joins rows with newlines.
 */
#include "../connections/RepositoryStatement.h"
#include "DaoLib/objects/LoadTabTable.h"
#include "DaoLib/objects/MetaAdminTable.h"
#include "DaoLib/objects/MetaDbFunctionsTableTeradata.h"
#include "DaoLib/objects/MetaNamesTable.h"
#include "DaoLib/objects/MetaTable.h"
#include "DaoLib/objects/MetaTablesTable.h"
#include "DaoLib/objects/ObjProMapTable.h"
#include "DaoLib/objects/ObjTypeTable.h"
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
// Converts a wide text column to std::wstring so assertions can compare it with literals.
std::wstring Text(const Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column)
{
    return Rdbms::WideColumnToWString(column);
}

class RepositoryTablesTest : public testing::Test
{
protected:
    // Sets the process locale once, before any test in the suite runs.
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    // gtest builds a new fixture for each test, so each test constructs its own
    // RepositoryStatement.
    RepositoryStatement db{"RepositoryTablesTest"};
};
} // namespace

TEST_F(RepositoryTablesTest, ObjectTypesWithOptionalColumns)
{
    ObjTypeTable table(RepositoryStatement::Texts(), db.statement);
    IObjTypeTable::OptionalColumns values;
    values.objectClass = L"t";
    values.position = 3;
    values.flags = L"A'B";
    values.storageOptions = L"s";
    table.Insert(40, values);
    // Key 41 starts with every optional column NULL until the update below.
    table.Insert(41, {});
    IObjTypeTable::OptionalColumns described;
    described.description = L"Forty'one";
    described.position = 1;
    described.objectClass = L"T";
    // Sets three columns of row 41. The next call, with no columns, issues no statement, so the
    // row keeps these values.
    table.UpdateByTypeKey(41, described);
    table.UpdateByTypeKey(41, {});
    // Row 40's NULL description and row 41's NULL flags and storage options show as empty fields.
    EXPECT_EQ(db.repository.Query("SELECT ot_type_key, ot_description, ot_class, ot_position, ot_flags, "
                                  "ot_storage_otions FROM qv_obj_type WHERE ot_type_key >= 40 ORDER BY 1"),
              "40||t|3|A'B|s\n41|Forty'one|T|1||");

    std::vector<std::int32_t> keys;
    // Class 'T' also matches row 40's 't' because the comparison ignores case. Ordering by
    // position (1 for 41, 3 for 40) puts 41 first.
    for (ObjTypeTableRow& row : table.GetByClass(L'T'))
        keys.push_back(static_cast<std::int32_t>(row.ot_type_key.GetValue()));
    EXPECT_EQ(keys, (std::vector<std::int32_t>{41, 40}));
    keys.clear();
    // The range 40 to 40 includes 40 at both ends. Row 41 has a positive position but lies outside
    // the range.
    for (ObjTypeTableRow& row : table.GetPositionedInKeyRange(std::pair{40, 40}))
        keys.push_back(static_cast<std::int32_t>(row.ot_type_key.GetValue()));
    EXPECT_EQ(keys, std::vector<std::int32_t>{40});
    // The description lookup ignores case, so the upper-case text finds Forty'one.
    EXPECT_EQ(Text(table.GetByDescription(L"FORTY'ONE").GetSingleRow()->ot_class), L"T");
    EXPECT_FALSE(table.GetByTypeKeyAndClass(40, L'T').IsEmpty());
    // The class must match as well as the key.
    EXPECT_TRUE(table.GetByTypeKeyAndClass(40, L'x').IsEmpty());
    EXPECT_FALSE(table.GetByTypeKey(41).IsEmpty());
}

TEST_F(RepositoryTablesTest, ProjectMapOfObjectsJobsAndParameters)
{
    // Adds two projects and an object with a NULL name, which needs the NOT NULL constraint
    // dropped first.
    db.repository.Execute("INSERT INTO qv_obj_project (op_project_key, op_description) VALUES (4, 'Sales'), (5, 'HR');"
                          "ALTER TABLE qv_obj_object ALTER COLUMN oo_name DROP NOT NULL;"
                          "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (500, NULL, 6)");
    ObjProMapTable table(RepositoryStatement::Texts(), db.statement);
    // Objects 200, 100 and 400 are not created in this test. Their names and types come from rows
    // already in the repository, and one of them is expected to be left out of the listing below.
    table.Insert(4, 200, std::nullopt, std::nullopt);
    table.Insert(4, 100, std::nullopt, L"O'P");
    table.Insert(4, 400, std::nullopt, std::nullopt);
    table.Insert(4, 500, std::nullopt, std::nullopt);
    // Project 5 gets a job and a parameter name that differs from project 4's only in case.
    table.Insert(5, std::nullopt, 9, std::nullopt);
    table.Insert(5, std::nullopt, std::nullopt, L"o'p");

    // The project description matches regardless of case. Results sort by oo_name, with the NULL
    // name last.
    const std::vector<ObjectSummary> objects = table.GetObjectsOfProject(L"sales");
    ASSERT_EQ(objects.size(), 3u) << "the script (type 3) is not listed";
    EXPECT_EQ(objects[0].name, L"dim_customer");
    EXPECT_EQ(objects[1].objKey, 100);
    EXPECT_EQ(objects[1].typeKey, 8);
    EXPECT_EQ(objects[2].name, L"") << "a NULL name, sorted last";
    EXPECT_TRUE(table.GetObjectsOfProject(L"none").empty());

    EXPECT_EQ(table.CountByProjectAndObjKey(4, 200), 1);
    EXPECT_EQ(table.CountByProjectAndObjKey(5, 200), 0);
    EXPECT_FALSE(table.GetByProjectAndJobKey(5, 9).IsEmpty());
    EXPECT_FALSE(table.GetByObjKey(100).IsEmpty());
    EXPECT_FALSE(table.GetByProjectAndObjKey(4, 100).IsEmpty());
    // Finds only project 4's row. The name comparison ignores case, and the project key excludes
    // project 5's o'p.
    EXPECT_TRUE(table.GetByProjectAndParameterName(4, L"O'p").GetSingleRow());

    // Ignores case, so both O'P and o'p go, taking object 100's row and project 5's parameter row.
    table.DeleteByParameterName(L"O'P");
    EXPECT_EQ(db.repository.Query("SELECT COUNT(*) FROM qv_obj_pro_map WHERE opm_parameter_name IS NOT NULL"), "0");
    table.DeleteByJobKey(9);
    table.DeleteByObjKey(400);
    // After deleting job 9, object 400 and project 4's mapping of 200, only object 500 remains.
    table.DeleteByProjectAndObjKey(4, 200);
    EXPECT_EQ(db.repository.Query("SELECT opm_obj_key FROM qv_obj_pro_map ORDER BY 1"), "500");
}

TEST_F(RepositoryTablesTest, HeaderRowOptionsAndVersionFlags)
{
    MetaTable table(RepositoryStatement::Texts(), db.statement);
    // With no header row, both reads return empty optionals rather than throwing.
    EXPECT_FALSE(table.GetCoOptions());
    EXPECT_FALSE(table.GetVersionFlags());

    table.Insert(L"Repo's", L"R", L"Red", L"T", L"Db", L"dss", L"A", L"par", L"Y", L"y", L"N", L"n", L"", L"N", L"Y",
                 L"N", L"Y", L"N", 4, L"keep;~COY-N-26CO;~CON-Y-5CO;tail", L"Y");
    // Parsed from the first ~CO block only: Y and N give the two flags, and 26 reads back as
    // quotient 2 and remainder 2.
    const std::optional<CoOptions> options = table.GetCoOptions();
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->firstFlag);
    EXPECT_FALSE(options->secondFlag);
    EXPECT_EQ(options->quotient, 2);
    EXPECT_EQ(options->remainder, 2);
    const std::optional<VersionFlags> flags = table.GetVersionFlags();
    ASSERT_TRUE(flags);
    EXPECT_TRUE(flags->tableCreate) << "y counts";
    EXPECT_TRUE(flags->tableDelete);
    EXPECT_FALSE(flags->scriptSave) << "n does not";
    EXPECT_FALSE(flags->procDelete);
    EXPECT_TRUE(flags->connectDelete);
    EXPECT_TRUE(flags->templateDelete);

    // Only the first options block changes; the other settings of the flags text survive.
    table.UpdateFlags({true, true, 1, 14});
    EXPECT_EQ(db.repository.Query("SELECT meta_flags FROM qv_meta"), "keep;~COY-Y-26CO;~CON-Y-5CO;tail");
    db.repository.Execute("UPDATE qv_meta SET meta_flags = 'other;'");
    // The text now has no ~CO block, so UpdateFlags appends one and keeps the rest.
    table.UpdateFlags({false, true, 0, 5});
    EXPECT_EQ(db.repository.Query("SELECT meta_flags FROM qv_meta"), "other;~CON-Y-5CO;");
    db.repository.Execute("UPDATE qv_meta SET meta_flags = NULL");
    // A NULL flags text is replaced by the block alone.
    table.UpdateFlags({false, false, 0, 0});
    EXPECT_EQ(db.repository.Query("SELECT meta_flags FROM qv_meta"), "~CON-N-0CO;");
    // A negative quotient is rejected with std::out_of_range.
    EXPECT_THROW(table.UpdateFlags({false, false, -1, 0}), std::out_of_range);

    // A number too large for an int makes the parse throw the std::stoi message instead of
    // returning empty.
    db.repository.Execute("UPDATE qv_meta SET meta_flags = '~COY-N-99999999999CO;'");
    EXPECT_EQ(ErrorOf([&] { table.GetCoOptions(); }), "stoi argument out of range");
    db.repository.Execute("UPDATE qv_meta SET meta_flags = '~COy-N-5CO;'");
    // A lower-case y in the block does not parse, so no options are returned, unlike the version
    // flags, which accept y.
    EXPECT_FALSE(table.GetCoOptions());

    table.UpdateVersionFlags({true, false, true, false, true, false, true, false, true, false, true});
    table.UpdateSatelliteInd(false);
    // The type code is stored upper-cased, and a nullopt schema leaves meta_dss_schema as it was.
    // After the previous call, the satellite indicator reads back empty.
    table.UpdateNameTypeCodeAndDssSchema(L"New'", L'x', std::nullopt);
    EXPECT_EQ(db.repository.Query("SELECT meta_name, meta_type_code, meta_dss_schema, meta_satellite_ind, "
                                  "meta_version_table_create, meta_version_table_delete, meta_version_index_delete "
                                  "FROM qv_meta"),
              "New'|X|dss||Y|N|Y");

    // A second header row makes the single-row reads fail with the validation message.
    db.repository.Execute("INSERT INTO qv_meta (meta_name) VALUES ('second')");
    EXPECT_EQ(ErrorOf([&] { table.GetVersionFlags(); }),
              "The metadata contains more rows than we expected to find. Try validating the metadata.\n(RowSet had "
              "more than one row)");
}

TEST_F(RepositoryTablesTest, AdministrationRows)
{
    MetaAdminTable table(RepositoryStatement::Texts(), db.statement);
    MetaAdminValues values;
    // texts, indicators and values are zero-based arrays mapped to columns numbered from 1, so
    // texts[11] lands in ma_text_12.
    values.texts[0] = L"O'Brien";
    values.texts[11] = L"last";
    values.indicators[0] = L"Y";
    values.values[0] = -1;
    values.values[11] = 12;
    table.Insert(L"A", values);
    table.UpdateByType(L"z", values);
    // The type lookup ignores case. indicators[1] was never set, so ma_ind_2 reads back empty.
    std::optional<MetaAdminTableRow> row = table.GetByType(L"a").GetSingleRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->ma_text_1), L"O'Brien");
    EXPECT_EQ(Text(row->ma_text_12), L"last");
    EXPECT_EQ(Text(row->ma_ind_2), L"");
    EXPECT_EQ(row->ma_val_12.GetValue(), 12);

    values.texts[0] = L"changed";
    table.UpdateByType(L"a", values);
    EXPECT_EQ(Text(table.GetByType(L"A").GetSingleRow()->ma_text_1), L"changed");
    // Delete also matches the type regardless of case.
    table.DeleteByType(L"a");
    EXPECT_TRUE(table.GetByType(L"A").IsEmpty());
}

TEST_F(RepositoryTablesTest, NamesAndTables)
{
    MetaNamesTable names(RepositoryStatement::Texts(), db.statement);
    EXPECT_TRUE(names.GetAll().IsEmpty());
    names.Insert(L"Load'", L"Y", L"load_", L"", L"Load tables");
    names.Insert(L"Dim", L"N", L"dim_", L"", L"Dimensions");
    // Returns false when no row has that name.
    EXPECT_FALSE(names.UpdateByName(L"none", L"x", L"N", L"", L""));
    // The name matches regardless of case. The call sets the default, prefix and postfix of Load'
    // and keeps its object.
    EXPECT_TRUE(names.UpdateByName(L"LOAD TABLES", L"Load'", L"N", L"ld_", L"_t"));
    EXPECT_TRUE(names.UpdateNameByObject(L"load'", L"Loads"));
    EXPECT_TRUE(names.UpdateByObject(L"DIM", L"Dims", L"d_", L"_d"));
    EXPECT_EQ(db.repository.Query("SELECT mn_object, mn_default, mn_prefix, mn_postfix, mn_name FROM qv_meta_names "
                                  "ORDER BY 1"),
              "Dim|N|d_|_d|Dims\nLoad'|N|ld_|_t|Loads");
    EXPECT_EQ(Text(names.GetByObject(L"LOAD'").GetSingleRow()->mn_name), L"Loads");
    EXPECT_EQ(Text(names.GetByName(L"dims").GetSingleRow()->mn_object), L"Dim");
    // Returns true when a row was removed, and false on the repeat, when none is left.
    EXPECT_TRUE(names.DeleteByName(L"DIMS"));
    EXPECT_FALSE(names.DeleteByName(L"DIMS"));

    db.repository.Execute("INSERT INTO qv_meta_tables VALUES ('O''T', 's', 't', 3)");
    MetaTablesTable tables(RepositoryStatement::Texts(), db.statement);
    // The name lookup ignores case, so o't finds the row seeded as O'T.
    const std::optional<MetaTablesTableRow> row = tables.GetByName(L"o't").GetSingleRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->mt_version.GetValue(), 3);
}

TEST_F(RepositoryTablesTest, LoadTableLookUps)
{
    LoadTabTable table(RepositoryStatement::Texts(), db.statement);
    // Table names match regardless of case.
    const std::optional<LoadTabTableRow> row = table.GetByTableName(L"LOAD_CUSTOMER").GetSingleRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->lt_obj_key.GetValue(), 100);
    EXPECT_TRUE(table.GetByObjKey(404).IsEmpty());
    // A missing key gives a row set that is both empty and already at its end.
    EXPECT_TRUE(table.GetByObjKey(404).IsEnd());

    const std::string type = db.repository.Query("SELECT lt_type FROM qv_load_tab WHERE lt_obj_key = 100");
    // True only when exactly one row has this table name and type; the copy inserted next makes it
    // false.
    EXPECT_TRUE(table.IsSingleByTableNameAndType(L"load_customer", Platform::Utf8ToWide(type)));
    EXPECT_FALSE(table.IsSingleByTableNameAndType(L"load_customer", L"?"));
    db.repository.Execute("INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_type, lt_connect_key) "
                          "SELECT 101, lt_table_name, lt_type, lt_connect_key FROM qv_load_tab WHERE lt_obj_key = 100");
    EXPECT_FALSE(table.IsSingleByTableNameAndType(L"load_customer", Platform::Utf8ToWide(type))) << "two";

    // The connection of that name among connections only, read in the repository's own schema: a table of
    // the same name that the session finds first must not answer.
    const std::string source = db.repository.Query("SELECT lt_connect_key FROM qv_load_tab WHERE lt_obj_key = 100");
    const std::string name = db.repository.Query("SELECT oo_name FROM qv_obj_object WHERE oo_obj_key = " + source);
    // An empty table of the same name in public, put first on the search path, would give 0 if the
    // query did not name its own schema. Rows 100 and 101 share the connection, so 2 is expected.
    db.repository.Execute("CREATE TABLE public.qv_obj_object AS SELECT * FROM qv_obj_object WHERE false");
    db.statement->Execute(L"SET search_path TO public");
    EXPECT_EQ(table.CountByConnectionName(Platform::Utf8ToWide(name)), 2);
    EXPECT_EQ(table.CountByConnectionName(L"load_customer"), 0) << "not a connection";
    EXPECT_EQ(table.CountByConnectionName(L"O'Nothing"), 0);

    table.UpdateViewAndFromTable(100, L"v'w", L"f'm");
    EXPECT_EQ(db.repository.Query("SELECT lt_view_table, lt_from_table FROM qv_load_tab WHERE lt_obj_key = 100"),
              "v'w|f'm");
}

TEST_F(RepositoryTablesTest, DatabaseFunctionSets)
{
    MetaDbFunctionsTableTeradata table(RepositoryStatement::Texts(), db.statement);
    MetaDbFunction trim;
    trim.name = L"TRIM";
    trim.setName = L"Std'Set";
    trim.dbName = L"pg";
    trim.group = L"Text";
    trim.groupOrder = 2;
    // The fraction is in nanoseconds. The stored value keeps milliseconds, so 123456789 reads back
    // as .123.
    trim.updated = {2021, 3, 4, 5, 6, 7, 123456789};
    MetaDbFunction upper = trim;
    upper.name = L"UPPER";
    upper.groupOrder = 1;
    // Insert returns the new function key, a different one for each row.
    const std::int32_t trimKey = table.Insert(trim);
    const std::int32_t upperKey = table.Insert(upper);
    EXPECT_NE(trimKey, upperKey);
    EXPECT_EQ(db.repository.Query("SELECT mdf_updated FROM qv_meta_db_functions WHERE mdf_func_key = "
                                  + std::to_string(trimKey)),
              "2021-03-04 05:06:07.123");

    std::vector<std::wstring> names;
    // The set name matches regardless of case. UPPER has the lower group order and is expected
    // first.
    for (MetaDbFunctionsTableRow& row : table.GetBySetName(L"STD'SET"))
        names.push_back(Text(row.mdf_name));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"UPPER", L"TRIM"}));
    // Every part of the lookup is compared without regard to case.
    EXPECT_EQ(table.GetByDbSetGroupAndName(L"trim", L"TEXT", L"std'set", L"PG").GetSingleRow()->mdf_func_key.GetValue(),
              trimKey);
    // Both functions share one set and one database name, so each list has a single row.
    EXPECT_EQ(Text(table.GetSetNames().GetSingleRow()->mdf_set_name), L"Std'Set");
    EXPECT_EQ(Text(table.GetDatabaseNames().GetSingleRow()->mdf_db_name), L"pg");

    trim.updated.fraction = 0;
    trim.updated.year = 2022;
    EXPECT_TRUE(table.UpdateByFuncKey(trimKey, trim));
    // Returns false when no function has that key.
    EXPECT_FALSE(table.UpdateByFuncKey(404, trim));
    const TIMESTAMP_STRUCT stored = table.GetByFuncKey(trimKey).GetSingleRow()->mdf_updated.GetValue();
    EXPECT_EQ(stored.year, 2022);
    // The old name matches regardless of case. The second call finds no such set and returns
    // false, as does the repeated delete.
    EXPECT_TRUE(table.RenameSet(L"std'set", L"Other"));
    EXPECT_FALSE(table.RenameSet(L"std'set", L"Other"));
    EXPECT_TRUE(table.DeleteBySetName(L"OTHER"));
    EXPECT_FALSE(table.DeleteBySetName(L"OTHER"));
}
