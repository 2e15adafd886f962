/*
 * Reads and writes source mapping headers in qv_source_mapping_tab, along with their settings rows
 * in qv_source_mapping_att and qv_source_mapping_xat. Create picks the subclass for the context's
 * database type. Each insert goes through InsertWithNewKey with the table, key column, sequence,
 * the InsertColumns list, a values writer, and WriteReadBack to find the new key; the two copy
 * methods pass a FROM clause to InsertCopy. Header reads start from SelectHeaders, add a WHERE or
 * joins, and finish in RunHeaderQuery. Table and short name comparisons ignore case through UPPER
 * on both sides.
 */
#include "DaoLib/sourcemapping/SourceMappingTabTable.h"

#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"
#include "DaoLib/sourcemapping/RepositoryTypes.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableTeradata.h"
#include "rdbms/ObjectTypeTables.h"

#include <stdexcept>
#include <string>

namespace Quorvelant::Dao
{
namespace
{
// The columns of an insert after the key, joined with ", ".
const wchar_t* const InsertColumns =
    L"smt_parent_obj_key, smt_table_name, smt_short_name, smt_description, smt_build_key, smt_update_key, "
    L"smt_gen_spec, smt_where, smt_attributes, smt_doc_1, smt_doc_2, smt_doc_3, smt_doc_4, smt_doc_5, smt_doc_6, "
    L"smt_doc_7, smt_doc_8, smt_doc_9, smt_doc_10, smt_doc_11, smt_doc_12, smt_doc_13, smt_doc_14, smt_doc_15, "
    L"smt_doc_16";

// A new header is found again by its parent and its table name.
void WriteReadBack(StatementText& sql, std::int32_t parentObjKey, const std::wstring& tableName)
{
    // Matches the table name in any letter case. The key found is the new row's only while no
    // other header of the same parent has that name in some letter case.
    sql << L"SELECT smt_source_mapping_key FROM " << Table{L"qv_source_mapping_tab"} << L" WHERE smt_parent_obj_key = "
        << parentObjKey << L" AND UPPER(smt_table_name) = UPPER(" << Literal{tableName} << L")";
}
} // namespace

SourceMappingTabTable::SourceMappingTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingTabTable")
{
}

std::unique_ptr<SourceMappingTabTable> SourceMappingTabTable::Create(RepositoryContext context,
                                                                     std::shared_ptr<Rdbms::IStatement> statement)
{
    // The type is validated before the switch; any type that passes and is not one of the three
    // named goes to the Oracle class.
    CheckRepositoryType(context.databaseType);
    switch (context.databaseType)
    {
    case DatabaseSqlServer:
        return std::make_unique<SourceMappingTabTableSqlServer>(std::move(context), std::move(statement));
    case DatabaseDb2: return std::make_unique<SourceMappingTabTableDb2>(std::move(context), std::move(statement));
    case DatabaseTeradata:
        return std::make_unique<SourceMappingTabTableTeradata>(std::move(context), std::move(statement));
    default: return std::make_unique<SourceMappingTabTableOracle>(std::move(context), std::move(statement));
    }
}

std::int32_t SourceMappingTabTable::InsertWithNumericKeys(std::int32_t parentObjKey, const std::wstring& tableName,
                                                          const std::wstring& shortName,
                                                          const std::wstring& description, std::int32_t buildKey,
                                                          std::int32_t updateKey, const std::wstring& genSpec,
                                                          const std::wstring& where, const std::wstring& attributes,
                                                          const SourceMappingDocs& docs)
{
    // The keys become their decimal text (42 gives 42) and take the expression path.
    return InsertWithKeyExpressions(parentObjKey, tableName, shortName, description, std::to_wstring(buildKey),
                                    std::to_wstring(updateKey), genSpec, where, attributes, docs);
}

std::int32_t SourceMappingTabTable::InsertWithKeyExpressions(
    std::int32_t parentObjKey, const std::wstring& tableName, const std::wstring& shortName,
    const std::wstring& description, const std::wstring& buildKeyExpression, const std::wstring& updateKeyExpression,
    const std::wstring& genSpec, const std::wstring& where, const std::wstring& attributes,
    const SourceMappingDocs& docs)
{
    // The key expressions are written as they stand, not quoted as literals, so the caller must
    // pass SQL that the database evaluates to a key. All the texts go through Literal.
    return InsertWithNewKey(
        GetStatement(), GetDatabaseType(), GetTablePrefix(), GetStatementTerminator(),
        {L"qv_source_mapping_tab", L"smt_source_mapping_key", L"qv_source_mapping_tab_seq", InsertColumns,
         [&](StatementText& sql) {
             sql << parentObjKey << L", " << Literal{tableName} << L", " << Literal{shortName} << L", "
                 << Literal{description} << L", " << buildKeyExpression.c_str() << L", " << updateKeyExpression.c_str()
                 << L", " << Literal{genSpec} << L", " << Literal{where} << L", " << Literal{attributes};
             // Appends the docs in order, one per smt_doc column.
             for (const std::wstring& doc : docs)
                 sql << L", " << Literal{doc};
         },
         [&](StatementText& sql) { WriteReadBack(sql, parentObjKey, tableName); }});
}

std::int32_t SourceMappingTabTable::InsertWithDefaults(std::int32_t parentObjKey, const std::wstring& tableName,
                                                       const std::wstring& shortName)
{
    // Keys are 0, the texts are empty, and the docs are a default SourceMappingDocs.
    const std::wstring empty;
    return InsertWithNumericKeys(parentObjKey, tableName, shortName, empty, 0, 0, empty, empty, empty, {});
}

std::int32_t SourceMappingTabTable::InsertCopyReadingNewKey(std::int32_t parentObjKey, const std::wstring& tableName,
                                                            const std::wstring& shortName, const CopySource& source)
{
    NewKeyInsert insert{
        L"qv_source_mapping_tab",
        L"smt_source_mapping_key",
        L"qv_source_mapping_tab_seq",
        InsertColumns,
        [&](StatementText& sql) {
            // Writes a select list rather than values. The parent, the names and the two zero keys
            // are new; every other column is read from the source row, and source then appends the
            // FROM clause. Hence fromSelect.
            sql << parentObjKey << L", " << Literal{tableName} << L", " << Literal{shortName}
                << L", smt_description, 0, 0, smt_gen_spec, smt_where, smt_attributes, smt_doc_1, smt_doc_2, "
                   L"smt_doc_3, smt_doc_4, smt_doc_5, smt_doc_6, smt_doc_7, smt_doc_8, smt_doc_9, smt_doc_10, "
                   L"smt_doc_11, smt_doc_12, smt_doc_13, smt_doc_14, smt_doc_15, smt_doc_16 ";
            source(sql);
        },
        [&](StatementText& sql) { WriteReadBack(sql, parentObjKey, tableName); }};
    insert.fromSelect = true;
    return InsertWithNewKey(GetStatement(), GetDatabaseType(), GetTablePrefix(), GetStatementTerminator(), insert);
}

std::int32_t SourceMappingTabTable::CopyMapping(std::int32_t parentObjKey, const std::wstring& tableName,
                                                const std::wstring& shortName, std::int32_t sourceMappingKey)
{
    // Passes a FROM clause that selects the source header by its key.
    return InsertCopy(parentObjKey, tableName, shortName, [sourceMappingKey](StatementText& sql) {
        sql << L"FROM " << Table{L"qv_source_mapping_tab"} << L" WHERE smt_source_mapping_key = " << sourceMappingKey;
    });
}

std::int32_t SourceMappingTabTable::CopyMappingFromVersion(std::int32_t parentObjKey, const std::wstring& tableName,
                                                           const std::wstring& shortName, std::int32_t sourceMappingKey,
                                                           std::int32_t versionNo)
{
    // Same, but from qv_source_mapping_tab_v, where the key together with smt_version_no picks one
    // stored version.
    return InsertCopy(parentObjKey, tableName, shortName, [sourceMappingKey, versionNo](StatementText& sql) {
        sql << L"FROM " << Table{L"qv_source_mapping_tab_v"} << L" WHERE smt_source_mapping_key = " << sourceMappingKey
            << L" AND smt_version_no = " << versionNo;
    });
}

// Returns unfinished text so each getter can append its WHERE or joins; RunHeaderQuery finishes
// it.
StatementText SourceMappingTabTable::SelectHeaders() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<SourceMappingTabTableRow>()} << L" FROM "
        << Table{L"qv_source_mapping_tab"};
    return sql;
}

