/*
 * Builds and runs the SQL behind qv_source_mapping_col, whose rows tie one parent column to one
 * source mapping through smc_source_mapping_key and smc_parent_col_key and carry that column's
 * source and transform texts. Each method composes a StatementText, with Table, Literal and
 * Columns wrapping names, quoted texts and column lists, then hands it to RunChange, whose flag it
 * returns, to RunStatement for the copies, or to RunQuery for reads. Parent column tables are
 * found by object type through their table name and column prefix, and the variant from Create
 * supplies the text functions that MergeFromParentColumns and FillEmptySourceTable write.
 */
#include "DaoLib/sourcemapping/SourceMappingColTable.h"

#include "DaoLib/core/OptionalColumns.h"
#include "DaoLib/core/TableStatements.h"
#include "DaoLib/sourcemapping/RepositoryTypes.h"
#include "DaoLib/sourcemapping/SourceMappingColTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingColTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingColTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingColTableTeradata.h"
#include "rdbms/ObjectTypeTables.h"

#include <map>
#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// The 25 columns that full inserts and copies list after the two keys: nine source and transform
// columns, then smc_doc_1 to smc_doc_16. InsertWithParentColExpression writes one literal per
// element of its texts and InsertForColumnsOfObject writes 25 empty texts, so both depend on this
// count and order.
const wchar_t* const CopiedColumns =
    L"smc_src_table, smc_src_column, smc_transform_type, smc_transform_model, smc_transform_code, smc_join_flag, "
    L"smc_src_strategy, smc_pre_join_source, smc_attributes, smc_doc_1, smc_doc_2, smc_doc_3, smc_doc_4, "
    L"smc_doc_5, smc_doc_6, smc_doc_7, smc_doc_8, smc_doc_9, smc_doc_10, smc_doc_11, smc_doc_12, smc_doc_13, "
    L"smc_doc_14, smc_doc_15, smc_doc_16";

using ColumnsToUpdate = ISourceMappingColTable::ColumnsToUpdate;

// Built once, on the first call, and shared by every later UpdateColumns; each entry pairs a
// column name with a member of ColumnsToUpdate.
const std::vector<OptionalColumnEntry<ColumnsToUpdate>>& UpdateEntries()
{
    static const std::vector<OptionalColumnEntry<ColumnsToUpdate>> Entries = [] {
        std::vector<OptionalColumnEntry<ColumnsToUpdate>> list{
            OptionalColumn(L"smc_src_table", &ColumnsToUpdate::srcTable),
            OptionalColumn(L"smc_src_column", &ColumnsToUpdate::srcColumn),
            OptionalColumn(L"smc_transform_type", &ColumnsToUpdate::transformType),
            OptionalColumn(L"smc_transform_model", &ColumnsToUpdate::transformModel),
            OptionalColumn(L"smc_transform_code", &ColumnsToUpdate::transformCode),
            OptionalColumn(L"smc_join_flag", &ColumnsToUpdate::joinFlag),
            OptionalColumn(L"smc_src_strategy", &ColumnsToUpdate::srcStrategy),
            OptionalColumn(L"smc_pre_join_source", &ColumnsToUpdate::preJoinSource),
            OptionalColumn(L"smc_attributes", &ColumnsToUpdate::attributes),
        };
        // Adds smc_doc_1 to smc_doc_16 from docs[0] to docs[15]; i is captured by value so each
        // entry reads its own slot, and an unset doc gives no text while a set one gives its
        // quoted literal.
        for (std::size_t i = 0; i < 16; ++i)
            list.push_back({L"smc_doc_" + std::to_wstring(i + 1),
                            [i](const ColumnsToUpdate& values) -> std::optional<std::wstring> {
                                if (!values.docs[i])
                                    return std::nullopt;
                                return Rdbms::QuoteSqlLiteral(*values.docs[i]);
                            }});
        return list;
    }();
    return Entries;
}
} // namespace

SourceMappingColTable::SourceMappingColTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingColTable")
{
}

