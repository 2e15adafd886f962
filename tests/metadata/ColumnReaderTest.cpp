/*
 * Tests the column and relationship reads of the metadata reader against a repository fixture
 * named "columns", which holds demo objects such as load_customer (100) and dim_customer (200).
 * Each column test builds a list for an object key and type with the helpers below, calls
 * GetColumnInfo and checks the entries, which start at index 1. Some tests first insert their own
 * rows into qv_dim_col or qv_table_joins through the fixture's repository and then read them back.
 * The checks cover trimming, derived case texts, source expressions and join states, the list's
 * capacity, rejected and failing reads, and the order of relationship join parts.
 */
#include "RepositorySuite.h"
#include "metadata/ColumnQueries.h"
#include "metadata/records/structZmxColumnList.h"
#include "metadata/records/structZmxObject.h"
#include "metadata/structZmxRelationship.h"

#include <vector>

namespace
{
// The name is a constexpr array at namespace scope so that it can serve as the fixture template's
// argument.
constexpr char ColumnRepositoryName[] = "columns";
using ColumnReaderTest = RepositorySuite<ColumnRepositoryName>;

// Sets only key, type and name; a test that needs the parent fields sets them on the returned
// object.
structZmxObject Object(int key, int type, const char* name)
{
    structZmxObject object;
    object.objKey = key;
    object.objType = type;
    object.name = name;
    return object;
}

// In every call here the list's key and type match the object passed with it; the database type is
// 4 except where the character set is checked.
std::unique_ptr<structZmxColumnList> List(int key, int type, int databaseType)
{
    auto list = CreateColumnList();
    list->objKey = key;
    list->objType = type;
    list->databaseType = databaseType;
    return list;
}

// Inserts dimension columns 1 to count of the object, named c1, c2, ...
std::string DimensionColumns(int key, int count)
{
    // generate_series yields n from 1 to count, so object 1010 with count 2048 gets columns c1 to
    // c2048, each with its order equal to its key.
    return "INSERT INTO qv_dim_col (dc_obj_key, dc_col_key, dc_col_name, dc_order) SELECT " + std::to_string(key)
           + ", n, 'c' || n, n FROM generate_series(1, " + std::to_string(count) + ") n";
}
} // namespace

TEST_F(ColumnReaderTest, DemoLoadTableColumns)
{
    // The engine and the export-script writer ask through the interface.
    Quorvelant::ISpineDiagramDataAccess& access = *reader;
    auto list = List(100, 8, 4);
    ASSERT_TRUE(access.GetColumnInfo(Object(100, 8, "load_customer"), list.get(), false)) << reader->errorText;
    EXPECT_TRUE(list->valid);
    ASSERT_EQ(list->count, 3);
    // For a load table the definitions and the sources come from the same object, so the same type
    // and key are passed for both pairs.
    EXPECT_EQ(reader->lastStatement, BuildColumnInfoQuery(8, 100, 8, 100));

    const struct
    {
        int key;
        const char* name;
        const char* dataType;
        const char* nullsFlag;
        const char* displayName;
        const char* sourceExpression;
    } expected[] = {
        {1, "customer_id", "integer", "N", "Customer", "customer.customer_id"},
        {2, "name", "varchar(64)", "Y", "Name", "customer.name"},
        {3, "city", "varchar(64)", "Y", "City", "customer.city"},
    };
    // The list holds the columns at indices 1 to count in order, while expected is indexed from 0.
    for (int i = 0; i < 3; ++i)
    {
        const structZmxColumn& column = list->columns[i + 1];
        EXPECT_EQ(column.colKey, expected[i].key);
        EXPECT_EQ(column.name, expected[i].name);
        EXPECT_EQ(column.dataType, expected[i].dataType);
        EXPECT_EQ(column.nullsFlag, expected[i].nullsFlag);
        EXPECT_EQ(column.displayName, expected[i].displayName);
        EXPECT_EQ(column.sourceExpression, expected[i].sourceExpression);
        EXPECT_EQ(column.joinState, 0);
        EXPECT_EQ(column.keyType, ""); // load-table columns have none
    }
    EXPECT_EQ(list->columns[0].name, "") << "entry 0 is never written";
}

