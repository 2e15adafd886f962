/*
 * Runs the Teradata index-header and index-column tables, plain and versioned, against the
 * KindFourRepository fixture's database, and reads rows back through Query as "|"-separated fields
 * with one row per line. Rows are seeded either through the table classes or with direct Execute
 * calls. Each insert, read, update and delete is then judged by its return value and by the rows
 * left behind. The cases focus on which rows an operation touches: case-insensitive matches on
 * name and key type, keys that updates do not write, and version numbers that keep rows of the
 * same index apart.
 */
#include "../KindFourRepository.h"
#include "DaoLib/indexes/IndexColTableTeradata.h"
#include "DaoLib/indexes/IndexColVTableTeradata.h"
#include "DaoLib/indexes/IndexHeaderTableTeradata.h"
#include "DaoLib/indexes/IndexHeaderVTableTeradata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
class IndexRepositoryTest : public KindFourRepository
{
protected:
    // Two indexes of object 12 and one of object 13 that shares a name with one of them.
    void AddHeaders() const
    {
        // The rows are chosen for the parameter search. Index 41's tablespace holds the token
        // $PTS_1$, and index 50's condition holds the look-alike $PTSX1$. Index 51's condition
        // holds the bare name next to the word "parameter".
        repository->Execute(
            "INSERT INTO qv_index_header (ih_obj_key, ih_index_key, ih_index_name, ih_index_type, ih_key_type, "
            "ih_tablespace, ih_where) VALUES "
            "(12, 40, 'cust_pk', 'P', 'P', NULL, NULL), (12, 41, 'cust_fk', 'B', 'F', 'ts_$PTS_1$', NULL), "
            "(13, 50, 'cust_pk', 'P', 'P', NULL, 'x > $PTSX1$'), (13, 51, 'ord_ix', 'B', 'F', NULL, "
            "'TS_1 is the parameter')");
    }

    // Fills only the columns these tests read back. The description carries both quote kinds, and
    // ih_where already holds doubled quotes, which the read-back shows stored exactly as given.
    // Fields left unset read back as 0 for ih_column_count and empty for ih_index_options after a
    // full update.
    static IndexHeaderValues Values(std::int32_t objKey, std::int32_t indexKey, const std::wstring& name)
    {
        IndexHeaderValues v;
        v.ih_obj_key = objKey;
        v.ih_index_key = indexKey;
        v.ih_index_name = name;
        v.ih_table = L"dim_cust";
        v.ih_description = L"It's \"quoted\"";
        v.ih_index_type = L"B";
        v.ih_key_type = L"F";
        v.ih_created = TIMESTAMP_STRUCT{2024, 3, 5, 7, 8, 9, 123456789};
        v.ih_where = L"name = 'O''Brien'";
        return v;
    }

    // Collects ih_index_key from each row in the order the RowSet yields them. It serves both the
    // header and the version header row types.
    template <typename Row>
    static std::vector<std::int32_t> Keys(RowSet<Row> rows)
    {
        std::vector<std::int32_t> keys;
        for (Row& row : rows)
            keys.push_back(row.ih_index_key.GetValue());
        return keys;
    }
};
} // namespace

