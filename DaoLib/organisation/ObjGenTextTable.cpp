/*
 * Reads and writes the generation ('1') and custom ('2') texts of table objects and source
 * mappings, splitting a text too long for one 4000-character column into a marked base and two
 * extensions. SetGenSpec checks the operation type and length, splits the text, then writes a
 * custom text with one MERGE and a plain text with an UPDATE of the base and a MERGE of the
 * extensions run in one transaction. GetGenSpec builds a base query and an extension query for the
 * same four cases, runs the second only when the base carries the marker, and for views cuts the
 * text at the end marker or hands it to ResetGenSpecText.
 */
#include "DaoLib/organisation/ObjGenTextTable.h"

#include "DaoLib/core/ReadColumns.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ObjectTypeTables.h"

#include <stdexcept>
#include <string>

namespace Quorvelant::Dao
{
namespace
{
// Texts of this object type live in the qv_source_mapping tables; all other types use their own
// table and qv_table_attributes.
constexpr int SourceMapping = 69;
// Only this object type has its read text cut at EndMarker.
constexpr int View = 18;
// Leads the base column when the text continues in the extensions; it is 9 characters, so
// BaseLength is 4000 - 9 = 3991 and MaxLength is 3991 + 4000 + 4000 = 11991.
constexpr std::wstring_view ExtendedMarker = L"EXTENDED~";
constexpr std::wstring_view EndMarker = L"~ENDGEN~;";
// The characters each of base, first extension and second extension holds, and the width every
// read asks for.
constexpr std::size_t ColumnWidth = 4000;
// The base column keeps the marker and this many characters of the text.
constexpr std::size_t BaseLength = ColumnWidth - ExtendedMarker.size();

// An absent type or any character but '1' and '2' throws std::runtime_error, before either method
// builds a statement.
wchar_t CheckOperationType(std::optional<wchar_t> operationType)
{
    if (!operationType || (*operationType != L'1' && *operationType != L'2'))
        throw std::runtime_error("invalid operation type");
    return *operationType;
}

// A column's text up to its first NUL character.
std::wstring UpToNul(const std::wstring& text)
{
    // With no NUL, find gives npos and substr(0, npos) keeps the whole text; "ab\0\0" becomes
    // "ab".
    return text.substr(0, text.find(L'\0'));
}
} // namespace

ObjGenTextTable::ObjGenTextTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjGenTextTable")
{
}

// An unterminated view text reads as empty here.
void ObjGenTextTable::ResetGenSpecText(std::wstring& text)
{
    text.clear();
}

// A text that itself begins with the marker is stored split too, so that the marker a read removes is
// always the one added here.
ObjGenTextTable::SplitText ObjGenTextTable::Split(const std::wstring& text)
{
    // A short text goes into the base alone; the empty extensions are still written, so parts left
    // from an earlier longer text are overwritten.
    if (text.size() <= ColumnWidth && !text.starts_with(ExtendedMarker))
        return {text, L"", L""};
    // For 5000 characters: the base is the marker and characters 0 to 3990 (4000 in all),
    // extension1 holds characters 3991 to 4999 (1009), and extension2 stays empty; for 11991 both
    // extensions hold 4000.
    SplitText split{std::wstring(ExtendedMarker) + text.substr(0, BaseLength), L"", L""};
    if (text.size() > BaseLength)
        split.extension1 = text.substr(BaseLength, ColumnWidth);
    if (text.size() > BaseLength + ColumnWidth)
        split.extension2 = text.substr(BaseLength + ColumnWidth);
    return split;
}

void ObjGenTextTable::SetGenSpec(int objectType, std::int32_t key, std::optional<wchar_t> operationType,
                                 const std::wstring& text)
{
    const wchar_t operation = CheckOperationType(operationType);
    // Checked before Split, so a text over what base and extensions can take runs no statement at
    // all.
    if (text.size() > MaxLength)
        throw std::invalid_argument("The generation text of key " + std::to_string(key) + " has "
                                    + std::to_string(text.size()) + " characters; at most " + std::to_string(MaxLength)
                                    + " can be stored");
    const SplitText split = Split(text);
    // Custom base and extensions share one row, so a single MERGE writes all three parts and no
    // transaction is needed.
    if (operation == L'2')
    {
        // Type 69 goes to qv_source_mapping_xat, any other type to the 'C' row of
        // qv_table_attributes.
        RunStatement(GetStatement(), objectType == SourceMapping ? MergeSourceMappingCustomGenSpec(key, split)
                                                                 : MergeTableCustomGenSpec(key, split));
        return;
    }
    // Base and extensions hold together: a failed extension write must not leave a new base behind.
    if (objectType == SourceMapping)
        RunInOneTransaction(
            GetStatement(), GetRepositoryType(), GetStatementTerminator(),
            {UpdateSourceMappingGenSpec(key, split.base), MergeSourceMappingGenSpecExtensions(key, split)});
    else
        RunInOneTransaction(GetStatement(), GetRepositoryType(), GetStatementTerminator(),
                            {UpdateTableGenSpec(objectType, key, split.base), MergeTableGenSpecExtensions(key, split)});
}

// An UPDATE changes nothing when no mapping has the key.
std::wstring ObjGenTextTable::UpdateSourceMappingGenSpec(std::int32_t key, const std::wstring& base) const
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_source_mapping_tab"} << L" SET smt_gen_spec = " << Literal{base}
        << L" WHERE smt_source_mapping_key = " << key;
    return sql.Finish();
}