RowSet<SourceMappingTabTableRow> SourceMappingTabTable::RunHeaderQuery(const StatementText& sql)
{
    return RunQuery<SourceMappingTabTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<SourceMappingTabTableRow> SourceMappingTabTable::GetByKey(std::int32_t mappingKey)
{
    StatementText sql = SelectHeaders();
    sql << L" WHERE smt_source_mapping_key = " << mappingKey;
    return RunHeaderQuery(sql);
}

RowSet<SourceMappingTabTableRow> SourceMappingTabTable::GetByParentObjKey(std::int32_t parentObjKey)
{
    StatementText sql = SelectHeaders();
    sql << L" WHERE smt_parent_obj_key = " << parentObjKey;
    return RunHeaderQuery(sql);
}

RowSet<SourceMappingTabTableRow> SourceMappingTabTable::GetByParentObjectName(const std::wstring& objectName)
{
    StatementText sql = SelectHeaders();
    // oo_name is compared without UPPER, unlike the table and short name lookups.
    sql << L" JOIN " << Table{L"qv_obj_object"} << L" ON smt_parent_obj_key = oo_obj_key WHERE oo_name = "
        << Literal{objectName};
    return RunHeaderQuery(sql);
}

RowSet<SourceMappingTabTableRow> SourceMappingTabTable::GetByParentAndTableName(std::int32_t parentObjKey,
                                                                                const std::wstring& tableName)
{
    StatementText sql = SelectHeaders();
    sql << L" WHERE smt_parent_obj_key = " << parentObjKey << L" AND UPPER(smt_table_name) = UPPER("
        << Literal{tableName} << L")";
    return RunHeaderQuery(sql);
}

RowSet<SourceMappingTabTableRow> SourceMappingTabTable::GetByParentObjKeys(const std::set<std::int32_t>& parentObjKeys)
{
    // An empty set gives an empty row set without a query, since IN () is not valid SQL.
    if (parentObjKeys.empty())
        return RowSet<SourceMappingTabTableRow>(OpenEmptyRowSet<SourceMappingTabTableRow>());
    StatementText sql = SelectHeaders();
    sql << L" WHERE smt_parent_obj_key IN (";
    bool first = true;
    // std::set yields sorted, unique keys, so {7, 3} writes IN (3,7).
    for (const std::int32_t key : parentObjKeys)
    {
        sql << (first ? L"" : L",") << key;
        first = false;
    }
    sql << L")";
    return RunHeaderQuery(sql);
}

RowSet<SourceMappingTabTableRow> SourceMappingTabTable::GetByTableName(const std::wstring& tableName)
{
    StatementText sql = SelectHeaders();
    sql << L" WHERE UPPER(smt_table_name) = UPPER(" << Literal{tableName} << L")";
    return RunHeaderQuery(sql);
}

RowSet<SourceMappingTabTableRow> SourceMappingTabTable::GetByShortName(const std::wstring& shortName)
{
    StatementText sql = SelectHeaders();
    sql << L" WHERE UPPER(smt_short_name) = UPPER(" << Literal{shortName} << L")";
    return RunHeaderQuery(sql);
}

std::int32_t SourceMappingTabTable::CountByParentObjKey(std::int32_t parentObjKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT COUNT(*) FROM " << Table{L"qv_source_mapping_tab"} << L" WHERE smt_parent_obj_key = "
        << parentObjKey;
    const std::int32_t count = ReadNumber(GetStatement(), sql.Finish());
    // A negative read is reported as 0.
    return count < 0 ? 0 : count;
}

RowSet<SourceMappingTabTableRow> SourceMappingTabTable::GetAll()
{
    return RunHeaderQuery(SelectHeaders());
}

RowSet<SourceMappingTabTableRow> SourceMappingTabTable::GetOrphans()
{
    StatementText sql = SelectHeaders();
    // Selects headers whose parent key matches no object.
    sql << L" WHERE smt_parent_obj_key NOT IN ( SELECT oo_obj_key FROM " << Table{L"qv_obj_object"} << L" )";
    return RunHeaderQuery(sql);
}

RowSet<SourceMappingTabTableOrphanAttRow> SourceMappingTabTable::GetOrphanAttRows()
{
    StatementText sql = NewStatementText();
    // Selects settings rows whose mapping key has no header; GetOrphanXatRows does the same for
    // qv_source_mapping_xat.
    sql << L"SELECT sma_source_mapping_key FROM " << Table{L"qv_source_mapping_att"}
        << L" WHERE sma_source_mapping_key NOT IN ( SELECT smt_source_mapping_key FROM "
        << Table{L"qv_source_mapping_tab"} << L" )";
    return RunQuery<SourceMappingTabTableOrphanAttRow>(GetSharedStatement(), sql.Finish());
}

RowSet<SourceMappingTabTableOrphanXatRow> SourceMappingTabTable::GetOrphanXatRows()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT smx_source_mapping_key FROM " << Table{L"qv_source_mapping_xat"}
        << L" WHERE smx_source_mapping_key NOT IN ( SELECT smt_source_mapping_key FROM "
        << Table{L"qv_source_mapping_tab"} << L" )";
    return RunQuery<SourceMappingTabTableOrphanXatRow>(GetSharedStatement(), sql.Finish());
}

