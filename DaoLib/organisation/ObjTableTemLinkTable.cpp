/*
 * Reads and writes the template links of table objects. Each link sits in one of twelve slot
 * triples (ta_text_n, ta_ind_n, ta_val_n) in the object's qv_table_attributes row of type 'L'. The
 * six interface methods pass a fixed kind code to GetTemplateLink or SetTemplateLink. A read
 * builds one CASE over all slots. A write with an absent key runs only the clear statement. A
 * write with a key first checks for room, then runs the clear and the add together in one
 * transaction, so the new link replaces every old slot of that code.
 */
#include "DaoLib/organisation/ObjTableTemLinkTable.h"

#include "DaoLib/core/ReadColumns.h"
#include "DaoLib/core/TableStatements.h"
#include "platform/TextConversion.h"

#include <stdexcept>
#include <string>

namespace Quorvelant::Dao
{
namespace
{
// Every statement builder loops from 1 to this count, so the columns ta_text_1 to ta_val_12 must
// all exist in qv_table_attributes.
constexpr std::int32_t SlotCount = 12;
} // namespace

ObjTableTemLinkTable::ObjTableTemLinkTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjTableTemLinkTable")
{
}

std::optional<std::int32_t> ObjTableTemLinkTable::GetUpdateTemplateLink(std::int32_t key)
{
    return GetTemplateLink(key, L"1");
}

std::optional<std::int32_t> ObjTableTemLinkTable::GetCustomTemplateLink(std::int32_t key)
{
    return GetTemplateLink(key, L"2");
}

std::optional<std::int32_t> ObjTableTemLinkTable::GetLoadScriptTemplateLink(std::int32_t key)
{
    return GetTemplateLink(key, L"4");
}

void ObjTableTemLinkTable::SetUpdateTemplateLink(std::int32_t key, const std::optional<std::int32_t>& templateKey)
{
    SetTemplateLink(key, L"1", templateKey);
}

void ObjTableTemLinkTable::SetCustomTemplateLink(std::int32_t key, const std::optional<std::int32_t>& templateKey)
{
    SetTemplateLink(key, L"2", templateKey);
}

void ObjTableTemLinkTable::SetLoadScriptTemplateLink(std::int32_t key, const std::optional<std::int32_t>& templateKey)
{
    SetTemplateLink(key, L"4", templateKey);
}

// The CASE tests slots in order, so if two slots hold the code the lower one wins. Example: with
// ta_ind_3 = '2' and ta_val_3 = 57, code "2" yields 57. When no slot holds the code, the CASE
// yields NULL.
std::optional<std::int32_t> ObjTableTemLinkTable::GetTemplateLink(std::int32_t key, const wchar_t* code)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT CASE";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L" WHEN ta_ind_" << slot << L" = '" << code << L"' THEN ta_val_" << slot;
    sql << L" ELSE NULL END template_key FROM " << Table{L"qv_table_attributes"} << L" WHERE ta_obj_key = " << key
        << L" AND ta_type = 'L'";
    return ReadOptionalNumber(GetStatement(), sql.Finish());
}

void ObjTableTemLinkTable::SetTemplateLink(std::int32_t key, const wchar_t* code,
                                           const std::optional<std::int32_t>& templateKey)
{
    // Clearing needs no free slot, so an absent key skips the check and the transaction and runs
    // the clear statement alone.
    if (!templateKey)
    {
        RunStatement(GetStatement(), ClearTemplateLinkText(key, code));
        return;
    }
    // This runs before the transaction, so its exception leaves the row as it was.
    CheckFreeSlot(key, code, *templateKey);
    // The clear must come first: it empties the slots holding this code, and the add then fills
    // the first empty slot, which may be one that was just freed.
    RunInOneTransaction(GetStatement(), GetRepositoryType(), GetStatementTerminator(),
                        {ClearTemplateLinkText(key, code), AddTemplateLinkText(key, code, *templateKey)});
}

// The add statement keeps a full row as it is, so a link that would find no free slot after the clear is
// refused here, before the clear runs.
void ObjTableTemLinkTable::CheckFreeSlot(std::int32_t key, const wchar_t* code, std::int32_t templateKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT ";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << (slot > 1 ? L", ta_ind_" : L"ta_ind_") << slot;
    sql << L" FROM " << Table{L"qv_table_attributes"} << L" WHERE ta_obj_key = " << key << L" AND ta_type = 'L'";
    const auto codes = ReadTexts(GetStatement(), sql.Finish(), SlotCount, 1);
    // With no attribute row, the add statement inserts a fresh one, so there is always room.
    if (!codes)
        return;
    // An empty indicator is free now, and a slot holding the same code will be freed by the clear.
    // Example: twelve slots holding other codes and none empty lead to the throw.
    for (const std::wstring& held : *codes)
        if (held.empty() || held == code)
            return;
    throw std::runtime_error("All " + std::to_string(SlotCount) + " template-link slots of object "
                             + std::to_string(key) + " are taken; the link to template " + std::to_string(templateKey)
                             + " is not stored");
}