std::wstring ObjGenTextTable::MergeSourceMappingGenSpecExtensions(std::int32_t key, const SplitText& split) const
{
    StatementText sql = NewStatementText();
    // The source is the mapping row left-joined to its attribute row: a NULL sma key means no
    // attribute row yet and the extensions are inserted, otherwise they are updated; without a
    // mapping row the source is empty and nothing is written.
    sql << L"MERGE INTO " << Table{L"qv_source_mapping_att"}
        << L" tgt USING (SELECT smt_source_mapping_key, sma_source_mapping_key FROM " << Table{L"qv_source_mapping_tab"}
        << L" LEFT JOIN " << Table{L"qv_source_mapping_att"}
        << L" ON sma_source_mapping_key = smt_source_mapping_key WHERE smt_source_mapping_key = " << key
        << L") src ON (src.sma_source_mapping_key IS NOT NULL AND tgt.sma_source_mapping_key = "
           L"smt_source_mapping_key) WHEN MATCHED THEN UPDATE SET sma_gen_spec_extend_1 = "
        << Literal{split.extension1} << L", sma_gen_spec_extend_2 = " << Literal{split.extension2}
        << L" WHEN NOT MATCHED THEN INSERT (sma_source_mapping_key, sma_gen_spec_extend_1, sma_gen_spec_extend_2) "
           L"VALUES (smt_source_mapping_key, "
        << Literal{split.extension1} << L", " << Literal{split.extension2} << L")";
    return sql.Finish();
}

std::wstring ObjGenTextTable::UpdateTableGenSpec(int objectType, std::int32_t key, const std::wstring& base) const
{
    // Table and prefix come from the fixed object-type table, never from a caller's text.
    const auto [table, prefix] = Rdbms::GetMetaTabTableNameAndColumnPrefix(objectType);
    StatementText sql = NewStatementText();
    // The column names are the prefix followed by "_gen_spec" and "_obj_key".
    sql << L"UPDATE " << Table{table.c_str()} << L" SET " << prefix.c_str() << L"_gen_spec = " << Literal{base}
        << L" WHERE " << prefix.c_str() << L"_obj_key = " << key;
    return sql.Finish();
}

