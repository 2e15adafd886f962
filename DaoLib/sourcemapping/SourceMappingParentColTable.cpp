/*
 * Writes one source mapping's column settings onto the parent object's own column rows, or clears
 * them, with one MERGE each. The parent's column and header tables and their column prefixes come
 * from the parent's object type. The text functions the MERGE needs come from Position,
 * WithoutMarkerAt and Concatenation, supplied by the dialect variant that Create picks. Both
 * statements test a column's attributes for the MANUAL_JOIN; marker to decide whether a join
 * column's source strategy changes.
 */
#include "DaoLib/sourcemapping/SourceMappingParentColTable.h"

#include "DaoLib/core/TableStatements.h"
#include "DaoLib/sourcemapping/RepositoryTypes.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableTeradata.h"
#include "rdbms/ObjectTypeTables.h"

namespace Quorvelant::Dao
{
namespace
{
// Kept with its quotes so it enters SQL as a string literal; its 12 characters between the quotes
// are what WithoutMarkerAt skips.
const std::wstring Marker = L"'MANUAL_JOIN;'";
} // namespace

SourceMappingParentColTable::SourceMappingParentColTable(RepositoryContext context,
                                                         std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingParentColTable")
{
}

std::unique_ptr<SourceMappingParentColTable>
SourceMappingParentColTable::Create(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
{
    // A type that passes CheckRepositoryType and is not named below gets the Oracle variant.
    CheckRepositoryType(context.databaseType);
    switch (context.databaseType)
    {
    case DatabaseSqlServer:
        return std::make_unique<SourceMappingParentColTableSqlServer>(std::move(context), std::move(statement));
    case DatabaseDb2: return std::make_unique<SourceMappingParentColTableDb2>(std::move(context), std::move(statement));
    case DatabaseTeradata:
        return std::make_unique<SourceMappingParentColTableTeradata>(std::move(context), std::move(statement));
    default: return std::make_unique<SourceMappingParentColTableOracle>(std::move(context), std::move(statement));
    }
}

// position is SQL text and appears twice; text 'ab MANUAL_JOIN;cd' with the marker at 4 gives
// SUBSTR(text, 1, 3) || SUBSTR(text, 16), which is 'ab cd'.
std::wstring SourceMappingParentColTable::WithoutMarkerAt(const std::wstring& text, const std::wstring& position) const
{
    return L"SUBSTR(" + text + L", 1, " + position + L" - 1) || SUBSTR(" + text + L", " + position + L" + 12)";
}

// || is the standard concatenation; the SQL Server variant replaces it.
std::wstring SourceMappingParentColTable::Concatenation(const std::wstring& first, const std::wstring& second) const
{
    return first + L" || " + second;
}

bool SourceMappingParentColTable::ClearParentColumnSources(int parentObjectType, std::int32_t parentObjKey)
{
    // colTable with prefix cp holds the parent's column rows, tabTable with prefix tp its header
    // row, both chosen by parentObjectType.
    const auto [colTable, cp] = Rdbms::GetMetaColTableNameAndColumnPrefix(parentObjectType);
    const auto [tabTable, tp] = Rdbms::GetMetaTabTableNameAndColumnPrefix(parentObjectType);
    const wchar_t* c = cp.c_str();
    const std::wstring attributes = L"src." + cp + L"_attributes";
    // Marker position in the matched row's attributes, used both to test for the marker and to cut
    // it out.
    const std::wstring position = Position(Marker, attributes);
    StatementText sql = NewStatementText();
    // The source lists the parent's columns with a new strategy: NULL for a join column (flag 'Y')
    // whose attributes lack the marker and whose pre-join source is empty or the parent's table
    // name, else the current one. The update clears every other source field and removes the first
    // marker from the attributes, so a column that had the marker keeps its strategy and loses the
    // marker.
    sql << L"MERGE INTO " << Table{colTable.c_str()} << L" tgt USING ( SELECT " << colTable.c_str() << L".*, CASE WHEN "
        << c << L"_join_flag = 'Y' AND " << Position(Marker, L"COALESCE(" + cp + L"_attributes, '')").c_str()
        << L" = 0 AND (COALESCE(" << c << L"_pre_join_source, '') = '' OR " << c << L"_pre_join_source = " << tp.c_str()
        << L"_table_name) THEN " << L"NULL ELSE " << c << L"_src_strategy END src_strategy FROM "
        << Table{colTable.c_str()} << L" " << colTable.c_str() << L" JOIN " << Table{tabTable.c_str()} << L" ON " << c
        << L"_obj_key = " << tp.c_str() << L"_obj_key WHERE " << c << L"_obj_key = " << parentObjKey
        << L" ) src ON (tgt." << c << L"_obj_key = " << parentObjKey << L" AND tgt." << c << L"_col_key = src." << c
        << L"_col_key) WHEN MATCHED THEN UPDATE SET " << c << L"_src_table = NULL, " << c << L"_src_column = NULL, "
        << c << L"_transform_type = NULL, " << c << L"_transform_model = NULL, " << c << L"_transform_code = NULL, "
        << c << L"_join_flag = NULL, " << c << L"_src_strategy = src_strategy, " << c << L"_pre_join_source = NULL, "
        << c << L"_attributes = CASE WHEN " << position.c_str() << L" > 0 THEN "
        << WithoutMarkerAt(attributes, position).c_str() << L" ELSE " << attributes.c_str() << L" END";
    return RunChange(sql.Finish());
}

// Appending the mapping's attributes again on every run would grow the parent's text each time: they are
// appended only when the parent's attributes do not already hold them.
bool SourceMappingParentColTable::CopyMappingToParentColumns(int parentObjectType, std::int32_t parentObjKey,
                                                             std::int32_t mappingKey)
{
    const auto [colTable, cp] = Rdbms::GetMetaColTableNameAndColumnPrefix(parentObjectType);
    const auto [tabTable, tp] = Rdbms::GetMetaTabTableNameAndColumnPrefix(parentObjectType);
    const wchar_t* c = cp.c_str();
    // A NULL parent attribute is read as ''. Parent 'A;' with mapping 'B;' gives 'A;B;'; a second
    // run finds 'B;' at 3 and keeps 'A;B;'; a NULL smc_attributes keeps the parent's.
    const std::wstring parentAttributes = L"COALESCE(src." + cp + L"_attributes, '')";
    StatementText sql = NewStatementText();
    // The source pairs each parent column with mappingKey's column row for it, and only target
    // rows of parentObjKey are updated. A join column without the marker whose pre-join source is
    // empty or the parent's table name takes the mapping's strategy; other columns keep theirs.
    // Every other source field is copied from the mapping, and parent columns without a row in the
    // mapping stay unchanged.
    sql << L"MERGE INTO " << Table{colTable.c_str()} << L" tgt USING ( SELECT " << colTable.c_str()
        << L".*, smc.*, CASE WHEN smc_join_flag = 'Y' AND " << Position(Marker, L"COALESCE(smc_attributes, '')").c_str()
        << L" = 0 AND (COALESCE(smc_pre_join_source, '') = '' OR smc_pre_join_source = " << tp.c_str()
        << L"_table_name) THEN smc_src_strategy ELSE " << c << L"_src_strategy END src_strategy FROM "
        << Table{colTable.c_str()} << L" " << colTable.c_str() << L" JOIN " << Table{tabTable.c_str()} << L" ON " << c
        << L"_obj_key = " << tp.c_str() << L"_obj_key JOIN " << Table{L"qv_source_mapping_col"} << L" smc ON " << c
        << L"_col_key = smc_parent_col_key WHERE smc_source_mapping_key = " << mappingKey << L" ) src ON (tgt." << c
        << L"_obj_key = " << parentObjKey << L" AND tgt." << c << L"_col_key = src." << c
        << L"_col_key) WHEN MATCHED THEN UPDATE SET " << c << L"_src_table = smc_src_table, " << c
        << L"_src_column = smc_src_column, " << c << L"_transform_type = smc_transform_type, " << c
        << L"_transform_model = smc_transform_model, " << c << L"_transform_code = smc_transform_code, " << c
        << L"_join_flag = smc_join_flag, " << c << L"_src_strategy = src_strategy, " << c
        << L"_pre_join_source = smc_pre_join_source, " << c << L"_attributes = CASE WHEN smc_attributes IS NULL OR "
        << Position(L"smc_attributes", parentAttributes).c_str() << L" > 0 THEN src." << c << L"_attributes ELSE "
        << Concatenation(parentAttributes, L"smc_attributes").c_str() << L" END";
    return RunChange(sql.Finish());
}
} // namespace Quorvelant::Dao