RowSet<SourceMappingTabTableUsedNameRow> SourceMappingTabTable::FindUsedNames(const std::vector<std::wstring>& names,
                                                                              const wchar_t* column)
{
    // No names means no query and an empty row set.
    if (names.empty())
        return RowSet<SourceMappingTabTableUsedNameRow>(OpenEmptyRowSet<SourceMappingTabTableUsedNameRow>());
    StatementText sql = NewStatementText();
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        if (index > 0)
            sql << L"UNION ALL\n";
        // Writes one SELECT per name, joined by UNION ALL, each returning the name's index once
        // per header that uses it. Example: for names {a, b} with b used twice, the rows are 1 and
        // 1, and an unused name gives no row. column is written raw; the two callers pass constant
        // column names.
        sql << L"SELECT " << static_cast<std::int32_t>(index) << L" array_index FROM "
            << Table{L"qv_source_mapping_tab"} << L" WHERE UPPER(" << column << L") = UPPER(" << Literal{names[index]}
            << L")\n";
    }
    return RunQuery<SourceMappingTabTableUsedNameRow>(GetSharedStatement(), sql.Finish());
}

RowSet<SourceMappingTabTableUsedNameRow>
SourceMappingTabTable::FindUsedTableNames(const std::vector<std::wstring>& names)
{
    return FindUsedNames(names, L"smt_table_name");
}