std::wstring ObjGenTextTable::MergeTableGenSpecExtensions(std::int32_t key, const SplitText& split) const
{
    StatementText sql = NewStatementText();
    // Plain extensions live in ta_text_6 and ta_text_7 of the 'P' row; ta_type = 'P' appears in
    // both the join and the ON clause, so the object's 'C' row is never touched.
    sql << L"MERGE INTO " << Table{L"qv_table_attributes"} << L" tgt USING (SELECT oo_obj_key, ta_obj_key FROM "
        << Table{L"qv_obj_object"} << L" LEFT JOIN " << Table{L"qv_table_attributes"}
        << L" ON ta_obj_key = oo_obj_key AND ta_type = 'P' WHERE oo_obj_key = " << key
        << L") src ON (src.ta_obj_key IS NOT NULL AND tgt.ta_obj_key = oo_obj_key AND tgt.ta_type = 'P') "
           L"WHEN MATCHED THEN UPDATE SET ta_text_6 = "
        << Literal{split.extension1} << L", ta_text_7 = " << Literal{split.extension2}
        << L" WHEN NOT MATCHED THEN INSERT (ta_obj_key, ta_type, ta_text_6, ta_text_7) VALUES (oo_obj_key, 'P', "
        << Literal{split.extension1} << L", " << Literal{split.extension2} << L")";
    return sql.Finish();
}

std::wstring ObjGenTextTable::MergeSourceMappingCustomGenSpec(std::int32_t key, const SplitText& split) const
{
    StatementText sql = NewStatementText();
    // Same left-join scheme as the plain extensions, but the custom base and both extensions are
    // written to the one xat row.
    sql << L"MERGE INTO " << Table{L"qv_source_mapping_xat"}
        << L" tgt USING (SELECT smt_source_mapping_key, smx_source_mapping_key FROM " << Table{L"qv_source_mapping_tab"}
        << L" LEFT JOIN " << Table{L"qv_source_mapping_xat"}
        << L" ON smx_source_mapping_key = smt_source_mapping_key WHERE smt_source_mapping_key = " << key
        << L") src ON (src.smx_source_mapping_key IS NOT NULL AND tgt.smx_source_mapping_key = "
           L"smt_source_mapping_key) WHEN MATCHED THEN UPDATE SET smx_custom_gen_spec = "
        << Literal{split.base} << L", smx_custom_gen_spec_extend_1 = " << Literal{split.extension1}
        << L", smx_custom_gen_spec_extend_2 = " << Literal{split.extension2}
        << L" WHEN NOT MATCHED THEN INSERT (smx_source_mapping_key, smx_custom_gen_spec, "
           L"smx_custom_gen_spec_extend_1, smx_custom_gen_spec_extend_2) VALUES (smt_source_mapping_key, "
        << Literal{split.base} << L", " << Literal{split.extension1} << L", " << Literal{split.extension2} << L")";
    return sql.Finish();
}

std::wstring ObjGenTextTable::MergeTableCustomGenSpec(std::int32_t key, const SplitText& split) const
{
    StatementText sql = NewStatementText();
    // The 'C' row keeps base, extension1 and extension2 in ta_text_1 to ta_text_3, apart from the
    // 'P' row of the same object.
    sql << L"MERGE INTO " << Table{L"qv_table_attributes"} << L" tgt USING (SELECT oo_obj_key, ta_obj_key FROM "
        << Table{L"qv_obj_object"} << L" LEFT JOIN " << Table{L"qv_table_attributes"}
        << L" ON ta_obj_key = oo_obj_key AND ta_type = 'C' WHERE oo_obj_key = " << key
        << L") src ON (src.ta_obj_key IS NOT NULL AND tgt.ta_obj_key = oo_obj_key AND tgt.ta_type = 'C') "
           L"WHEN MATCHED THEN UPDATE SET ta_text_1 = "
        << Literal{split.base} << L", ta_text_2 = " << Literal{split.extension1} << L", ta_text_3 = "
        << Literal{split.extension2}
        << L" WHEN NOT MATCHED THEN INSERT (ta_obj_key, ta_type, ta_text_1, ta_text_2, ta_text_3) VALUES "
           L"(oo_obj_key, 'C', "
        << Literal{split.base} << L", " << Literal{split.extension1} << L", " << Literal{split.extension2} << L")";
    return sql.Finish();
}