// The MERGE source is the object's own 'L' row, with NULL in all three columns of every slot whose
// indicator equals the code, not only the first such slot. The update then writes back all 36
// columns. If the object has no such row, the source is empty and nothing changes.
std::wstring ObjTableTemLinkTable::ClearTemplateLinkText(std::int32_t key, const wchar_t* code) const
{
    StatementText sql = NewStatementText();
    sql << L"MERGE INTO " << Table{L"qv_table_attributes"} << L" USING (SELECT";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L" CASE WHEN ta_ind_" << slot << L" = '" << code << L"' THEN NULL ELSE ta_text_" << slot << L" END text_"
            << slot << L",";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L" CASE WHEN ta_ind_" << slot << L" = '" << code << L"' THEN NULL ELSE ta_ind_" << slot << L" END ind_"
            << slot << L",";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L" CASE WHEN ta_ind_" << slot << L" = '" << code << L"' THEN NULL ELSE ta_val_" << slot << L" END val_"
            << slot << (slot < SlotCount ? L"," : L"");
    sql << L" FROM " << Table{L"qv_table_attributes"} << L" WHERE ta_obj_key = " << key << L" AND ta_type = 'L') src "
        << L"ON (ta_obj_key = " << key << L" AND ta_type = 'L') " << L"WHEN MATCHED THEN UPDATE SET ";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L"    ta_text_" << slot << L" = text_" << slot << L", ";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L"    ta_ind_" << slot << L" = ind_" << slot << L", ";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L"    ta_val_" << slot << L" = val_" << slot << (slot < SlotCount ? L", " : L"");
    return sql.Finish();
}

// The innermost select left-joins the object's qv_obj_object row to its 'L' attribute row and sets
// ta_slot to the first slot whose indicator is NULL or empty. The middle select writes the code
// and template key into that slot and NULL into its text. Example: slots 1 and 2 taken and slot 3
// empty gives ta_slot = 3, so ta_ind_3 becomes the code and ta_val_3 the template key. With no
// free slot ta_slot is NULL, every CASE keeps the old value, and the row is unchanged.
std::wstring ObjTableTemLinkTable::AddTemplateLinkText(std::int32_t key, const wchar_t* code,
                                                       std::int32_t templateKey) const
{
    StatementText sql = NewStatementText();
    sql << L"MERGE INTO " << Table{L"qv_table_attributes"} << L" tgt USING (SELECT src.*,";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L" CASE WHEN ta_slot = " << slot << L" THEN NULL ELSE ta_text_" << slot << L" END text_" << slot << L",";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L" CASE WHEN ta_slot = " << slot << L" THEN '" << code << L"' ELSE ta_ind_" << slot << L" END ind_"
            << slot << L",";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L" CASE WHEN ta_slot = " << slot << L" THEN " << templateKey << L" ELSE ta_val_" << slot << L" END val_"
            << slot << (slot < SlotCount ? L"," : L"");
    sql << L" FROM (SELECT oo.*, ta.*, CASE";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L"  WHEN ta_ind_" << slot << L" IS NULL OR ta_ind_" << slot << L" = '' THEN " << slot;
    sql << L"  END ta_slot" << L"  FROM " << Table{L"qv_obj_object"} << L" oo" << L"  LEFT JOIN "
        << Table{L"qv_table_attributes"} << L" ta" << L"  ON oo_obj_key = ta_obj_key AND ta_type = 'L'"
        << L"  WHERE oo_obj_key = " << key << L" ) src " << L") src "
        << L"ON (tgt.ta_obj_key = oo_obj_key AND tgt.ta_type = 'L' AND src.ta_obj_key IS NOT NULL) "
        << L"WHEN MATCHED THEN UPDATE SET ";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L"    ta_text_" << slot << L" = text_" << slot << L", ";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L"    ta_ind_" << slot << L" = ind_" << slot << L", ";
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        sql << L"    ta_val_" << slot << L" = val_" << slot << (slot < SlotCount ? L", " : L" ");
    sql << L"WHEN NOT MATCHED THEN INSERT (ta_obj_key, ta_type, ta_ind_1, ta_val_1)" << L" VALUES (oo_obj_key, 'L', '"
        << code << L"', " << templateKey << L")";
    return sql.Finish();
}
} // namespace Quorvelant::Dao