TEST_F(IndexRepositoryTest, HeaderInsertsAndReads)
{
    IndexHeaderTableTeradata table(Texts(), statement);
    EXPECT_TRUE(table.InsertTableIndex(20, 60, L"O'Brien_ix", L"dim_cust"));
    EXPECT_TRUE(table.InsertPrimaryIndex(20, 61, L"dim_cust_pk", L"dim_cust"));
    EXPECT_TRUE(table.InsertMinimal(20, 62, L"minimal", L"dim_cust"));
    EXPECT_TRUE(table.Insert(Values(20, 63, L"full")));
    // An empty key-type column next to a 'null' one shows that InsertTableIndex stores an empty
    // key type while InsertMinimal leaves it NULL. The last two columns are boolean checks,
    // printed as t.
    EXPECT_EQ(Query("SELECT ih_index_key, ih_index_name, ih_description, ih_index_type, "
                    "COALESCE(ih_key_type, 'null'), ih_rebuilt IS NULL, ih_created IS NOT NULL "
                    "FROM qv_index_header ORDER BY ih_index_key"),
              "60|O'Brien_ix|Table Index|C||t|t\n61|dim_cust_pk|Primary Index|P|P|t|t\n62|minimal|||null|t|t\n"
              "63|full|It's \"quoted\"|B|F|t|t");
    // The 123456789-nanosecond fraction reads back as .123457, six digits.
    EXPECT_EQ(Query("SELECT ih_created, ih_where FROM qv_index_header WHERE ih_index_key = 63"),
              "2024-03-05 07:08:09.123457|name = 'O''Brien'");

    EXPECT_EQ(Keys(table.GetAll()).size(), 4u);
    // The index type matches without regard to case: 'p' finds only 61, the primary index. An
    // absent type returns all four rows of object 20.
    EXPECT_EQ(Keys(table.GetByObjKeyAndIndexType(20, L'p')), std::vector<std::int32_t>{61});
    EXPECT_EQ(Keys(table.GetByObjKeyAndIndexType(20, {})).size(), 4u);
    EXPECT_EQ(Keys(table.GetByIndexKey(62)), std::vector<std::int32_t>{62});
    // The name also matches without regard to case, including across the doubled apostrophe.
    EXPECT_EQ(Keys(table.GetByIndexName(L"o'brien_IX")), std::vector<std::int32_t>{60});
    EXPECT_EQ(Keys(table.GetByKeyType(L"f")), std::vector<std::int32_t>{63});
    EXPECT_TRUE(Keys(table.GetByIndexKey(99)).empty());
}

TEST_F(IndexRepositoryTest, ParameterReferencesMatchTheNameLiterally)
{
    AddHeaders();
    IndexHeaderTableTeradata table(Texts(), statement);
    // Index 41 holds the token $PTS_1$, index 51 the name beside the word; "_" is no wildcard, so the
    // token $PTSX1$ of index 50 does not match.
    EXPECT_EQ(Keys(table.GetReferencingParameter(L"TS_1")), (std::vector<std::int32_t>{41, 51}));
    // "%" is not a wildcard here, and no seeded row contains one, so nothing matches.
    EXPECT_TRUE(Keys(table.GetReferencingParameter(L"%")).empty());
}

TEST_F(IndexRepositoryTest, HeaderUpdatesChangeOnlyTheAddressedIndex)
{
    AddHeaders();
    IndexHeaderTableTeradata table(Texts(), statement);
    // By object: the object's other index keeps its key and name.
    EXPECT_TRUE(table.UpdateByObjKey(Values(12, 41, L"cust_fk2")));
    // By name: the index of that name of the other object is left alone.
    EXPECT_TRUE(table.UpdateByIndexName(L"CUST_PK", Values(12, 42, L"ignored")));
    // By key type: only the addressed index of that type.
    EXPECT_TRUE(table.UpdateByKeyType(L"f", Values(13, 51, L"ord_ix2")));
    // The by-name update changed index 40 to key 42 and key type F but kept its name, because the
    // name is the filter and is not written. Object 13's cust_pk keeps its key type P.
    EXPECT_EQ(Query("SELECT ih_obj_key, ih_index_key, ih_index_name, ih_key_type FROM qv_index_header "
                    "ORDER BY ih_obj_key, ih_index_key"),
              "12|41|cust_fk2|F\n12|42|cust_pk|F\n13|50|cust_pk|P\n13|51|ord_ix2|F");

    // Nothing matched is reported, and an update by index key never moves the index to another object.
    EXPECT_FALSE(table.UpdateByObjKey(Values(12, 99, L"x")));
    // Index 51 has key type F, so a match on P finds nothing and the call returns false.
    EXPECT_FALSE(table.UpdateByKeyType(L"P", Values(13, 51, L"x")));
    // The next three updates of index 50 each pass object 99 and index key 0. The final query
    // still shows 13|50, with the last name written, as_text.
    EXPECT_TRUE(table.UpdateByIndexKey(50, Values(99, 0, L"renamed")));
    EXPECT_TRUE(table.UpdateDefinitionByIndexKey(50, Values(99, 0, L"redefined")));
    EXPECT_TRUE(table.UpdateDefinitionTextByIndexKey(Values(99, 0, L"as_text"), 50));
    EXPECT_TRUE(table.UpdateNameFlagsAndOptionsByObjKeyAndIndexKey(13, 51, L"n'1", L"Y", L"N", L"Y", L"it's", 3));
    EXPECT_TRUE(table.UpdateNameAndFlagsByObjKeyAndIndexKey(12, 41, L"n2", L"N", L"Y", 1));
    // Indexes 42 and 50 show column count 0 and empty options from the full updates with Values.
    // Indexes 41 and 51 show the counts given to the two narrow updates.
    EXPECT_EQ(Query("SELECT ih_obj_key, ih_index_key, ih_index_name, ih_index_options, ih_column_count "
                    "FROM qv_index_header ORDER BY ih_obj_key, ih_index_key"),
              "12|41|n2||1\n12|42|cust_pk||0\n13|50|as_text||0\n13|51|n'1|it's|3");
}