std::unique_ptr<SourceMappingColTable> SourceMappingColTable::Create(RepositoryContext context,
                                                                     std::shared_ptr<Rdbms::IStatement> statement)
{
    // The type is checked before the switch; any type that passes and is not named below gets the
    // Oracle variant.
    CheckRepositoryType(context.databaseType);
    switch (context.databaseType)
    {
    case DatabaseSqlServer:
        return std::make_unique<SourceMappingColTableSqlServer>(std::move(context), std::move(statement));
    case DatabaseDb2: return std::make_unique<SourceMappingColTableDb2>(std::move(context), std::move(statement));
    case DatabaseTeradata:
        return std::make_unique<SourceMappingColTableTeradata>(std::move(context), std::move(statement));
    default: return std::make_unique<SourceMappingColTableOracle>(std::move(context), std::move(statement));
    }
}

// parentColExpression goes into the VALUES list unquoted, as SQL, so it may be a plain number, as
// InsertWithParentColKey passes, or a sub-select the database evaluates; each element of texts
// becomes a quoted literal, and their count must equal the 25 columns of CopiedColumns for the
// insert to match its column list.
bool SourceMappingColTable::InsertWithParentColExpression(std::int32_t mappingKey,
                                                          const std::wstring& parentColExpression,
                                                          const SourceMappingColumnTexts& texts)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_col"} << L" (smc_source_mapping_key, smc_parent_col_key, "
        << CopiedColumns << L") VALUES (" << mappingKey << L", " << parentColExpression.c_str();
    for (const std::wstring& text : texts)
        sql << L", " << Literal{text};
    sql << L")";
    return RunChange(sql.Finish());
}

bool SourceMappingColTable::InsertWithParentColKey(std::int32_t mappingKey, std::int32_t parentColKey,
                                                   const SourceMappingColumnTexts& texts)
{
    // The key becomes its decimal text, e.g. 42 gives the expression 42, so the row takes that
    // parent column directly.
    return InsertWithParentColExpression(mappingKey, std::to_wstring(parentColKey), texts);
}

// Adds one row per column of the object: for a column table with prefix p it selects p_col_key
// where p_obj_key equals objKey, and writes an empty text into all 25 copied columns.
bool SourceMappingColTable::InsertForColumnsOfObject(int objectType, std::int32_t objKey, std::int32_t mappingKey)
{
    const auto [table, prefix] = Rdbms::GetMetaColTableNameAndColumnPrefix(objectType);
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_col"} << L" (smc_source_mapping_key, smc_parent_col_key, "
        << CopiedColumns << L") SELECT " << mappingKey << L", " << prefix.c_str() << L"_col_key";
    for (int i = 0; i < 25; ++i)
        sql << L", ''";
    sql << L" FROM " << Table{table.c_str()} << L" WHERE " << prefix.c_str() << L"_obj_key = " << objKey;
    return RunChange(sql.Finish());
}

// One row per qv_source_mapping_tab row of the parent object; only the two keys are written, so
// the copied columns are left to the database.
bool SourceMappingColTable::AddColumnToMappingsOfParent(std::int32_t parentObjKey, std::int32_t parentColKey)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_col"}
        << L" (smc_source_mapping_key, smc_parent_col_key) SELECT smt_source_mapping_key, " << parentColKey << L" FROM "
        << Table{L"qv_source_mapping_tab"} << L" WHERE smt_parent_obj_key = " << parentObjKey;
    return RunChange(sql.Finish());
}

// Duplicates under newParentColKey every row of oldParentColKey whose mapping belongs to
// parentObjKey, carrying all 25 copied columns; the old rows stay.
bool SourceMappingColTable::CopyParentColumnMappings(std::int32_t oldParentColKey, std::int32_t newParentColKey,
                                                     std::int32_t parentObjKey)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_col"} << L" (smc_source_mapping_key, smc_parent_col_key, "
        << CopiedColumns << L") SELECT smc_source_mapping_key, " << newParentColKey << L", " << CopiedColumns
        << L" FROM " << Table{L"qv_source_mapping_col"} << L" JOIN " << Table{L"qv_source_mapping_tab"}
        << L" ON smc_source_mapping_key = smt_source_mapping_key WHERE smc_parent_col_key = " << oldParentColKey
        << L" AND smt_parent_obj_key = " << parentObjKey;
    return RunChange(sql.Finish());
}

void SourceMappingColTable::CopyMappingColumns(int oldObjectType, int newObjectType, std::int32_t newParentObjKey,
                                               std::int32_t newMappingKey, std::int32_t oldMappingKey)
{
    CopyColumns(oldObjectType, newObjectType, newParentObjKey, newMappingKey, oldMappingKey, std::nullopt);
}

