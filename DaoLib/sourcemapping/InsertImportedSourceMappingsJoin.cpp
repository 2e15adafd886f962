/*
 * Turns rows that an importer filled with names into inserts on the four source-mapping tables.
 * Each method first reads every text column of its row into strings and then hands them to the
 * matching table's insert. Object names and parent-column names are not resolved here: each
 * becomes a parenthesised sub-select that the database evaluates inside the insert. InsertTab
 * returns what the header insert returns, and the caller passes that as mappingKey to the other
 * three methods. ParentColumnLookup joins through the header of that key, so the header must be
 * inserted before its column rows.
 */
#include "DaoLib/sourcemapping/InsertImportedSourceMappingsJoin.h"

#include "DaoLib/core/StatementText.h"
#include "rdbms/ColumnData.h"
#include "rdbms/ObjectTypeTables.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
namespace
{
using TextColumn = Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>;

// Every text is read before a statement is built, so that an unreadable column sends nothing.
template <std::size_t Count>
std::array<std::wstring, Count> ReadTexts(const std::array<const TextColumn*, Count>& columns)
{
    // Fills the strings in the order of the pointers, so texts[i] always comes from the column at
    // position i of the list the caller wrote.
    std::array<std::wstring, Count> texts;
    for (std::size_t i = 0; i < Count; ++i)
        texts[i] = Rdbms::WideColumnToWString(*columns[i]);
    return texts;
}

// Puts the named columns first and the doc columns after them. With 8 named columns and 16 docs,
// texts 0 to 7 are the named ones and texts 8 to 23 are doc_1 to doc_16.
template <std::size_t Count, std::size_t DocCount>
std::array<std::wstring, Count + DocCount> ReadTexts(const std::array<const TextColumn*, Count>& columns,
                                                     const std::array<TextColumn, DocCount>& docs)
{
    std::array<const TextColumn*, Count + DocCount> all{};
    for (std::size_t i = 0; i < Count; ++i)
        all[i] = columns[i];
    for (std::size_t i = 0; i < DocCount; ++i)
        all[Count + i] = &docs[i];
    return ReadTexts(all);
}
} // namespace

// All four tables share the one statement. Context and statement are copied for the first three
// and moved only into the last. That works because members are initialised in declaration order,
// with columns declared last, so the moves must stay in the last initializer.
InsertImportedSourceMappingsJoin::InsertImportedSourceMappingsJoin(RepositoryContext context,
                                                                   std::shared_ptr<Rdbms::IStatement> statement)
    : tablePrefix(context.tablePrefix), headers(SourceMappingTabTable::Create(context, statement)),
      buildAttributes(SourceMappingAttTable::Create(context, statement)),
      extendedAttributes(SourceMappingXatTable::Create(context, statement)),
      columns(SourceMappingColTable::Create(std::move(context), std::move(statement)))
{
}

std::wstring InsertImportedSourceMappingsJoin::ObjectKeyLookup(const std::wstring& name) const
{
    // Built without a terminator so that the text can sit inside another statement as a value.
    StatementText sql(tablePrefix, NoTerminator);
    // Both sides go through UPPER, so the match ignores letter case. A name that matches no object
    // makes the sub-select yield NULL.
    sql << L"(SELECT oo_obj_key FROM " << Table{L"qv_obj_object"} << L" WHERE UPPER(oo_name) = UPPER(" << Literal{name}
        << L"))";
    return sql.Finish();
}

std::int32_t InsertImportedSourceMappingsJoin::InsertTab(std::int32_t parentObjKey,
                                                         const ImportedSourceMappingTabRow& row)
{
    // Eight named texts come first, then the sixteen docs. Texts 3 and 4 are the build and update
    // procedure names; they become key sub-selects instead of being sent as text.
    const auto texts = ReadTexts<8>({&row.table_name, &row.short_name, &row.description, &row.build_procedure_name,
                                     &row.update_procedure_name, &row.gen_spec, &row.where_clause, &row.attributes},
                                    row.docs);
    // doc_1 takes texts[8] and doc_16 takes texts[23].
    SourceMappingDocs docs;
    for (std::size_t i = 0; i < docs.size(); ++i)
        docs[i] = texts[8 + i];
    // The header receives the parent key as given, the texts as literals and the two procedure
    // keys as expressions.
    return headers->InsertWithKeyExpressions(parentObjKey, texts[0], texts[1], texts[2], ObjectKeyLookup(texts[3]),
                                             ObjectKeyLookup(texts[4]), texts[5], texts[6], texts[7], docs);
}