RowSet<SourceMappingTabTableUsedNameRow>
SourceMappingTabTable::FindUsedShortNames(const std::vector<std::wstring>& names)
{
    return FindUsedNames(names, L"smt_short_name");
}

RowSet<SourceMappingTabTableRow> SourceMappingTabTable::GetByProjectDescription(const std::wstring& description)
{
    StatementText sql = SelectHeaders();
    // Comma joins after the FROM of SelectHeaders: the project by description, its object map,
    // then the headers of those objects. A header in several matching projects comes back once per
    // match.
    sql << L", " << Table{L"qv_obj_project"} << L", " << Table{L"qv_obj_pro_map"}
        << L" WHERE UPPER(op_description) = UPPER(" << Literal{description}
        << L") AND smt_parent_obj_key = opm_obj_key AND opm_project_key = op_project_key";
    return RunHeaderQuery(sql);
}

RowSet<SourceMappingTabTableRow> SourceMappingTabTable::GetByGroupDescription(const std::wstring& description)
{
    StatementText sql = SelectHeaders();
    // Joins the group by description, its projects, their object maps, then the headers; a header
    // reached through several matches repeats in the same way.
    sql << L", " << Table{L"qv_obj_pro_map"} << L", " << Table{L"qv_pro_gro_map"} << L", " << Table{L"qv_obj_group"}
        << L" WHERE UPPER(og_description) = UPPER(" << Literal{description}
        << L") AND smt_parent_obj_key = opm_obj_key AND pgm_project_key = opm_project_key AND pgm_group_key = "
           L"og_group_key";
    return RunHeaderQuery(sql);
}

bool SourceMappingTabTable::UpdateByKey(std::int32_t mappingKey, std::int32_t parentObjKey,
                                        const std::wstring& tableName, const std::wstring& shortName,
                                        const std::wstring& description, std::int32_t buildKey, std::int32_t updateKey,
                                        const std::wstring& attributes, const SourceMappingDocs& docs)
{
    StatementText sql = NewStatementText();
    // Sets every header column except smt_gen_spec and smt_where, which keep their values.
    sql << L"UPDATE " << Table{L"qv_source_mapping_tab"} << L" SET smt_parent_obj_key = " << parentObjKey
        << L", smt_table_name = " << Literal{tableName} << L", smt_short_name = " << Literal{shortName}
        << L", smt_description = " << Literal{description} << L", smt_build_key = " << buildKey
        << L", smt_update_key = " << updateKey << L", smt_attributes = " << Literal{attributes};
    for (std::size_t i = 0; i < docs.size(); ++i)
        sql << L", smt_doc_" << static_cast<std::int32_t>(i + 1) << L" = " << Literal{docs[i]};
    sql << L" WHERE smt_source_mapping_key = " << mappingKey;
    return RunChange(sql.Finish());
}