// The column definitions come from the mapping's parent, the sources from the mapping's own rows.
TEST_F(ColumnReaderTest, SourceMappingColumns)
{
    // The mapping (type 69) names dimension 200 of type 6 as its parent, and the column
    // definitions are read from that parent.
    structZmxObject mapping = Object(7, 69, "dim_customer_src");
    mapping.parentObjKey = 200;
    mapping.parentObjType = 6;
    mapping.parentName = "dim_customer";
    auto list = List(7, 69, 4);
    ASSERT_TRUE(reader->GetColumnInfo(mapping, list.get(), false)) << reader->errorText;
    ASSERT_EQ(list->count, 3);

    // The artificial key column has no source table, so its source expression stays empty.
    const struct
    {
        const char* name;
        const char* sourceTable;
        int joinState;
        bool artificialKey;
        const char* sourceExpression;
    } expected[] = {
        {"dim_customer_key", "", 0, true, ""},
        {"customer_id", "load_customer", 1, false, "load_customer.customer_id"},
        {"name", "load_customer", 0, false, "load_customer.name"},
    };
    for (int i = 0; i < 3; ++i)
    {
        const structZmxColumn& column = list->columns[i + 1];
        EXPECT_EQ(column.name, expected[i].name);
        EXPECT_EQ(column.sourceTable, expected[i].sourceTable);
        EXPECT_EQ(column.joinState, expected[i].joinState) << column.name;
        EXPECT_EQ(column.artificialKey, expected[i].artificialKey) << column.name;
        EXPECT_EQ(column.sourceExpression, expected[i].sourceExpression);
    }
}

TEST_F(ColumnReaderTest, TreatmentsAndDerivedFields)
{
    // Row 1 has padded name, type, compress value and zero key value; row 2 has a compress value
    // without the flag; rows 4 to 7 cover the join flags; row 8 carries the options text.
    repository->Execute(
        "INSERT INTO qv_dim_col (dc_obj_key, dc_col_key, dc_col_name, dc_data_type, dc_case_flag, dc_compress_flag, "
        "  dc_compress_value, dc_src_table, dc_src_column, dc_transform_code, dc_attributes, dc_join_flag, "
        "  dc_pre_join_source, dc_additive_flag, dc_eul_flag, dc_zero_key_value, dc_doc_16, dc_order) VALUES "
        "  (1000, 1, '  padded ', ' int ', 'c', 'Y', ' 0 ', 's', 'a', E'a + b -- first\\n+ c --trailing', NULL, NULL,"
        "   NULL, 'Y', 'Y', ' -1 ', 'last doc', 1),"
        "  (1000, 2, 'c2', NULL, 'N', 'N', 'x', 'src', 'c2', '  -- only a remark', NULL, NULL, NULL, NULL, NULL, NULL,"
        "   NULL, 2),"
        "  (1000, 3, 'c3', NULL, 'Q', NULL, NULL, NULL, 'c3', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3),"
        "  (1000, 4, 'c4', NULL, 'U', NULL, NULL, 'src', 'c4', NULL, NULL, 'Y', 'dim_treat', NULL, NULL, NULL, NULL, 4),"
        "  (1000, 5, 'c5', NULL, 'B', NULL, NULL, 'src', 'c5', NULL, NULL, 'Y', 'other', NULL, NULL, NULL, NULL, 5),"
        "  (1000, 6, 'c6', NULL, NULL, NULL, NULL, 'mt', 'c6', NULL, 'MANUAL_JOIN;', 'Y', NULL, NULL, NULL, NULL,"
        "   NULL, 6),"
        "  (1000, 7, 'c7', NULL, NULL, NULL, NULL, 'mt', 'c7', NULL, NULL, 'N', NULL, NULL, NULL, NULL, NULL, 7),"
        "  (1000, 8, 'c8', NULL, NULL, NULL, NULL, 'src', 'c8', NULL,"
        "   'QvPartFlag~;QvClust~=3;QvClustSort~=2;QvSkew~=5;CSET=0007;LATIN  ;', NULL, NULL, NULL, NULL, NULL,"
        "   NULL, 8)");

    auto list = List(1000, 6, 4);
    ASSERT_TRUE(reader->GetColumnInfo(Object(1000, 6, "dim_treat"), list.get(), false)) << reader->errorText;
    ASSERT_EQ(list->count, 8);

    // Case flag C gives CASESPECIFIC, N gives NOT CASESPECIFIC, U and B the UPPERCASE forms, and Q
    // or NULL nothing. The source expression is the transform code with each -- remark cut to the
    // end of its line, else table.column, else the bare column when there is no table. Pre-join
    // source equal to the object's name gives join state 1, another name 3, MANUAL_JOIN 2; c7
    // takes 2 because it shares table mt with c6, while its initial state stays 0.
    const struct
    {
        const char* caseText;
        int joinState;
        int initialJoinState;
        const char* sourceExpression;
    } expected[] = {
        {"CASESPECIFIC", 0, 0, "a + b \n+ c"},
        {"NOT CASESPECIFIC", 0, 0, "src.c2"}, // a code that is only a remark
        {"", 0, 0, "c3"},
        {"UPPERCASE CASESPECIFIC", 1, 1, "src.c4"}, // pre-join source is the object itself
        {"UPPERCASE NOT CASESPECIFIC", 3, 3, "other.c5"},
        {"", 2, 2, "mt.c6"},
        {"", 2, 0, "mt.c7"}, // same source table as a manual join
        {"", 0, 0, "src.c8"},
    };
    for (int i = 0; i < 8; ++i)
    {
        const structZmxColumn& column = list->columns[i + 1];
        EXPECT_EQ(column.caseText, expected[i].caseText) << i + 1;
        EXPECT_EQ(column.joinState, expected[i].joinState) << i + 1;
        EXPECT_EQ(column.initialJoinState, expected[i].initialJoinState) << i + 1;
        EXPECT_EQ(column.sourceExpression, expected[i].sourceExpression) << i + 1;
    }

    const structZmxColumn& first = list->columns[1];
    EXPECT_EQ(first.name, "padded");
    EXPECT_EQ(first.dataType, "int");
    // Lower-case 'c' is stored as "C"; the transform code keeps its remarks, and only the source
    // expression drops them.
    EXPECT_EQ(first.caseFlag, "C");
    EXPECT_TRUE(first.compress);
    EXPECT_EQ(first.compressValue, "0");
    EXPECT_EQ(first.transformCode, "a + b -- first\n+ c --trailing");
    EXPECT_TRUE(first.additive);
    EXPECT_TRUE(first.eulFlag);
    EXPECT_EQ(first.zeroKeyValue, "-1");
    // dc_doc_16 lands in docs[15], so the docs array is zero-based.
    EXPECT_EQ(first.docs[15], "last doc");
    // Column 2 has compress flag N, so its value 'x' is dropped.
    EXPECT_FALSE(list->columns[2].compress);
    EXPECT_EQ(list->columns[2].compressValue, "");

    // QvPartFlag~ without a value sets the flag, the ~= entries give numbers, and CSET=0007 takes
    // the next seven characters, "LATIN  ", trimmed to "LATIN".
    const structZmxColumn& options = list->columns[8];
    EXPECT_TRUE(options.partitionFlag);
    EXPECT_EQ(options.clusterOrder, 3);
    EXPECT_EQ(options.clusterSortOrder, 2);
    EXPECT_EQ(options.skew, 5);
    EXPECT_EQ(options.characterSet, "LATIN");

    // The character set is read only for a Teradata target.
    list = List(1000, 6, 2);
    // Same object and rows; only the list's database type changes from 4 to 2.
    ASSERT_TRUE(reader->GetColumnInfo(Object(1000, 6, "dim_treat"), list.get(), false)) << reader->errorText;
    EXPECT_EQ(list->columns[8].characterSet, "");
}

