/*
 * Reads, copies and inserts the build-attribute rows of source mappings in qv_source_mapping_att.
 * Create checks the type and then picks a database-specific subclass. The methods here build
 * statement text with the table prefix and send it on the table's statement. Each copy runs as a
 * single INSERT ... SELECT, so copied rows never pass through this code. Both inserts go through
 * InsertWithTemplateKeyExpressions, which takes the two template keys as ready SQL text so that a
 * number, NULL or a sub-select can fill them.
 */
#include "DaoLib/sourcemapping/SourceMappingAttTable.h"

#include "DaoLib/core/TableStatements.h"
#include "DaoLib/sourcemapping/RepositoryTypes.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableTeradata.h"

#include <string>

namespace Quorvelant::Dao
{
namespace
{
// The same list serves as the INSERT column list and as the copy's SELECT list, so a copy maps
// each column onto itself. The VALUES list in InsertWithTemplateKeyExpressions follows this order:
// eleven texts, then the update and custom template keys.
const wchar_t* const DataColumns = L"sma_gen_spec_extend_1, sma_gen_spec_extend_2, sma_where_extend_1, "
                                   L"sma_where_extend_2, sma_build_parameter, sma_autoadd_1, sma_autoadd_2, "
                                   L"sma_autoadd_3, sma_autoadd_4, sma_autoadd_5, sma_autoadd_proc, "
                                   L"sma_update_template_key, sma_custom_template_key";

// An empty optional becomes the SQL word NULL, and a key of 42 becomes the text 42.
std::wstring OptionalKey(std::optional<std::int32_t> key)
{
    return key ? std::to_wstring(*key) : L"NULL";
}
} // namespace

SourceMappingAttTable::SourceMappingAttTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingAttTable")
{
}

std::unique_ptr<SourceMappingAttTable> SourceMappingAttTable::Create(RepositoryContext context,
                                                                     std::shared_ptr<Rdbms::IStatement> statement)
{
    // Runs before the switch, so an unsupported type throws and the default branch only ever sees
    // Oracle.
    CheckRepositoryType(context.databaseType);
    switch (context.databaseType)
    {
    case DatabaseSqlServer:
        return std::make_unique<SourceMappingAttTableSqlServer>(std::move(context), std::move(statement));
    case DatabaseDb2: return std::make_unique<SourceMappingAttTableDb2>(std::move(context), std::move(statement));
    case DatabaseTeradata:
        return std::make_unique<SourceMappingAttTableTeradata>(std::move(context), std::move(statement));
    default: return std::make_unique<SourceMappingAttTableOracle>(std::move(context), std::move(statement));
    }
}

// Copies every row of the source mapping in one statement, with targetMappingKey in place of its
// key. Rows the target already has stay, and a source without rows inserts nothing.
void SourceMappingAttTable::CopyToMapping(std::int32_t targetMappingKey, std::int32_t sourceMappingKey)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_att"} << L" (sma_source_mapping_key, " << DataColumns
        << L") SELECT " << targetMappingKey << L", " << DataColumns << L" FROM " << Table{L"qv_source_mapping_att"}
        << L" WHERE sma_source_mapping_key = " << sourceMappingKey;
    RunStatement(GetStatement(), sql.Finish());
}

// Reads from the versioned table with the same data columns, and copies only the rows stored under
// that version number.
void SourceMappingAttTable::CopyFromVersion(std::int32_t targetMappingKey, std::int32_t sourceMappingKey,
                                            std::int32_t versionNo)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_att"} << L" (sma_source_mapping_key, " << DataColumns
        << L") SELECT " << targetMappingKey << L", " << DataColumns << L" FROM " << Table{L"qv_source_mapping_att_v"}
        << L" WHERE sma_source_mapping_key = " << sourceMappingKey << L" AND sma_version_no = " << versionNo;
    RunStatement(GetStatement(), sql.Finish());
}

// Takes its select list from the row type, which keeps the list in step with the fields the rows
// are read into. It runs on GetSharedStatement, whereas the statements that write rows use
// GetStatement.
RowSet<SourceMappingAttTableRow> SourceMappingAttTable::GetByMappingKey(std::int32_t mappingKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingAttTableRow>()} << L" FROM "
        << Table{L"qv_source_mapping_att"} << L" WHERE sma_source_mapping_key = " << mappingKey;
    return RunQuery<SourceMappingAttTableRow>(GetSharedStatement(), sql.Finish());
}

// Sends each template key as a number or NULL through OptionalKey. For update key 42 and no custom
// key, the statement ends with ", 42, NULL)".
void SourceMappingAttTable::Insert(std::int32_t mappingKey, const std::wstring& genSpecExtend1,
                                   const std::wstring& genSpecExtend2, const std::wstring& whereExtend1,
                                   const std::wstring& whereExtend2, const std::wstring& buildParameter,
                                   const std::wstring& autoadd1, const std::wstring& autoadd2,
                                   const std::wstring& autoadd3, const std::wstring& autoadd4,
                                   const std::wstring& autoadd5, const std::wstring& autoaddProc,
                                   std::optional<std::int32_t> updateTemplateKey,
                                   std::optional<std::int32_t> customTemplateKey)
{
    InsertWithTemplateKeyExpressions(mappingKey, genSpecExtend1, genSpecExtend2, whereExtend1, whereExtend2,
                                     buildParameter, autoadd1, autoadd2, autoadd3, autoadd4, autoadd5, autoaddProc,
                                     OptionalKey(updateTemplateKey), OptionalKey(customTemplateKey));
}

void SourceMappingAttTable::InsertWithTemplateKeyExpressions(
    std::int32_t mappingKey, const std::wstring& genSpecExtend1, const std::wstring& genSpecExtend2,
    const std::wstring& whereExtend1, const std::wstring& whereExtend2, const std::wstring& buildParameter,
    const std::wstring& autoadd1, const std::wstring& autoadd2, const std::wstring& autoadd3,
    const std::wstring& autoadd4, const std::wstring& autoadd5, const std::wstring& autoaddProc,
    const std::wstring& updateTemplateKeyExpression, const std::wstring& customTemplateKeyExpression)
{
    // The insert is written without a terminator on every database.
    const std::wstring noTerminator;
    StatementText sql(GetTablePrefix(), noTerminator);
    sql << L"INSERT INTO " << Table{L"qv_source_mapping_att"} << L" (sma_source_mapping_key, " << DataColumns
        << L") VALUES (" << mappingKey;
    // The eleven texts go in as quoted literals, in the order of DataColumns.
    for (const std::wstring* text : {&genSpecExtend1, &genSpecExtend2, &whereExtend1, &whereExtend2, &buildParameter,
                                     &autoadd1, &autoadd2, &autoadd3, &autoadd4, &autoadd5, &autoaddProc})
        sql << L", " << Literal{*text};
    // The two key expressions are pasted unquoted as they stand, which lets a sub-select from the
    // import, or the number or NULL from Insert, take effect.
    sql << L", " << updateTemplateKeyExpression.c_str() << L", " << customTemplateKeyExpression.c_str() << L")";
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