TEST_F(IndexRepositoryTest, HeaderDeletes)
{
    AddHeaders();
    IndexHeaderTableTeradata table(Texts(), statement);
    EXPECT_TRUE(table.DeleteByObjKeyAndIndexKey(12, 41));
    // Once no row matches, the delete returns false.
    EXPECT_FALSE(table.DeleteByObjKeyAndIndexKey(12, 41));
    EXPECT_TRUE(table.DeleteByKeyType(L"f"));
    // The name matches regardless of case and across objects: index 40 of object 12 and index 50
    // of object 13 both go. Together with the deletes above, this empties the table.
    EXPECT_TRUE(table.DeleteByIndexName(L"Cust_Pk"));
    EXPECT_EQ(Query("SELECT count(*) FROM qv_index_header"), "0");
    EXPECT_FALSE(table.DeleteByObjKey(12));
    EXPECT_FALSE(table.DeleteByIndexKey(40));
}

TEST_F(IndexRepositoryTest, ColumnInsertsReadTheirRowBack)
{
    IndexColTableTeradata table(Texts(), statement);
    // Each column insert returns the object key of the row it wrote: 12 here, and 13 for the plain
    // Insert below.
    EXPECT_EQ(table.InsertColumn(12, 40, L"CUST_ID", 1), 12);
    EXPECT_EQ(table.InsertColumnWithoutForeignKey(12, 40, L"O'Brien", 2), 12);
    EXPECT_EQ(table.InsertIncludedColumn(12, 40, L"INC", 3), 12);
    EXPECT_EQ(table.InsertForeignKeyColumn(12, 41, L"CUST_ID", 1, L"dim_cust", L"cust_key"), 12);
    // The same index and column number under another object: each insert gives back its own row's key.
    EXPECT_EQ(table.Insert(13, 41, 1, L"X", L"", L"", L"ASC", L"t", L"N"), 13);
    // InsertIncludedColumn sets the include flag to Y, and InsertForeignKeyColumn sets the foreign
    // table. The plain Insert stores its empty foreign table as '' rather than NULL, so COALESCE
    // leaves that field blank.
    EXPECT_EQ(Query("SELECT ic_obj_key, ic_index_key, ic_column_no, ic_column, COALESCE(ic_foreign_table, 'null'), "
                    "COALESCE(ic_include_flag, 'null') FROM qv_index_col ORDER BY 1, 2, 3"),
              "12|40|1|CUST_ID|null|null\n12|40|2|O'Brien|null|null\n12|40|3|INC|null|Y\n"
              "12|41|1|CUST_ID|dim_cust|null\n13|41|1|X||N");
}