TEST_F(ColumnReaderTest, FullListAndOneColumnTooMany)
{
    // Object 1010 gets exactly 2048 columns and 1011 one more; both inserts run as one statement.
    repository->Execute(DimensionColumns(1010, 2048) + ";" + DimensionColumns(1011, 2049));

    auto list = List(1010, 6, 4);
    ASSERT_TRUE(reader->GetColumnInfo(Object(1010, 6, "full"), list.get(), false)) << reader->errorText;
    // 2048 columns fill indices 1 to 2048, the last usable entry.
    EXPECT_EQ(list->count, 2048);
    EXPECT_EQ(list->columns[2048].name, "c2048");

    // One more would have to overwrite the last entry: the read fails and says why.
    list = List(1011, 6, 4);
    // On overflow the list is reset to invalid and empty rather than keeping the first 2048
    // columns.
    EXPECT_FALSE(reader->GetColumnInfo(Object(1011, 6, "too_wide"), list.get(), false));
    EXPECT_FALSE(list->valid);
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(reader->errorText,
              "The object too_wide (1011) has more than 2048 columns; a column list holds at most 2048.");

    // The slot was given back: the reader still answers.
    list = List(100, 8, 4);
    EXPECT_TRUE(reader->GetColumnInfo(Object(100, 8, "load_customer"), list.get(), false)) << reader->errorText;
}