std::wstring ObjGenTextTable::GetGenSpec(int objectType, std::int32_t key, std::optional<wchar_t> operationType)
{
    const wchar_t operation = CheckOperationType(operationType);
    StatementText baseQuery = NewStatementText();
    StatementText extensionQuery = NewStatementText();
    // The pair (operation, source mapping or not) picks the four cases; the custom cases read base
    // and extensions from the same row with two queries.
    if (operation == L'1' && objectType == SourceMapping)
    {
        baseQuery << L"SELECT smt_gen_spec FROM " << Table{L"qv_source_mapping_tab"}
                  << L" WHERE smt_source_mapping_key = " << key;
        extensionQuery << L"SELECT sma_gen_spec_extend_1, sma_gen_spec_extend_2 FROM "
                       << Table{L"qv_source_mapping_att"} << L" WHERE sma_source_mapping_key = " << key;
    }
    else if (operation == L'1')
    {
        // A plain text of any other type has its base in the object type's own table and its
        // extensions in the 'P' attribute row.
        const auto [table, prefix] = Rdbms::GetMetaTabTableNameAndColumnPrefix(objectType);
        baseQuery << L"SELECT " << prefix.c_str() << L"_gen_spec FROM " << Table{table.c_str()} << L" WHERE "
                  << prefix.c_str() << L"_obj_key = " << key;
        extensionQuery << L"SELECT ta_text_6, ta_text_7 FROM " << Table{L"qv_table_attributes"}
                       << L" WHERE ta_obj_key = " << key << L" AND ta_type = 'P'";
    }
    else if (objectType == SourceMapping)
    {
        baseQuery << L"SELECT smx_custom_gen_spec FROM " << Table{L"qv_source_mapping_xat"}
                  << L" WHERE smx_source_mapping_key = " << key;
        extensionQuery << L"SELECT smx_custom_gen_spec_extend_1, smx_custom_gen_spec_extend_2 FROM "
                       << Table{L"qv_source_mapping_xat"} << L" WHERE smx_source_mapping_key = " << key;
    }
    else
    {
        baseQuery << L"SELECT ta_text_1 FROM " << Table{L"qv_table_attributes"} << L" WHERE ta_obj_key = " << key
                  << L" AND ta_type = 'C'";
        extensionQuery << L"SELECT ta_text_2, ta_text_3 FROM " << Table{L"qv_table_attributes"}
                       << L" WHERE ta_obj_key = " << key << L" AND ta_type = 'C'";
    }

    // No base row returns the empty text, and the extension query is then never run.
    const auto base = ReadTexts(GetStatement(), baseQuery.Finish(), 1, ColumnWidth);
    if (!base)
        return L"";
    std::wstring text = UpToNul(base->front());
    // Only a marked base has extensions read; an unmarked base is returned as it is, whatever
    // older text the extension columns still hold.
    if (text.starts_with(ExtendedMarker))
    {
        text.erase(0, ExtendedMarker.size());
        // Without an extension row the marker is still removed and the base alone is returned.
        if (const auto extensions = ReadTexts(GetStatement(), extensionQuery.Finish(), 2, ColumnWidth))
            text += UpToNul((*extensions)[0]) + UpToNul((*extensions)[1]);
    }
    // A view's end marker is sought in the whole text, so that one lying in an extension is found too.
    if (objectType == View)
    {
        // "abc~ENDGEN~;xyz" gives "abc"; without the marker ResetGenSpecText decides, emptying the
        // text here and keeping it on Teradata.
        const std::size_t end = text.find(EndMarker);
        if (end != std::wstring::npos)
            text.erase(end);
        else
            ResetGenSpecText(text);
    }
    return text;
}
} // namespace Quorvelant::Dao