void InsertImportedSourceMappingsJoin::InsertAtt(std::int32_t mappingKey, const ImportedSourceMappingAttRow& row)
{
    // The last two of the thirteen texts are template names, which become sub-selects; the other
    // eleven go in as text.
    const auto texts =
        ReadTexts<13>({&row.gen_spec_extend_1, &row.gen_spec_extend_2, &row.where_extend_1, &row.where_extend_2,
                       &row.build_parameter, &row.autoadd_1, &row.autoadd_2, &row.autoadd_3, &row.autoadd_4,
                       &row.autoadd_5, &row.autoadd_proc, &row.update_template_name, &row.custom_template_name});
    buildAttributes->InsertWithTemplateKeyExpressions(mappingKey, texts[0], texts[1], texts[2], texts[3], texts[4],
                                                      texts[5], texts[6], texts[7], texts[8], texts[9], texts[10],
                                                      ObjectKeyLookup(texts[11]), ObjectKeyLookup(texts[12]));
}

void InsertImportedSourceMappingsJoin::InsertXat(std::int32_t mappingKey, const ImportedSourceMappingXatRow& row)
{
    const auto texts = ReadTexts<6>({&row.custom_gen_spec, &row.custom_gen_spec_extend_1, &row.custom_gen_spec_extend_2,
                                     &row.custom_where, &row.custom_where_extend_1, &row.custom_where_extend_2});
    extendedAttributes->Insert(mappingKey, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
}

void InsertImportedSourceMappingsJoin::InsertCol(std::int32_t mappingKey, int parentObjectType,
                                                 const ImportedSourceMappingColRow& row)
{
    // Gives the parent type's column table name and its column prefix, which ParentColumnLookup
    // pastes into the sub-select.
    const auto columnTable = Rdbms::GetMetaColTableNameAndColumnPrefix(parentObjectType);
    const auto texts = ReadTexts<10>({&row.parent_column_name, &row.src_table, &row.src_column, &row.transform_type,
                                      &row.transform_model, &row.transform_code, &row.join_flag, &row.src_strategy,
                                      &row.pre_join_source, &row.attributes},
                                     row.docs);
    // texts[0] is the parent column name, resolved through the lookup, so values[i] takes texts[i
    // + 1], with src_table first.
    SourceMappingColumnTexts values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = texts[1 + i];
    columns->InsertWithParentColExpression(mappingKey, ParentColumnLookup(columnTable, mappingKey, texts[0]), values);
}

std::wstring
InsertImportedSourceMappingsJoin::ParentColumnLookup(const std::pair<std::wstring, std::wstring>& columnTable,
                                                     std::int32_t mappingKey, const std::wstring& columnName) const
{
    // The prefix is pasted bare before _col_key, _obj_key and _col_name, so a prefix p gives
    // p_col_key, p_obj_key and p_col_name.
    const wchar_t* const cp = columnTable.second.c_str();
    StatementText sql(tablePrefix, NoTerminator);
    // The join through the header of mappingKey keeps the search to the columns of that header's
    // parent. The name is matched in any letter case.
    sql << L"(SELECT " << cp << L"_col_key FROM " << Table{columnTable.first.c_str()} << L" JOIN "
        << Table{L"qv_source_mapping_tab"} << L" ON " << cp
        << L"_obj_key = smt_parent_obj_key WHERE smt_source_mapping_key = " << mappingKey << L" AND UPPER(" << cp
        << L"_col_name) = UPPER(" << Literal{columnName} << L"))";
    return sql.Finish();
}
} // namespace Quorvelant::Dao