TEST_F(ColumnReaderTest, EmptyInvalidAndFailing)
{
    // Object 4242 has no rows: an empty result is a success with a valid, empty list.
    auto list = List(4242, 6, 4);
    EXPECT_TRUE(reader->GetColumnInfo(Object(4242, 6, "no_columns"), list.get(), false)) << reader->errorText;
    EXPECT_TRUE(list->valid);
    EXPECT_EQ(list->count, 0);

    const struct
    {
        int key;
        int type;
    } invalid[] = {{0, 6}, {100, 0}, {100, 34}};
    for (const auto& c : invalid)
    {
        list = List(c.key, c.type, 4);
        // Setting valid and count beforehand shows that a rejected call resets both.
        list->valid = true;
        list->count = 5;
        EXPECT_FALSE(reader->GetColumnInfo(Object(c.key, c.type, "x"), list.get(), false));
        EXPECT_EQ(reader->errorText, "Invalid Key or Object Type passed to GetColumn Info");
        EXPECT_FALSE(list->valid);
        EXPECT_EQ(list->count, 0);
    }

    // Host scripts (type 3) have no column table: the statement keeps its placeholders and fails.
    list = List(100, 3, 4);
    EXPECT_FALSE(reader->GetColumnInfo(Object(100, 3, "script"), list.get(), false));
    EXPECT_EQ(reader->errorText, "Attempt to find meta columns has failed!\n");
    EXPECT_FALSE(list->valid);
}

TEST_F(ColumnReaderTest, Relationships)
{
    // The demo joins load_customer (100) to dim_customer (200); here dim_customer is also the parent of a
    // three-part join to object 1020.
    repository->Execute(
        "INSERT INTO qv_table_joins (tj_join_key, tj_part, tj_max_part, tj_join_type, tj_priority, "
        "  tj_parent_obj_type, tj_parent_obj_key, tj_child_obj_type, tj_child_obj_key, tj_parent_table, "
        "  tj_child_table, tj_parent_col_key, tj_child_col_key, tj_parent_column, tj_child_column) VALUES "
        "  (1003, 3, 3, 2, 1, 6, 200, 5, 1020, 'dim_customer', 'fact_sales', 3, 13, 'name', 'c_name'),"
        "  (1001, 1, 3, 2, 1, 6, 200, 5, 1020, 'dim_customer', 'fact_sales', 1, 11, 'dim_customer_key', 'c_key'),"
        "  (1002, 2, 3, 2, 1, 6, 200, 5, 1020, 'dim_customer', 'fact_sales', 2, 12, 'customer_id', 'c_id'),"
        "  (1004, 1, 1, 1, 0, 8, 100, 5, 1020, 'load_customer', 'fact_sales', 1, 14, 'customer_id', 'c_id2')");

    Quorvelant::ISpineDiagramDataAccess& access = *reader;
    // The vector starts with one stale element to show that the call replaces its contents.
    std::vector<structZmxRelationship> relationships(1);
    // Object 200 is the child in the demo join and the parent of the three-part join; row 1004
    // joins 100 to 1020, so it is not returned.
    ASSERT_TRUE(access.GetRelationships(200, relationships)) << reader->errorText;
    ASSERT_EQ(relationships.size(), 2u);

    // The relationship in which 200 is the child comes first.
    const structZmxRelationship& asChild = relationships[0];
    EXPECT_EQ(asChild.relationshipKey, 1);
    EXPECT_EQ(asChild.joinType, 1);
    // tj_priority 0 reads as false and 1 as true.
    EXPECT_FALSE(asChild.priority);
    EXPECT_EQ(asChild.parentObjectKey, 100);
    EXPECT_EQ(asChild.parentObjectType, 8);
    EXPECT_EQ(asChild.childObjectKey, 200);
    EXPECT_EQ(asChild.childTable, "dim_customer");
    ASSERT_EQ(asChild.joinColumns.size(), 1u);
    EXPECT_EQ(asChild.joinColumns[0].parentColumnKey, 1);
    EXPECT_EQ(asChild.joinColumns[0].childColumnKey, 2);

    const structZmxRelationship& asParent = relationships[1];
    // The three parts form one relationship keyed by part 1's join key, 1001, although part 3 was
    // inserted first; joinColumns follow part order.
    EXPECT_EQ(asParent.relationshipKey, 1001);
    EXPECT_EQ(asParent.joinType, 2);
    EXPECT_TRUE(asParent.priority);
    EXPECT_EQ(asParent.parentTable, "dim_customer");
    EXPECT_EQ(asParent.childObjectType, 5);
    EXPECT_EQ(asParent.childObjectKey, 1020);
    ASSERT_EQ(asParent.joinColumns.size(), 3u);
    const char* childColumns[] = {"c_key", "c_id", "c_name"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(asParent.joinColumns[i].joinKey, 1001 + i);
        EXPECT_EQ(asParent.joinColumns[i].childColumn, childColumns[i]);
    }

    // An object with no joins succeeds and leaves the vector empty, clearing the two entries read
    // before.
    EXPECT_TRUE(reader->GetRelationships(4242, relationships));
    EXPECT_TRUE(relationships.empty());
}
