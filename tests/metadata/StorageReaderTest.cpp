/*
 * Checks how the reader fills the storage properties of tables and views, and how it parses a
 * table's attribute text. The suite adds table rows keyed 1001 to 1006 plus attribute rows. Read
 * passes key, object type and database type to GetStorageProperties and keeps its result in read.
 * Results depend on both types: partitioning, a missing percent free and the buffer pool differ
 * per database, while views and scripts take other paths.
 */
#include "RepositorySuite.h"
#include "metadata/StorageQueries.h"
#include "metadata/records/structZmxStorageProperties.h"

namespace
{
constexpr char SuiteName[] = "storage";

// Storage settings of tables and views on the fixture repository.
class StorageReaderTest : public RepositorySuite<SuiteName>
{
protected:
    static void SetUpTestSuite()
    {
        // The rows cover sizes left NULL, and a dimension row with compress in its attributes.
        // Fact rows differ by partition marker and type indicator. Attribute texts are split
        // across two columns, so counted values cross the boundary.
        SetUpRepository(R"(
            INSERT INTO qv_dim_tab (dt_obj_key, dt_table_name, dt_initial_kb, dt_next_kb, dt_min_extents,
                                    dt_max_extents, dt_pct_increase, dt_pct_free, dt_post_fix, dt_multiset_ind,
                                    dt_fallback_ind, dt_data_block_size, dt_attributes, dt_indexspace, dt_type_ind)
            VALUES (1001, 'dim_stored', 64, NULL, 1, 9, NULL, NULL, 'IN TS1', 'Y', 'N', '32K',
                    'IsPartitioned;compress=TRUE;', 'IDXSPACE', 'D');
            INSERT INTO qv_fact_tab (ft_obj_key, ft_table_name, ft_attributes, ft_type_ind) VALUES
                (1002, 'fact_by_attribute', 'IsPartitioned;', 'F'),
                (1003, 'fact_by_type', NULL, 'P'),
                (1004, 'fact_excluded', 'IsPartitioned;', 'E');
            INSERT INTO qv_stage_tab (st_obj_key, st_table_name, st_attributes) VALUES
                (1005, 'stage_partitioned', 'IsPartitioned;');
            INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_pct_free, lt_indexspace) VALUES
                (1006, 'load_stored', 20, 'LOADIDX');
            INSERT INTO qv_table_attributes (ta_obj_key, ta_type, ta_text_1, ta_text_2) VALUES
                (1001, 'T', 'QvExternal~;QvExtLocn~=10;/data/', 'ext1;QvNonNative~;QvTPN1~=5;owner;QvTPV1~=3;bob;'),
                (1002, 'T', 'QvSkew~;QvSkewDir~;QvSkewVal~=3;a;b;QvTPN2~=1;x;QvTPV2~=1;y;QvTabularProcessingType~=2;',
                 NULL),
                (1003, 'X', 'QvExternal~;', NULL);
        )");
    }

    structZmxStorageProperties Read(int key, int objectType, int databaseType)
    {
        structZmxStorageProperties properties;
        properties.objKey = key;
        properties.objType = objectType;
        properties.databaseType = databaseType;
        read = reader->GetStorageProperties(properties, true);
        return properties;
    }

    bool read = false;
};
} // namespace

TEST_F(StorageReaderTest, Db2TableWithNullSizes)
{
    const structZmxStorageProperties p = Read(1001, 6, 3);
    ASSERT_TRUE(read) << reader->errorText;
    // The statement depends only on key and object type, not on the database type.
    EXPECT_EQ(reader->lastStatement, BuildStoragePropertiesQuery(1001, 6));
    EXPECT_TRUE(p.valid);
    EXPECT_EQ(p.initialKb, 64);
    // NULL sizes read as 0.
    EXPECT_EQ(p.nextKb, 0);
    EXPECT_EQ(p.minExtents, 1);
    EXPECT_EQ(p.maxExtents, 9);
    EXPECT_EQ(p.pctIncrease, 0);
    EXPECT_EQ(p.pctFree, -1); // DB2 keeps "not given" apart from 0
    EXPECT_EQ(p.postFix, "IN TS1");
    EXPECT_TRUE(p.multiset);
    EXPECT_FALSE(p.fallback);
    EXPECT_EQ(p.dataBlockSize, "32K");
    EXPECT_EQ(p.indexSpace, "IDXSPACE");
    // With no buffer pool in the row, DB2 gets (None).
    EXPECT_EQ(p.bufferPool, "(None)");
    // compress=TRUE in the attribute text gives 1.
    EXPECT_EQ(p.compressed, 1);
    EXPECT_EQ(p.partitioned, 0); // only fact tables are partitioned on DB2

    // The same row for an object on SQL Server: a missing percent free is 0.
    EXPECT_EQ(Read(1001, 6, 2).pctFree, 0);
}

