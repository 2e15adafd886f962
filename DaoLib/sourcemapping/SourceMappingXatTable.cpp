/*
 * Builds and runs the SQL text for qv_source_mapping_xat, the custom generation and where texts of
 * each mapping. Create checks the repository type and picks a database variant, and every variant
 * runs the statements written here. Copies between mappings and copies from stored versions are
 * single INSERT ... SELECT statements that share one column list. Reads go through RunQuery into
 * SourceMappingXatTableRow, and Insert writes one row from six quoted literals.
 */
#include "DaoLib/sourcemapping/SourceMappingXatTable.h"

#include "DaoLib/core/TableStatements.h"
#include "DaoLib/sourcemapping/RepositoryTypes.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableTeradata.h"

namespace Quorvelant::Dao
{
namespace
{
// Shared by both sides of every INSERT ... SELECT and by Insert, so target and source columns line
// up by position; the key column is written on its own because its value is replaced.
const wchar_t* const DataColumns = L"smx_custom_gen_spec, smx_custom_gen_spec_extend_1, "
                                   L"smx_custom_gen_spec_extend_2, smx_custom_where, smx_custom_where_extend_1, "
                                   L"smx_custom_where_extend_2";
} // namespace

SourceMappingXatTable::SourceMappingXatTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingXatTable")
{
}

std::unique_ptr<SourceMappingXatTable> SourceMappingXatTable::Create(RepositoryContext context,
                                                                     std::shared_ptr<Rdbms::IStatement> statement)
{
    // Runs before the switch, so a type the check rejects never reaches the default branch; every
    // accepted type not named below gets the Oracle variant.
    CheckRepositoryType(context.databaseType);
    switch (context.databaseType)
    {
    case DatabaseSqlServer:
        return std::make_unique<SourceMappingXatTableSqlServer>(std::move(context), std::move(statement));
    case DatabaseDb2: return std::make_unique<SourceMappingXatTableDb2>(std::move(context), std::move(statement));
    case DatabaseTeradata:
        return std::make_unique<SourceMappingXatTableTeradata>(std::move(context), std::move(statement));
    default: return std::make_unique<SourceMappingXatTableOracle>(std::move(context), std::move(statement));
    }
}

void SourceMappingXatTable::CopyToMapping(std::int32_t targetMappingKey, std::int32_t sourceMappingKey)
{
    StatementText sql = NewStatementText();
    // Copies every xat row of the source mapping under the target key; for example, source 12 and
    // target 40 give rows keyed 40 that carry 12's six texts, and a source with no rows inserts
    // nothing.
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_xat"} << L" (smx_source_mapping_key, " << DataColumns
        << L") SELECT " << targetMappingKey << L", " << DataColumns << L" FROM " << Table{L"qv_source_mapping_xat"}
        << L" WHERE smx_source_mapping_key = " << sourceMappingKey;
    RunStatement(GetStatement(), sql.Finish());
}

void SourceMappingXatTable::CopyFromVersion(std::int32_t targetMappingKey, std::int32_t sourceMappingKey,
                                            std::int32_t versionNo)
{
    StatementText sql = NewStatementText();
    // The same copy, but read from the version table and filtered by both the stored mapping key
    // and the version number, so only that one snapshot's rows are copied.
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_xat"} << L" (smx_source_mapping_key, " << DataColumns
        << L") SELECT " << targetMappingKey << L", " << DataColumns << L" FROM " << Table{L"qv_source_mapping_xat_v"}
        << L" WHERE smx_source_mapping_key = " << sourceMappingKey << L" AND smx_version_no = " << versionNo;
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<SourceMappingXatTableRow> SourceMappingXatTable::GetByMappingKey(std::int32_t mappingKey)
{
    StatementText sql = NewStatementText();
    // Returns every row of the mapping; with no ORDER BY, the row order is left to the database.
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingXatTableRow>()} << L" FROM "
        << Table{L"qv_source_mapping_xat"} << L" WHERE smx_source_mapping_key = " << mappingKey;
    return RunQuery<SourceMappingXatTableRow>(GetSharedStatement(), sql.Finish());
}

void SourceMappingXatTable::Insert(std::int32_t mappingKey, const std::wstring& customGenSpec,
                                   const std::wstring& customGenSpecExtend1, const std::wstring& customGenSpecExtend2,
                                   const std::wstring& customWhere, const std::wstring& customWhereExtend1,
                                   const std::wstring& customWhereExtend2)
{
    // The insert is written without a terminator on every database.
    const std::wstring noTerminator;
    StatementText sql(GetTablePrefix(), noTerminator);
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_xat"} << L" (smx_source_mapping_key, " << DataColumns
        << L") VALUES (" << mappingKey;
    // Pointers avoid copying the six strings; this order must match DataColumns, since values are
    // matched to columns by position.
    for (const std::wstring* text : {&customGenSpec, &customGenSpecExtend1, &customGenSpecExtend2, &customWhere,
                                     &customWhereExtend1, &customWhereExtend2})
        sql << L", " << Literal{*text};
    sql << L")";
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