TEST_F(IndexRepositoryTest, ColumnReadsAndThePrimaryIndex)
{
    AddHeaders();
    // Object 12 now has two indexes of type P: 40 from AddHeaders and 45 here. Index 45's columns
    // are inserted out of order so the ordered reads are put to the test.
    repository->Execute("INSERT INTO qv_index_header (ih_obj_key, ih_index_key, ih_index_type) VALUES (12, 45, 'P');"
                        "INSERT INTO qv_index_col (ic_obj_key, ic_index_key, ic_column_no, ic_column, "
                        "ic_include_flag) VALUES (12, 40, 1, 'old', NULL), (12, 45, 2, 'b', 'Y'), "
                        "(12, 45, 1, 'a', 'Y'), (12, 45, 3, 'c', 'N'), (12, 41, 1, 'Cust_Id', NULL)");
    IndexColTableTeradata table(Texts(), statement);
    const auto columns = [](RowSet<IndexColTableRow> rows) {
        std::wstring names;
        for (IndexColTableRow& row : rows)
            names += Text(row.ic_column) + L" ";
        return names;
    };
    // Only index 45's columns come back, sorted by column number; index 40's 'old' is not among
    // them. Object 13 has no columns at all.
    EXPECT_EQ(columns(table.GetPrimaryIndexColumns(12)), L"a b c ");
    EXPECT_EQ(columns(table.GetPrimaryIndexColumns(13)), L"");
    EXPECT_EQ(columns(table.GetByIndexKeyOrderedByColumnNo(45)), L"a b c ");
    // Ordered by include flag, c with N comes before a and b with Y.
    EXPECT_EQ(columns(table.GetByIndexKeyOrderedByIncludeFlag(45)), L"c a b ");
    // The column name matches regardless of case, so the stored 'Cust_Id' is returned.
    EXPECT_EQ(columns(table.GetByObjKeyAndColumnName(12, L"CUST_ID")), L"Cust_Id ");
    // This counts characters: object 12's five column names each followed by a space, 4 + 2 + 2 +
    // 2 + 8 = 18.
    EXPECT_EQ(columns(table.GetByObjKey(12)).size(), 18u);
}

TEST_F(IndexRepositoryTest, ColumnUpdatesChangeOnlyTheAddressedColumn)
{
    repository->Execute("INSERT INTO qv_index_col (ic_obj_key, ic_index_key, ic_column_no, ic_column) VALUES "
                        "(12, 40, 1, 'a'), (12, 40, 2, 'b'), (12, 40, 3, 'c'), (12, 41, 1, 'd')");
    IndexColTableTeradata table(Texts(), statement);
    // The second argument, 99, does not end up in ic_obj_key; the query below still shows 12|40|2
    // with the new name B'.
    EXPECT_TRUE(table.UpdateByIndexKey(40, 99, 2, L"B'", L"", L"", L"", L"", L"N"));
    EXPECT_TRUE(table.UpdateByObjKey(12, 41, 1, L"D", L"", L"", L"", L"", L"N"));
    // Index 40 has no column 9, so nothing changes and the call returns false.
    EXPECT_FALSE(table.UpdateByIndexKey(40, 12, 9, L"x", L"", L"", L"", L"", L"N"));
    EXPECT_EQ(Query("SELECT ic_obj_key, ic_index_key, ic_column_no, ic_column FROM qv_index_col ORDER BY 2, 3"),
              "12|40|1|a\n12|40|2|B'\n12|40|3|c\n12|41|1|D");
    EXPECT_TRUE(table.DeleteByObjKeyAndIndexKey(12, 41));
    EXPECT_FALSE(table.DeleteByObjKeyAndIndexKey(12, 41));
    // This removes the three columns of index 40, which leaves no rows of object 12 for the last
    // delete.
    EXPECT_TRUE(table.DeleteByIndexKey(40));
    EXPECT_FALSE(table.DeleteByObjKey(12));
}