void SourceMappingColTable::CopyFromVersion(int oldObjectType, int newObjectType, std::int32_t newParentObjKey,
                                            std::int32_t newMappingKey, std::int32_t oldMappingKey,
                                            std::int32_t versionNo)
{
    CopyColumns(oldObjectType, newObjectType, newParentObjKey, newMappingKey, oldMappingKey, versionNo);
}

// Re-points the columns of oldMappingKey at the new parent object by name: each row's parent
// column is looked up in the old type's column table, or its _v table for a version, and matched
// to the same-named column of newParentObjKey. Inner joins drop rows without a namesake, e.g. old
// columns ID and NAME against a new object with only ID copy one row.
void SourceMappingColTable::CopyColumns(int oldObjectType, int newObjectType, std::int32_t newParentObjKey,
                                        std::int32_t newMappingKey, std::int32_t oldMappingKey,
                                        const std::optional<std::int32_t>& versionNo)
{
    const auto [oldTable, op] = Rdbms::GetMetaColTableNameAndColumnPrefix(oldObjectType);
    const auto [newTable, np] = Rdbms::GetMetaColTableNameAndColumnPrefix(newObjectType);
    const std::wstring oldSource = versionNo ? oldTable + L"_v" : oldTable;
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_col"} << L" (smc_source_mapping_key, smc_parent_col_key, "
        << CopiedColumns << L") SELECT " << newMappingKey << L", new_col." << np.c_str() << L"_col_key, "
        << CopiedColumns << L" FROM " << Table{versionNo ? L"qv_source_mapping_col_v" : L"qv_source_mapping_col"}
        << L" JOIN " << Table{oldSource.c_str()} << L" old_col ON old_col." << op.c_str()
        << L"_col_key = smc_parent_col_key";
    // Placed in the ON clause so only the old column of that version matches; the mapping rows are
    // filtered to the same version further down.
    if (versionNo)
        sql << L" AND " << op.c_str() << L"_version_no = " << *versionNo;
    sql << L" JOIN " << Table{newTable.c_str()} << L" new_col ON new_col." << np.c_str() << L"_obj_key = "
        << newParentObjKey << L" AND new_col." << np.c_str() << L"_col_name = old_col." << op.c_str()
        << L"_col_name WHERE smc_source_mapping_key = " << oldMappingKey;
    if (versionNo)
        sql << L" AND smc_version_no = " << *versionNo;
    // Runs through RunStatement and returns nothing, so callers get no flag or count.
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<SourceMappingColTableRow> SourceMappingColTable::GetByMappingKey(std::int32_t mappingKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingColTableRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_col"} << L"\nWHERE smc_source_mapping_key = " << mappingKey;
    return RunQuery<SourceMappingColTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<SourceMappingColTableRow> SourceMappingColTable::GetByMappingKeyAndParentColKey(std::int32_t mappingKey,
                                                                                       std::int32_t parentColKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingColTableRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_col"} << L"\nWHERE smc_source_mapping_key = " << mappingKey
        << L" AND smc_parent_col_key = " << parentColKey;
    return RunQuery<SourceMappingColTableRow>(GetSharedStatement(), sql.Finish());
}

// Rows whose smc_source_mapping_key appears in no qv_source_mapping_tab row.
RowSet<SourceMappingColTableRow> SourceMappingColTable::GetOrphans()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingColTableRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_col"} << L"\nWHERE smc_source_mapping_key NOT IN ( SELECT smt_source_mapping_key "
        << L"FROM " << Table{L"qv_source_mapping_tab"} << L" )";
    return RunQuery<SourceMappingColTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<SourceMappingColTableRow> SourceMappingColTable::GetWithoutParentColumn(const std::set<int>& objectTypes)
{
    // An empty set would leave the union below empty and the statement reading LEFT JOIN ( ),
    // which is not valid SQL.
    if (objectTypes.empty())
        throw std::logic_error("Precondition failed at " __FILE__ ":" + std::to_string(__LINE__));
    // Each column table once, in the order of its column prefix.
    std::map<std::wstring, std::wstring> tables;
    for (const int objectType : objectTypes)
    {
        // emplace keeps the first table seen for a prefix, so object types sharing a prefix add
        // that table once.
        auto [table, prefix] = Rdbms::GetMetaColTableNameAndColumnPrefix(objectType);
        tables.emplace(std::move(prefix), std::move(table));
    }
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingColTableRow>()} << L"\nFROM "
        << Table{L"qv_source_mapping_col"} << L"\nJOIN " << Table{L"qv_source_mapping_tab"}
        << L" ON smc_source_mapping_key = smt_source_mapping_key\nLEFT JOIN ( ";
    bool first = true;
    // Each column table becomes one branch yielding obj_key and col_key, joined by UNION ALL; the
    // first branch gets no separator.
    for (const auto& [prefix, table] : tables)
    {
        if (!first)
            sql << L"UNION ALL\n";
        first = false;
        sql << L"SELECT " << prefix.c_str() << L"_obj_key obj_key, " << prefix.c_str() << L"_col_key col_key FROM "
            << Table{table.c_str()} << L"\n";
    }
    // A mapping row keeps NULL keys after the left join when no listed table holds its parent
    // object and column together, e.g. parent object 10 with parent column 77 and no table row
    // having both, so it is returned.
    sql << L" ) ljt ON obj_key = smt_parent_obj_key AND col_key = smc_parent_col_key\n"
        << L"WHERE obj_key IS NULL AND col_key IS NULL";
    return RunQuery<SourceMappingColTableRow>(GetSharedStatement(), sql.Finish());
}

bool SourceMappingColTable::UpdateColumns(std::int32_t mappingKey, std::int32_t parentColKey,
                                          const ColumnsToUpdate& values)
{
    const OptionalColumnsSetList set = BuildOptionalColumnsSetList(L"    ", UpdateEntries(), values);
    // With nothing to assign no statement runs and true is returned.
    if (set.assignments.text.empty())
        return true;
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_source_mapping_col"} << L" SET " << set.assignments
        << L" WHERE smc_source_mapping_key = " << mappingKey << L" AND smc_parent_col_key = " << parentColKey;
    return RunChange(sql.Finish());
}

// Updates, never inserts: parent columns without a matching mapping row are skipped.
bool SourceMappingColTable::MergeFromParentColumns(int objectType, std::int32_t parentObjKey, std::int32_t mappingKey)
{
    const auto [colTable, cp] = Rdbms::GetMetaColTableNameAndColumnPrefix(objectType);
    const auto [tabTable, tp] = Rdbms::GetMetaTabTableNameAndColumnPrefix(objectType);
    const wchar_t* c = cp.c_str();
    const std::wstring attributes = cp + L"_attributes";
    StatementText sql = NewStatementText();
    // The source strategy is carried only when the join flag is 'Y', the attributes lack
    // 'MANUAL_JOIN;' (COALESCE makes NULL count as absent) and the pre-join source is empty or the
    // object's tp_table_name; otherwise NULL. smc_attributes becomes just 'MANUAL_JOIN;' when the
    // marker is present and NULL otherwise, replacing other text. E.g. flag 'Y' with attributes
    // 'MANUAL_JOIN;' gives strategy NULL, attributes 'MANUAL_JOIN;'.
    sql << L"MERGE INTO " << Table{L"qv_source_mapping_col"} << L" USING ( SELECT  " << colTable.c_str()
        << L".*,  CASE WHEN " << c << L"_join_flag = 'Y'   AND "
        << MarkerPosition(L"COALESCE(" + attributes + L", '')").c_str() << L" = 0   AND (COALESCE(" << c
        << L"_pre_join_source, '') = '' OR " << c << L"_pre_join_source = " << tp.c_str() << L"_table_name)   THEN "
        << c << L"_src_strategy ELSE NULL END src_strategy,  CASE WHEN " << MarkerPosition(attributes).c_str()
        << L" > 0   THEN 'MANUAL_JOIN;' ELSE NULL END attributes FROM " << Table{colTable.c_str()} << L" "
        << colTable.c_str() << L" JOIN " << Table{tabTable.c_str()} << L" ON " << c << L"_obj_key = " << tp.c_str()
        << L"_obj_key WHERE " << c << L"_obj_key = " << parentObjKey << L" ) src ON (smc_source_mapping_key = "
        << mappingKey << L" AND smc_parent_col_key = " << c << L"_col_key) WHEN MATCHED THEN UPDATE SET "
        << L"smc_src_table = " << c << L"_src_table, smc_src_column = " << c << L"_src_column, smc_transform_type = "
        << c << L"_transform_type, smc_transform_model = " << c << L"_transform_model, smc_transform_code = " << c
        << L"_transform_code, smc_join_flag = " << c << L"_join_flag, smc_src_strategy = src_strategy, "
        << L"smc_pre_join_source = " << c << L"_pre_join_source, smc_attributes = attributes";
    return RunChange(sql.Finish());
}

bool SourceMappingColTable::FillEmptySourceTable(std::int32_t mappingKey, const std::wstring& tableName)
{
    StatementText sql = NewStatementText();
    // Fills only rows whose source table is NULL or of length 0, through the variant's length
    // function, so names already set stay.
    sql << L"UPDATE " << Table{L"qv_source_mapping_col"} << L" SET smc_src_table = " << Literal{tableName}
        << L" WHERE ( smc_src_table IS NULL OR " << LengthFunction()
        << L"(smc_src_table) = 0 )AND smc_source_mapping_key = " << mappingKey;
    return RunChange(sql.Finish());
}

bool SourceMappingColTable::SetSourceTable(std::int32_t mappingKey, const std::wstring& tableName)
{
    StatementText sql = NewStatementText();
    // Overwrites the source table of every row of the mapping, set or not.
    sql << L"UPDATE " << Table{L"qv_source_mapping_col"} << L" SET smc_src_table = " << Literal{tableName}
        << L" WHERE smc_source_mapping_key = " << mappingKey;
    return RunChange(sql.Finish());
}

bool SourceMappingColTable::RenameSourceTable(std::int32_t mappingKey, const std::wstring& oldTableName,
                                              const std::wstring& newTableName)
{
    StatementText sql = NewStatementText();
    // Both sides are upper-cased, so Orders matches ORDERS; matching rows get the new name as
    // given.
    sql << L"UPDATE " << Table{L"qv_source_mapping_col"} << L" SET smc_src_table = " << Literal{newTableName}
        << L" WHERE UPPER(smc_src_table) = UPPER(" << Literal{oldTableName} << L") AND smc_source_mapping_key = "
        << mappingKey;
    return RunChange(sql.Finish());
}

bool SourceMappingColTable::SetSourceTableForParentColumns(std::int32_t mappingKey,
                                                           const std::vector<std::int32_t>& parentColKeys,
                                                           const std::wstring& tableName)
{
    // An empty list returns false without a statement, since IN ( ) is not valid SQL; keys {3, 7}
    // give IN ( 3, 7 ).
    if (parentColKeys.empty())
        return false;
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_source_mapping_col"} << L"\nSET smc_src_table = " << Literal{tableName}
        << L"\nWHERE smc_source_mapping_key = " << mappingKey << L"\nAND smc_parent_col_key IN ( ";
    for (std::size_t i = 0; i < parentColKeys.size(); ++i)
        sql << (i > 0 ? L", " : L"") << parentColKeys[i];
    sql << L" )";
    return RunChange(sql.Finish());
}

bool SourceMappingColTable::DeleteByMappingKey(std::int32_t mappingKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_source_mapping_col"} << L" WHERE smc_source_mapping_key = " << mappingKey;
    return RunChange(sql.Finish());
}

// One portable form for every repository database, every table with the prefix.
bool SourceMappingColTable::DeleteByParentObjectAndParentColKey(std::int32_t parentColKey, std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Removes the column's rows from every mapping whose parent is objKey; the inner join on
    // qv_obj_object means nothing is deleted when objKey has no row there.
    sql << L"DELETE FROM " << Table{L"qv_source_mapping_col"} << L" WHERE smc_parent_col_key = " << parentColKey
        << L" AND smc_source_mapping_key IN ( SELECT smt_source_mapping_key FROM " << Table{L"qv_source_mapping_tab"}
        << L" JOIN " << Table{L"qv_obj_object"} << L" ON oo_obj_key = smt_parent_obj_key WHERE oo_obj_key = " << objKey
        << L" )";
    return RunChange(sql.Finish());
}

bool SourceMappingColTable::DeleteByMappingKeyAndParentColKey(std::int32_t mappingKey, std::int32_t parentColKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_source_mapping_col"} << L" WHERE smc_source_mapping_key = " << mappingKey
        << L" AND smc_parent_col_key = " << parentColKey;
    return RunChange(sql.Finish());
}
} // namespace Quorvelant::Dao