bool SourceMappingTabTable::UpdateBuildKeyAndUpdateKey(std::int32_t mappingKey, std::optional<std::int32_t> buildKey,
                                                       std::optional<std::int32_t> updateKey)
{
    // With nothing to set, the method returns true without running a statement.
    if (!buildKey && !updateKey)
        return true;
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_source_mapping_tab"} << L" SET ";
    if (buildKey)
        sql << L"smt_build_key = " << *buildKey;
    // Example: build 5 and update 8 write SET smt_build_key = 5, smt_update_key = 8. If only one
    // is given, just that one is written, without a comma.
    if (buildKey && updateKey)
        sql << L", ";
    if (updateKey)
        sql << L"smt_update_key = " << *updateKey;
    sql << L" WHERE smt_source_mapping_key = " << mappingKey;
    return RunChange(sql.Finish());
}

bool SourceMappingTabTable::CopyAttributesFromTableObject(int objectType, std::int32_t objectKey,
                                                          std::int32_t mappingKey)
{
    const auto [table, prefix] = Rdbms::GetMetaTabTableNameAndColumnPrefix(objectType);
    const wchar_t* p = prefix.c_str();

    StatementText header = NewStatementText();
    // Updates only an existing header: the build and update keys become 0, and gen spec and where
    // come from the object's table row. If that row is missing, none of the three MERGEs finds a
    // source row.
    header << L"MERGE INTO " << Table{L"qv_source_mapping_tab"} << L" USING (SELECT * FROM " << Table{table.c_str()}
           << L" WHERE " << p << L"_obj_key = " << objectKey << L") src ON (smt_source_mapping_key = " << mappingKey
           << L") WHEN MATCHED THEN UPDATE SET smt_build_key = 0, smt_update_key = 0, smt_gen_spec = " << p
           << L"_gen_spec, smt_where = " << p << L"_where";
    if (!RunChange(header.Finish()))
        return false;

    // Picks the value of the first 'L' position carrying the indicator, else NULL. '1' yields the
    // update template key and '2' the custom one, the reverse of CopyMappingToParentTable.
    const auto templateKey = [](StatementText& sql, const wchar_t* indicator) {
        sql << L"CASE";
        for (std::int32_t n = 1; n <= 12; ++n)
            sql << L" WHEN L.ta_ind_" << n << L" = '" << indicator << L"' THEN L.ta_val_" << n;
        sql << L" ELSE NULL END";
    };
    // The alias doubles as the ta_type value, so alias P joins the 'P' row. The left joins leave a
    // missing type's columns NULL.
    const auto joinAttributes = [&](StatementText& sql, const wchar_t* alias) {
        sql << L" LEFT JOIN " << Table{L"qv_table_attributes"} << L" " << alias << L" ON " << p << L"_obj_key = "
            << alias << L".ta_obj_key AND " << alias << L".ta_type = '" << alias << L"'";
    };
    StatementText attributes = NewStatementText();
    // Reverses the 'P' and 'A' column pairs of SourceMappingParentTabTable. It updates the
    // mapping's att row, or inserts one keyed by mappingKey.
    attributes << L"MERGE INTO " << Table{L"qv_source_mapping_att"}
               << L" USING (SELECT P.ta_text_6 gen_spec_extend_1, P.ta_text_7 gen_spec_extend_2, P.ta_text_3 "
                  L"where_extend_1, P.ta_text_4 where_extend_2, P.ta_text_1 build_parameter, A.ta_text_1 autoadd_1, "
                  L"A.ta_text_2 autoadd_2, A.ta_text_3 autoadd_3, A.ta_text_4 autoadd_4, A.ta_text_5 autoadd_5, "
                  L"A.ta_text_10 autoadd_proc, ";
    templateKey(attributes, L"1");
    attributes << L" update_template_key, ";
    templateKey(attributes, L"2");
    attributes << L" custom_template_key FROM " << Table{table.c_str()};
    joinAttributes(attributes, L"P");
    joinAttributes(attributes, L"A");
    joinAttributes(attributes, L"L");
    attributes << L" WHERE " << p << L"_obj_key = " << objectKey << L") src ON (sma_source_mapping_key = " << mappingKey
               << L") WHEN MATCHED THEN UPDATE SET sma_gen_spec_extend_1 = gen_spec_extend_1, sma_gen_spec_extend_2 "
                  L"= gen_spec_extend_2, sma_where_extend_1 = where_extend_1, sma_where_extend_2 = where_extend_2, "
                  L"sma_build_parameter = build_parameter, sma_autoadd_1 = autoadd_1, sma_autoadd_2 = autoadd_2, "
                  L"sma_autoadd_3 = autoadd_3, sma_autoadd_4 = autoadd_4, sma_autoadd_5 = autoadd_5, "
                  L"sma_autoadd_proc = autoadd_proc, sma_update_template_key = update_template_key, "
                  L"sma_custom_template_key = custom_template_key WHEN NOT MATCHED THEN INSERT "
                  L"(sma_source_mapping_key, sma_gen_spec_extend_1, sma_gen_spec_extend_2, sma_where_extend_1, "
                  L"sma_where_extend_2, sma_build_parameter, sma_autoadd_1, sma_autoadd_2, sma_autoadd_3, "
                  L"sma_autoadd_4, sma_autoadd_5, sma_autoadd_proc, sma_update_template_key, "
                  L"sma_custom_template_key) VALUES ("
               << mappingKey
               << L", gen_spec_extend_1, gen_spec_extend_2, where_extend_1, where_extend_2, build_parameter, "
                  L"autoadd_1, autoadd_2, autoadd_3, autoadd_4, autoadd_5, autoadd_proc, update_template_key, "
                  L"custom_template_key)";
    if (!RunChange(attributes.Finish()))
        return false;

    StatementText extended = NewStatementText();
    // Copies the 'C' texts 1 to 6 into the custom settings, updating or inserting the xat row in
    // the same way.
    extended << L"MERGE INTO " << Table{L"qv_source_mapping_xat"}
             << L" USING (SELECT C.ta_text_1 custom_gen_spec, C.ta_text_2 custom_gen_spec_extend_1, C.ta_text_3 "
                L"custom_gen_spec_extend_2, C.ta_text_4 custom_where, C.ta_text_5 custom_where_extend_1, C.ta_text_6 "
                L"custom_where_extend_2 FROM "
             << Table{table.c_str()};
    joinAttributes(extended, L"C");
    extended << L" WHERE " << p << L"_obj_key = " << objectKey << L") src ON (smx_source_mapping_key = " << mappingKey
             << L") WHEN MATCHED THEN UPDATE SET smx_custom_gen_spec = custom_gen_spec, smx_custom_gen_spec_extend_1 "
                L"= custom_gen_spec_extend_1, smx_custom_gen_spec_extend_2 = custom_gen_spec_extend_2, "
                L"smx_custom_where = custom_where, smx_custom_where_extend_1 = custom_where_extend_1, "
                L"smx_custom_where_extend_2 = custom_where_extend_2 WHEN NOT MATCHED THEN INSERT "
                L"(smx_source_mapping_key, smx_custom_gen_spec, smx_custom_gen_spec_extend_1, "
                L"smx_custom_gen_spec_extend_2, smx_custom_where, smx_custom_where_extend_1, "
                L"smx_custom_where_extend_2) VALUES ("
             << mappingKey
             << L", custom_gen_spec, custom_gen_spec_extend_1, custom_gen_spec_extend_2, custom_where, "
                L"custom_where_extend_1, custom_where_extend_2)";
    // An earlier MERGE that reports false ends the method; otherwise this last result is returned.
    return RunChange(extended.Finish());
}

// The column rows go with the header, so that no mapping key is left behind in qv_source_mapping_col; and all
// four deletes hold together, so that a failure leaves the mapping whole.
void SourceMappingTabTable::DeleteWithAttributes(std::int32_t mappingKey)
{
    const auto deleteFrom = [&](const wchar_t* table, const wchar_t* keyColumn) {
        StatementText sql = NewStatementText();
        sql << L"DELETE FROM " << Table{table} << L" WHERE " << keyColumn << L" = " << mappingKey;
        return sql.Finish();
    };
    // Each delete is keyed only on the mapping key, so a key without a header still removes any
    // att, xat or col rows left under it.
    RunInOneTransaction(GetStatement(), GetDatabaseType(), GetStatementTerminator(),
                        {deleteFrom(L"qv_source_mapping_tab", L"smt_source_mapping_key"),
                         deleteFrom(L"qv_source_mapping_att", L"sma_source_mapping_key"),
                         deleteFrom(L"qv_source_mapping_xat", L"smx_source_mapping_key"),
                         deleteFrom(L"qv_source_mapping_col", L"smc_source_mapping_key")});
}
} // namespace Quorvelant::Dao