TEST_F(IndexRepositoryTest, VersionHeaderKeepsItsKeyTypeAndEachVersionItsRow)
{
    IndexHeaderVTableTeradata table(Texts(), statement);
    // The same keys under versions 1 and 2 give two rows, told apart only by ih_version_no.
    EXPECT_TRUE(table.Insert(1, Values(12, 40, L"cust_fk")));
    EXPECT_TRUE(table.Insert(2, Values(12, 40, L"cust_fk")));
    ASSERT_EQ(Keys(table.GetByKeyType(L"f")).size(), 2u) << "the caller's key type is stored";

    // Each update touches only the version it names. Object 99 from Values is never written, so
    // both rows still show 12.
    EXPECT_TRUE(table.UpdateByIndexKey(40, 2, Values(99, 0, L"renamed")));
    EXPECT_TRUE(table.UpdateByObjKey(1, Values(12, 40, L"first")));
    // There is no version 3, so this returns false.
    EXPECT_FALSE(table.UpdateByIndexName(L"cust_fk", 3, Values(12, 40, L"x")));
    EXPECT_EQ(Query("SELECT ih_version_no, ih_obj_key, ih_index_name FROM qv_index_header_v ORDER BY 1"),
              "1|12|first\n2|12|renamed");
    EXPECT_EQ(Keys(table.GetByIndexName(L"RENAMED")).size(), 1u);
    EXPECT_EQ(Keys(table.GetByObjKey(12)).size(), 2u);
    EXPECT_EQ(Keys(table.GetByIndexKey(40)).size(), 2u);
    EXPECT_TRUE(table.UpdateByKeyType(L"F", 1, Values(12, 40, L"by_type")));
    EXPECT_EQ(Query("SELECT ih_index_name FROM qv_index_header_v ORDER BY ih_version_no"), "by_type\nrenamed");
    // Each delete removes one version: by name the one now called by_type, then by key type f the
    // remaining one. That leaves nothing for the last two deletes.
    EXPECT_TRUE(table.DeleteByIndexName(L"by_type"));
    EXPECT_TRUE(table.DeleteByKeyType(L"f"));
    EXPECT_FALSE(table.DeleteByObjKey(12));
    EXPECT_FALSE(table.DeleteByIndexKey(40));
}

TEST_F(IndexRepositoryTest, VersionColumnsEachVersionKeepsItsRow)
{
    IndexColVTableTeradata table(Texts(), statement);
    // Insert takes the version number first and returns the object key of the row it wrote.
    EXPECT_EQ(table.Insert(1, 12, 40, 1, L"a", L"", L"", L"", L"", L"N"), 12);
    EXPECT_EQ(table.Insert(1, 12, 40, 2, L"b", L"", L"", L"", L"", L"N"), 12);
    EXPECT_EQ(table.Insert(2, 12, 40, 1, L"a", L"", L"", L"", L"", L"N"), 12);
    // Only version 2's column 1 changes, and the 99 does not replace the object key. The loop
    // below finds object 12 on all three rows.
    EXPECT_TRUE(table.UpdateByIndexKey(40, 2, 99, 1, L"A2", L"", L"", L"", L"", L"N"));
    EXPECT_TRUE(table.UpdateByObjKey(12, 1, 40, 2, L"B1", L"", L"", L"", L"", L"N"));
    // There is no version 3, so nothing matches and the call returns false.
    EXPECT_FALSE(table.UpdateByObjKey(12, 3, 40, 2, L"x", L"", L"", L"", L"", L"N"));
    EXPECT_EQ(Query("SELECT ic_version_no, ic_column_no, ic_column FROM qv_index_col_v ORDER BY 1, 2"),
              "1|1|a\n1|2|B1\n2|1|A2");
    std::size_t rows = 0;
    for (IndexColVTableRow& row : table.GetByIndexKey(40))
        rows += row.ic_obj_key.GetValue() == 12 ? 1 : 0;
    EXPECT_EQ(rows, 3u);
    EXPECT_TRUE(table.DeleteByIndexKey(40));
    EXPECT_FALSE(table.DeleteByObjKey(12));
    // After the delete by index key, a read by object key yields a RowSet whose begin equals its
    // end.
    RowSet<IndexColVTableRow> none = table.GetByObjKey(12);
    EXPECT_TRUE(none.begin() == none.end());
}
