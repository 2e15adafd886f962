/*
 * Reads a parent object's table-row keys, clears that row's settings, and fills the row and its
 * qv_table_attributes rows from a source mapping. The table name and column prefix come from the
 * parent's object type. Attribute rows are told apart by ta_type: 'P', 'A' and 'C' hold texts, and
 * 'L' holds twelve link positions, each with a text, an indicator and a value. Clearing runs its
 * five statements in one transaction. Copying checks the mapping's owner and the room for links,
 * then runs one MERGE after another and stops at the first that reports false.
 */
#include "DaoLib/sourcemapping/SourceMappingParentTabTable.h"

#include "DaoLib/core/PrefixedRowSet.h"
#include "DaoLib/core/ReadColumns.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ObjectTypeTables.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Quorvelant::Dao
{
namespace
{
// "ta_text_1 = text_1, ..." over the twelve positions: texts, then indicators, then values.
void WriteLinkAssignments(StatementText& sql)
{
    // Puts the separator before every assignment but the first.
    bool first = true;
    for (const wchar_t* part : {L"text", L"ind", L"val"})
        for (std::int32_t n = 1; n <= 12; ++n)
        {
            // Writes 36 assignments: texts 1 to 12, then ind 1 to 12, then val 1 to 12. The
            // right-hand names are the text_n, ind_n and val_n columns that each caller's source
            // select must define.
            sql << (first ? L"" : L", ") << L"ta_" << part << L"_" << n << L" = " << part << L"_" << n;
            first = false;
        }
}

// The two link kinds a mapping carries: the indicator and the word in the mapping's column name.
struct LinkKind
{
    const wchar_t* indicator;
    const wchar_t* name;
};

// Indicator '1' goes with sma_update_template_key and '2' with sma_custom_template_key. Both loops
// take update first, so CheckRoomForLinks claims positions in the order the MERGEs fill them.
// Clearing treats exactly these two indicators as a mapping's links.
const std::array<LinkKind, 2> LinkKinds{{{L"1", L"update"}, {L"2", L"custom"}}};
} // namespace

SourceMappingParentTabTable::SourceMappingParentTabTable(RepositoryContext context,
                                                         std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingParentTabTable")
{
}

// With column prefix p, this selects p_obj_key, p_build_key and p_update_key of the one parent
// row. RunPrefixedQuery passes the prefix on, so SourceMappingParentTabTableRow binds the same
// names.
RowSet<SourceMappingParentTabTableRow> SourceMappingParentTabTable::GetParentTable(int parentObjectType,
                                                                                   std::int32_t parentObjKey)
{
    const auto [table, prefix] = Rdbms::GetMetaTabTableNameAndColumnPrefix(parentObjectType);
    // Points into prefix, which lives until the function returns.
    const wchar_t* p = prefix.c_str();
    StatementText sql = NewStatementText();
    sql << L"SELECT " << p << L"_obj_key, " << p << L"_build_key, " << p << L"_update_key\nFROM "
        << Table{table.c_str()} << L"\nWHERE " << p << L"_obj_key = " << parentObjKey;
    return RunPrefixedQuery<SourceMappingParentTabTableRow>(GetSharedStatement(), sql.Finish(), prefix);
}

// All five statements or none: a parent without one of the attribute rows is still cleared in full.
bool SourceMappingParentTabTable::ClearParentTableSettings(int parentObjectType, std::int32_t parentObjKey)
{
    const auto [table, prefix] = Rdbms::GetMetaTabTableNameAndColumnPrefix(parentObjectType);
    const wchar_t* p = prefix.c_str();
    StatementText exists = NewStatementText();
    exists << L"SELECT COUNT(*) FROM " << Table{table.c_str()} << L" WHERE " << p << L"_obj_key = " << parentObjKey;
    // A count of zero or less means there is no table row, so the method returns false and changes
    // nothing.
    if (ReadNumber(GetStatement(), exists.Finish()) <= 0)
        return false;

    StatementText tableRow = NewStatementText();
    // Clears the four settings that CopyMappingToParentTable fills; the object key stays.
    tableRow << L"UPDATE " << Table{table.c_str()} << L" SET " << p << L"_build_key = NULL, " << p
             << L"_update_key = NULL, " << p << L"_gen_spec = NULL, " << p << L"_where = NULL WHERE " << p
             << L"_obj_key = " << parentObjKey;
    // Builds an UPDATE on the parent's attribute row of one type. A type without a row updates
    // nothing, and the transaction goes on.
    const auto clearTexts = [&](const wchar_t* assignments, const wchar_t* type) {
        StatementText sql = NewStatementText();
        sql << L"UPDATE " << Table{L"qv_table_attributes"} << L" SET " << assignments << L" WHERE ta_obj_key = "
            << parentObjKey << L" AND ta_type = '" << type << L"'";
        return sql.Finish();
    };
    StatementText links = NewStatementText();
    links << L"MERGE INTO " << Table{L"qv_table_attributes"} << L" USING (SELECT ";
    bool first = true;
    for (const auto& [part, column] :
         {std::pair{L"text", L"ta_text_"}, std::pair{L"ind", L"ta_ind_"}, std::pair{L"val", L"ta_val_"}})
        for (std::int32_t n = 1; n <= 12; ++n)
        {
            // Each CASE tests the position's indicator for all three parts, so a position holding
            // '1' or '2' loses its text, indicator and value together, while the other positions
            // keep theirs. Example: ta_ind_4 = '2' makes text_4, ind_4 and val_4 NULL.
            links << (first ? L"" : L", ") << L"CASE WHEN ta_ind_" << n << L" IN ('1', '2') THEN NULL ELSE " << column
                  << n << L" END " << part << L"_" << n;
            first = false;
        }
    // The source is the parent's own 'L' row; without one, the MERGE matches nothing.
    links << L" FROM " << Table{L"qv_table_attributes"} << L" WHERE ta_obj_key = " << parentObjKey
          << L" AND ta_type = 'L') src ON (ta_obj_key = " << parentObjKey
          << L" AND ta_type = 'L') WHEN MATCHED THEN UPDATE SET ";
    WriteLinkAssignments(links);
    RunInOneTransaction(
        GetStatement(), GetRepositoryType(), GetStatementTerminator(),
        {tableRow.Finish(),
         clearTexts(L"ta_text_6 = NULL, ta_text_7 = NULL, ta_text_3 = NULL, ta_text_4 = NULL, ta_text_1 = NULL", L"P"),
         clearTexts(L"ta_text_1 = NULL, ta_text_2 = NULL, ta_text_3 = NULL, ta_text_4 = NULL, ta_text_5 = NULL, "
                    L"ta_text_10 = NULL",
                    L"A"),
         clearTexts(L"ta_text_1 = NULL, ta_text_2 = NULL, ta_text_3 = NULL, ta_text_4 = NULL, ta_text_5 = NULL, "
                    L"ta_text_6 = NULL",
                    L"C"),
         links.Finish()});
    return true;
}

void SourceMappingParentTabTable::CheckRoomForLinks(std::int32_t parentObjKey, std::int32_t mappingKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT ";
    for (std::int32_t n = 1; n <= 12; ++n)
        sql << (n > 1 ? L", " : L"") << L"ta_ind_" << n;
    sql << L" FROM " << Table{L"qv_table_attributes"} << L" WHERE ta_obj_key = " << parentObjKey
        << L" AND ta_type = 'L'";
    std::optional<std::vector<std::wstring>> indicators = ReadTexts(GetStatement(), sql.Finish(), 12, 1);
    // With no 'L' row at all, the link MERGEs insert one, so there is room.
    if (!indicators)
        return;
    // Mirrors the slot choice in the SQL: first a position already holding the kind's indicator,
    // else the first empty one. Marking the chosen slot keeps the second kind off it. Example: if
    // only position 9 is empty and no position holds '1' or '2', update takes 9, custom finds
    // nothing, and the method throws.
    for (const LinkKind& kind : LinkKinds)
    {
        auto slot = std::find(indicators->begin(), indicators->end(), kind.indicator);
        if (slot == indicators->end())
            slot = std::find(indicators->begin(), indicators->end(), L"");
        if (slot == indicators->end())
            throw std::runtime_error("All 12 template-link positions of object " + std::to_string(parentObjKey)
                                     + " are taken; the template links of source mapping " + std::to_string(mappingKey)
                                     + " are not copied");
        *slot = kind.indicator;
    }
}

// Order of steps: owner check, room check, table row, then 'P', 'A', the two link kinds and 'C'.
// Both checks run before the first write, so a mismatch or a full link row throws with nothing
// changed.
bool SourceMappingParentTabTable::CopyMappingToParentTable(int parentObjectType, std::int32_t parentObjKey,
                                                           std::int32_t mappingKey)
{
    const auto [table, prefix] = Rdbms::GetMetaTabTableNameAndColumnPrefix(parentObjectType);
    const wchar_t* p = prefix.c_str();

    // The attribute rows are written for the mapping's own parent: the table row must be the same object's.
    StatementText owner = NewStatementText();
    owner << L"SELECT smt_parent_obj_key FROM " << Table{L"qv_source_mapping_tab"}
          << L" WHERE smt_source_mapping_key = " << mappingKey;
    const std::optional<std::int32_t> parent = ReadOptionalNumber(GetStatement(), owner.Finish());
    // No header has this key, so the method returns false before any check or change.
    if (!parent)
        return false;
    if (*parent != parentObjKey)
        throw std::invalid_argument("Source mapping " + std::to_string(mappingKey) + " belongs to object "
                                    + std::to_string(*parent) + ", not to object " + std::to_string(parentObjKey)
                                    + "; its settings are not copied");
    CheckRoomForLinks(parentObjKey, mappingKey);

    StatementText tableRow = NewStatementText();
    // Has only WHEN MATCHED, so the parent's table row is updated, never created. The build and
    // update keys become 0, and gen_spec and where come from the mapping.
    tableRow << L"MERGE INTO " << Table{table.c_str()} << L" USING (SELECT * FROM " << Table{L"qv_source_mapping_tab"}
             << L" WHERE smt_source_mapping_key = " << mappingKey << L") src ON (" << p << L"_obj_key = "
             << parentObjKey << L") WHEN MATCHED THEN UPDATE SET " << p << L"_build_key = 0, " << p
             << L"_update_key = 0, " << p << L"_gen_spec = smt_gen_spec, " << p << L"_where = smt_where ";
    if (!RunChange(tableRow.Finish()))
        return false;

    const auto attributeRow = [&](const wchar_t* type, const wchar_t* mappingTable, const wchar_t* join,
                                  const wchar_t* assignments, const wchar_t* columns, const wchar_t* values) {
        StatementText sql = NewStatementText();
        // The mapping left-joins its settings table and the parent's existing row of this type.
        // src.ta_obj_key is NULL exactly when that row is missing, so the ON clause sends an
        // existing row to UPDATE and a missing one to INSERT. Settings missing from the mapping
        // arrive as NULL and are written as NULL.
        sql << L"MERGE INTO " << Table{L"qv_table_attributes"} << L" tgt USING (SELECT * FROM "
            << Table{L"qv_source_mapping_tab"} << L" LEFT JOIN " << Table{mappingTable} << L" ON " << join
            << L" LEFT JOIN " << Table{L"qv_table_attributes"} << L" ON smt_parent_obj_key = ta_obj_key AND ta_type = '"
            << type << L"' WHERE smt_source_mapping_key = " << mappingKey
            << L") src ON (tgt.ta_obj_key = smt_parent_obj_key AND tgt.ta_type = '" << type
            << L"' AND src.ta_obj_key IS NOT NULL) WHEN MATCHED THEN UPDATE SET " << assignments
            << L" WHEN NOT MATCHED THEN INSERT (ta_obj_key, ta_type, " << columns << L") VALUES (smt_parent_obj_key, '"
            << type << L"', " << values << L")";
        return RunChange(sql.Finish());
    };
    // In the 'P' row, the gen spec extends go into texts 6 and 7, the where extends into 3 and 4,
    // and the build parameter into 1. CopyAttributesFromTableObject reads them back from the same
    // places.
    if (!attributeRow(L"P", L"qv_source_mapping_att", L"smt_source_mapping_key = sma_source_mapping_key",
                      L"ta_text_6 = sma_gen_spec_extend_1, ta_text_7 = sma_gen_spec_extend_2, ta_text_3 = "
                      L"sma_where_extend_1, ta_text_4 = sma_where_extend_2, ta_text_1 = sma_build_parameter",
                      L"ta_text_6, ta_text_7, ta_text_3, ta_text_4, ta_text_1",
                      L"sma_gen_spec_extend_1, sma_gen_spec_extend_2, sma_where_extend_1, sma_where_extend_2, "
                      L"sma_build_parameter"))
        return false;
    // In the 'A' row, autoadd 1 to 5 go into texts 1 to 5 and the autoadd procedure into text 10.
    if (!attributeRow(L"A", L"qv_source_mapping_att", L"smt_source_mapping_key = sma_source_mapping_key",
                      L"ta_text_1 = sma_autoadd_1, ta_text_2 = sma_autoadd_2, ta_text_3 = sma_autoadd_3, ta_text_4 = "
                      L"sma_autoadd_4, ta_text_5 = sma_autoadd_5, ta_text_10 = sma_autoadd_proc",
                      L"ta_text_1, ta_text_2, ta_text_3, ta_text_4, ta_text_5, ta_text_10",
                      L"sma_autoadd_1, sma_autoadd_2, sma_autoadd_3, sma_autoadd_4, sma_autoadd_5, sma_autoadd_proc"))
        return false;

    // A link replaces the parent's link of its kind, so that copying again adds none; else it takes the first
    // free position.
    for (const LinkKind& kind : LinkKinds)
    {
        StatementText sql = NewStatementText();
        sql << L"MERGE INTO " << Table{L"qv_table_attributes"} << L" tgt USING (SELECT src.*, ";
        // At the chosen position the text becomes NULL, the indicator becomes the kind's, and the
        // value becomes the mapping's template key; every other position passes through. The first
        // two loops end each CASE with a comma because the val loop follows.
        for (std::int32_t n = 1; n <= 12; ++n)
            sql << L"CASE WHEN ta_slot = " << n << L" THEN NULL ELSE ta_text_" << n << L" END text_" << n << L", ";
        for (std::int32_t n = 1; n <= 12; ++n)
            sql << L"CASE WHEN ta_slot = " << n << L" THEN '" << kind.indicator << L"' ELSE ta_ind_" << n
                << L" END ind_" << n << L", ";
        for (std::int32_t n = 1; n <= 12; ++n)
            sql << (n > 1 ? L", " : L"") << L"CASE WHEN ta_slot = " << n << L" THEN sma_" << kind.name
                << L"_template_key ELSE ta_val_" << n << L" END val_" << n;
        // For ta_slot, CASE takes the first WHEN that holds, and all twelve indicator tests come
        // before the free tests, so a position of this kind anywhere wins over a free one.
        // Example: ta_ind_1 NULL and ta_ind_5 = '1' give slot 5 for the update kind. With neither,
        // the slot stays NULL and every position passes through unchanged.
        sql << L" FROM (SELECT smt.*, sma.*, ta.*, CASE";
        for (std::int32_t n = 1; n <= 12; ++n)
            sql << L" WHEN ta_ind_" << n << L" = '" << kind.indicator << L"' THEN " << n;
        for (std::int32_t n = 1; n <= 12; ++n)
            sql << L" WHEN ta_ind_" << n << L" IS NULL OR ta_ind_" << n << L" = '' THEN " << n;
        sql << L" END ta_slot FROM " << Table{L"qv_source_mapping_tab"} << L" smt LEFT JOIN "
            << Table{L"qv_source_mapping_att"} << L" sma ON smt_source_mapping_key = sma_source_mapping_key LEFT JOIN "
            << Table{L"qv_table_attributes"}
            << L" ta ON smt_parent_obj_key = ta_obj_key AND ta_type = 'L' WHERE smt_source_mapping_key = " << mappingKey
            << L" ) src ) src ON (tgt.ta_obj_key = smt_parent_obj_key AND tgt.ta_type = 'L' AND src.ta_obj_key IS NOT "
               L"NULL) WHEN MATCHED THEN UPDATE SET ";
        WriteLinkAssignments(sql);
        // Without an 'L' row, a new one is inserted with the link in position 1. The second kind
        // then finds that row and updates it.
        sql << L" WHEN NOT MATCHED THEN INSERT (ta_obj_key, ta_type, ta_ind_1, ta_val_1) VALUES (smt_parent_obj_key, "
               L"'L', '"
            << kind.indicator << L"', sma_" << kind.name << L"_template_key)";
        if (!RunChange(sql.Finish()))
            return false;
    }

    // The 'C' row comes from qv_source_mapping_xat: the custom gen spec and its two extends go
    // into texts 1 to 3, and the custom where and its two extends into 4 to 6. Its result is the
    // method's result.
    return attributeRow(L"C", L"qv_source_mapping_xat", L"smt_source_mapping_key = smx_source_mapping_key",
                        L"ta_text_1 = smx_custom_gen_spec, ta_text_2 = smx_custom_gen_spec_extend_1, ta_text_3 = "
                        L"smx_custom_gen_spec_extend_2, ta_text_4 = smx_custom_where, ta_text_5 = "
                        L"smx_custom_where_extend_1, ta_text_6 = smx_custom_where_extend_2",
                        L"ta_text_1, ta_text_2, ta_text_3, ta_text_4, ta_text_5, ta_text_6",
                        L"smx_custom_gen_spec, smx_custom_gen_spec_extend_1, smx_custom_gen_spec_extend_2, "
                        L"smx_custom_where, smx_custom_where_extend_1, smx_custom_where_extend_2");
}
} // namespace Quorvelant::Dao