TEST_F(StorageReaderTest, PartitionRule)
{
    struct Case
    {
        int key;
        int objectType;
        int databaseType;
        int partitioned;
    };
    // Each case changes one input of the rule: the IsPartitioned marker or type indicator, the
    // object type, or the database type.
    const Case cases[] = {
        {1002, 5, 3, 1}, // fact table marked partitioned, on DB2
        {1002, 5, 4, 0}, // Teradata does not partition
        {1003, 5, 5, 1}, // type indicator P
        {1004, 5, 2, 0}, // type indicator E
        {1005, 7, 3, 0}, // a stage table on DB2
        {1005, 7, 8, 1}, // any table on Hive
        {1002, 5, 0, 0}, // database type 0: the repository's (4)
    };
    for (const Case& c : cases)
    {
        const structZmxStorageProperties p = Read(c.key, c.objectType, c.databaseType);
        ASSERT_TRUE(read) << c.key << reader->errorText;
        EXPECT_EQ(p.partitioned, c.partitioned) << c.key << " on " << c.databaseType;
    }
}

TEST_F(StorageReaderTest, LoadTableAndMissingRow)
{
    const structZmxStorageProperties load = Read(1006, 8, 4);
    ASSERT_TRUE(read) << reader->errorText;
    EXPECT_EQ(load.pctFree, 20);
    EXPECT_EQ(load.indexSpace, "LOADIDX");

    // A key with no row still succeeds and marks the record valid, leaving default values.
    const structZmxStorageProperties missing = Read(999, 6, 3);
    ASSERT_TRUE(read) << reader->errorText;
    EXPECT_TRUE(missing.valid);
    EXPECT_EQ(missing.pctFree, 0);
    EXPECT_EQ(missing.indexSpace, "");
}

TEST_F(StorageReaderTest, ViewsHaveNoStorageRowAndScriptsNoStorage)
{
    structZmxStorageProperties view;
    view.objKey = 200;
    // Type 12 takes the view path, which reads no storage row; the stale index space shows the
    // fields are reset anyway.
    view.objType = 12;
    view.databaseType = 3;
    view.indexSpace = "stale";
    reader->lastStatement = "before";
    ASSERT_TRUE(reader->GetStorageProperties(view, true));
    EXPECT_TRUE(view.valid);
    EXPECT_EQ(view.indexSpace, "");
    EXPECT_EQ(view.bufferPool, "");
    // Only the table attributes were read, and the view has them.
    EXPECT_EQ(view.tableAttributes.clustered, 1);
    EXPECT_EQ(view.tableAttributes.bucketCount, 8);

    reader->errorText = "untouched";
    // Object type 3 has no storage, so the call fails without setting an error.
    Read(400, 3, 3);
    EXPECT_FALSE(read);
    EXPECT_EQ(reader->errorText, "untouched");
}

TEST_F(StorageReaderTest, FailedReadNamesWhatFailed)
{
    // The fixture has no aggregate tables.
    Read(1001, 9, 3);
    EXPECT_FALSE(read);
    EXPECT_EQ(reader->errorText, "Attempt to find table storage properties has failed!\n");
}

TEST_F(StorageReaderTest, TableAttributes)
{
    // Counted values run across the boundary of two texts; numbered properties stop at the first gap.
    structZmxTableAttributes external;
    reader->ReadTableStorageAttributes(1001, external);
    // Both texts are joined as stored. The 10 after QvExtLocn is a length in characters, so the
    // location /data/ext1 runs from the first text into the second.
    EXPECT_EQ(external.text, "QvExternal~;QvExtLocn~=10;/data/ext1;QvNonNative~;QvTPN1~=5;owner;QvTPV1~=3;bob;");
    EXPECT_EQ(external.external, 1);
    EXPECT_EQ(external.externalLocation, "/data/ext1");
    // QvNonNative present gives 0; in the next row, where it is absent, native is 1.
    EXPECT_EQ(external.native, 0);
    EXPECT_EQ(external.clustered, 0);
    // QvTPN1 and QvTPV1 pair a name with a value, each preceded by its length: 5 for owner, 3 for
    // bob.
    EXPECT_EQ(external.tableProperties, (std::map<CString, CString>{{"owner", "bob"}}));

    structZmxTableAttributes skewed;
    reader->ReadTableStorageAttributes(1002, skewed);
    EXPECT_EQ(skewed.skewed, 1);
    EXPECT_EQ(skewed.skewDirectories, 1);
    // The 3 counts the characters of a;b, separator included.
    EXPECT_EQ(skewed.skewValues, "a;b");
    EXPECT_EQ(skewed.native, 1);
    EXPECT_EQ(skewed.tabularProcessingType, 2);
    EXPECT_TRUE(skewed.tableProperties.empty()); // no name for n = 1

    // Only the 'T' row counts; without it nothing but the text changes.
    structZmxTableAttributes none;
    none.text = "old";
    none.bucketCount = 99;
    reader->ReadTableStorageAttributes(1003, none);
    EXPECT_EQ(none.text, "");
    EXPECT_EQ(none.bucketCount, 99);

    CString text = "old";
    int found = 7;
    // GetTableAttribute succeeds without a T row, clearing the text and setting found to 0.
    EXPECT_TRUE(reader->GetTableAttribute(1003, text, &found));
    EXPECT_EQ(found, 0);
    EXPECT_EQ(text, "");
}
