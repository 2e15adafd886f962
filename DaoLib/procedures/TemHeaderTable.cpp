/*
 * Reads and writes qv_tem_header rows through SQL text with the values inlined, and finds the
 * objects that link to a template. Queries run on the shared statement and return RowSets. Writes
 * go either through RunStatement or through RunChange, whose result the bool methods pass on. The
 * user-key methods let a caller hold a row: setting and clearing accept a free or own key, while
 * updating and deleting by user key need an exact match.
 */
#include "DaoLib/procedures/TemHeaderTable.h"

#include "DaoLib/core/DialectLiterals.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <array>
#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// Written as oo_type_key for every row from the source-mapping branch of the template-usage query.
constexpr std::int32_t SourceMappingType = 69;
// The number of ta_ind_N and ta_val_N pairs. The query text names all twelve by hand, so this
// constant and the SQL must change together.
constexpr int LinkSlots = 12;

// One row of the template-usage query: the object, its type and its twelve link slots.
class TemplateUsersInfo
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    // Index 0 holds ta_ind_1, up to index 11 for ta_ind_12; ta_val uses the same numbering.
    std::array<Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>, LinkSlots> ta_ind;
    std::array<Rdbms::ScalarDataType<long, SQL_C_SLONG>, LinkSlots> ta_val;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings()
    {
        // Binds the object key and type first, then all twelve indicators, then all twelve values,
        // in the order the SELECT lists them. The names are built from slot + 1, so slot 0 binds
        // ta_ind_1.
        std::vector<Rdbms::ColumnBinding> bindings{{L"ta_obj_key", &ta_obj_key, 1, 0},
                                                   {L"oo_type_key", &oo_type_key, 1, 0}};
        for (int slot = 0; slot < LinkSlots; ++slot)
            bindings.push_back({L"ta_ind_" + std::to_wstring(slot + 1), &ta_ind[slot], 1, 0});
        for (int slot = 0; slot < LinkSlots; ++slot)
            bindings.push_back({L"ta_val_" + std::to_wstring(slot + 1), &ta_val[slot], 1, 0});
        return bindings;
    }
};

// The indicator character of a slot; NUL for a NULL or empty one, which no object kind allows.
wchar_t FirstCharacter(const Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& indicator)
{
    if (indicator.IsNull() || indicator.GetItemCount() == 0)
        return L'\0';
    return indicator.GetItems()[0];
}

// Accepts only NULL or a full SQLINTEGER-sized value; any other indicator length throws
// logic_error.
void CheckIntegerIndicator(Rdbms::ScalarDataType<long, SQL_C_SLONG>& value)
{
    const SQLLEN indicator = *value.GetIndicator();
    if (indicator != SQL_NULL_DATA && indicator != static_cast<SQLLEN>(sizeof(SQLINTEGER)))
        throw std::logic_error("Data is not valid");
}
} // namespace

TemHeaderTable::TemHeaderTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "TemHeaderTable")
{
}

bool TemHeaderTable::Insert(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose,
                            const std::wstring& type, const std::wstring& author,
                            const std::optional<std::int32_t>& scriptLanguageKey)
{
    // The same current-time expression fills both created and updated, and the new template starts
    // with user key 0. The script language column is added to both lists only when present.
    const wchar_t* now = CurrentTimestamp(GetDatabaseType());
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_tem_header"}
        << L" (th_obj_key, th_name, th_purpose, th_type, th_author, th_user_key, th_created, th_updated"
        << (scriptLanguageKey ? L", th_script_language_key" : L"") << L") VALUES (" << objKey << L", " << Literal{name}
        << L", " << Literal{purpose} << L", " << Literal{type} << L", " << Literal{author} << L", 0, " << now << L", "
        << now;
    if (scriptLanguageKey)
        sql << L", " << *scriptLanguageKey;
    sql << L")";
    return RunChange(sql.Finish());
}

RowSet<TemHeaderTableRow> TemHeaderTable::GetAll()
{
    StatementText sql = NewStatementText();
    // Has no ORDER BY, so the row order is left to the database.
    sql << L"SELECT " << Columns{GetSelectColumnList<TemHeaderTableRow>()} << L"\nFROM " << Table{L"qv_tem_header"}
        << L"\n";
    return RunQuery<TemHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<TemHeaderTableRow> TemHeaderTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<TemHeaderTableRow>()} << L"\nFROM " << Table{L"qv_tem_header"}
        << L"\nWHERE th_obj_key = " << objKey;
    return RunQuery<TemHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

// Compares names without regard to case and returns a RowSet, so names that differ only in case
// all come back.
RowSet<TemHeaderTableRow> TemHeaderTable::GetByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<TemHeaderTableRow>()} << L"\nFROM " << Table{L"qv_tem_header"}
        << L"\nWHERE UPPER(th_name) = UPPER(" << Literal{name} << L")";
    return RunQuery<TemHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<TemHeaderTableRow> TemHeaderTable::GetByUserKey(std::int32_t userKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<TemHeaderTableRow>()} << L"\nFROM " << Table{L"qv_tem_header"}
        << L"\nWHERE th_user_key = " << userKey;
    return RunQuery<TemHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

// A source mapping's update template is its link of kind '1', its custom template its link of kind '2'.
std::vector<ITemHeaderTable::ObjectInfo> TemHeaderTable::GetObjectsUsingTemplate(std::int32_t templateKey) const
{
    const std::int32_t k = templateKey;
    StatementText sql = NewStatementText();
    // The first branch takes the link attributes (ta_type 'L') of any object in which one of the
    // twelve values equals the key. The second branch turns each source mapping that uses the key
    // into a row of the same shape: type SourceMappingType, indicators '1' and '2' in slots 1 and
    // 2 holding the update and custom template keys, and NULLs in slots 3 to 12.
    sql << L"SELECT ta_obj_key, oo_type_key"
        << L", ta_ind_1, ta_ind_2, ta_ind_3, ta_ind_4, ta_ind_5, ta_ind_6, ta_ind_7, ta_ind_8, ta_ind_9, ta_ind_10, "
           L"ta_ind_11, ta_ind_12"
        << L", ta_val_1, ta_val_2, ta_val_3, ta_val_4, ta_val_5, ta_val_6, ta_val_7, ta_val_8, ta_val_9, ta_val_10, "
           L"ta_val_11, ta_val_12"
        << L" FROM " << Table{L"qv_table_attributes"} << L" JOIN " << Table{L"qv_obj_object"}
        << L" ON ta_obj_key = oo_obj_key WHERE ta_type = 'L' AND (ta_val_1 = " << k << L" OR ta_val_2 = " << k
        << L" OR ta_val_3 = " << k << L" OR ta_val_4 = " << k << L" OR ta_val_5 = " << k << L" OR ta_val_6 = " << k
        << L" OR ta_val_7 = " << k << L" OR ta_val_8 = " << k << L" OR ta_val_9 = " << k << L" OR ta_val_10 = " << k
        << L" OR ta_val_11 = " << k << L" OR ta_val_12 = " << k << L")" << L" UNION ALL SELECT sma_source_mapping_key, "
        << SourceMappingType << L", '1', '2'"
        << L", CAST(NULL AS CHAR(1)), CAST(NULL AS CHAR(1)), CAST(NULL AS CHAR(1)), CAST(NULL AS CHAR(1))"
        << L", CAST(NULL AS CHAR(1)), CAST(NULL AS CHAR(1)), CAST(NULL AS CHAR(1)), CAST(NULL AS CHAR(1)), "
           L"CAST(NULL AS CHAR(1)), CAST(NULL AS CHAR(1))"
        << L", sma_update_template_key, sma_custom_template_key, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
           L"NULL, NULL"
        << L" FROM " << Table{L"qv_source_mapping_att"} << L" WHERE sma_update_template_key = " << k
        << L" OR sma_custom_template_key = " << k;

    std::vector<ObjectInfo> users;
    // A row only shows that some slot holds the key, so each slot is checked again below.
    RowSet<TemplateUsersInfo> rows = RunQuery<TemplateUsersInfo>(GetSharedStatement(), sql.Finish());
    for (TemplateUsersInfo& row : rows)
    {
        // Reserves room for twelve entries when the first row arrives; after that the vector grows
        // as usual.
        if (users.capacity() < LinkSlots)
            users.reserve(LinkSlots);
        for (int slot = 0; slot < LinkSlots; ++slot)
        {
            Rdbms::ScalarDataType<long, SQL_C_SLONG>& value = row.ta_val[slot];
            // This check comes before the NULL test, so a malformed value in any slot throws, even
            // if it is not the slot that matched.
            CheckIntegerIndicator(value);
            // Skips NULL slots and slots that hold other keys. A row with the key in slots 2 and 5
            // can give two entries, as can a source mapping whose update and custom templates are
            // both this key.
            if (*value.GetIndicator() == SQL_NULL_DATA || value.GetValue() != templateKey)
                continue;
            const std::int32_t objectType = row.oo_type_key.GetValue();
            // The object's type picks the category that the indicator character is validated
            // against.
            const auto category = static_cast<std::uint16_t>(Rdbms::GetTemplateObjectCategory(objectType));
            const Rdbms::TemplateIndicator indicator =
                Rdbms::ValidateTemplateIndicator(FirstCharacter(row.ta_ind[slot]), category);
            // When ValidateTemplateIndicator gives the default value, the slot is dropped; a NULL
            // or empty indicator reaches the validator as NUL.
            if (indicator == Rdbms::TemplateIndicator{})
                continue;
            // ta_obj_key is narrowed from long to a 32-bit key.
            users.push_back({static_cast<std::int32_t>(row.ta_obj_key.GetValue()), objectType, indicator});
        }
    }
    return users;
}

void TemHeaderTable::SetUpdatedNowByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Takes the database's clock through the dialect that GetDatabaseType selects.
    sql << L"UPDATE " << Table{L"qv_tem_header"} << L" SET th_updated = " << CurrentTimestamp(GetDatabaseType())
        << L" WHERE th_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}

namespace
{
// Always writes the column, so an empty optional clears a stored language instead of leaving it in
// place.
void WriteScriptLanguage(StatementText& sql, const std::optional<std::int32_t>& scriptLanguageKey)
{
    sql << L", th_script_language_key = ";
    if (scriptLanguageKey)
        sql << *scriptLanguageKey;
    else
        sql << L"NULL";
}
} // namespace

bool TemHeaderTable::UpdateByObjKey(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose,
                                    const std::wstring& type, const std::wstring& author,
                                    const std::optional<std::int32_t>& scriptLanguageKey)
{
    StatementText sql = NewStatementText();
    // Rewrites the name, purpose, type, author and script language of the row with this key,
    // whatever its user key.
    sql << L"UPDATE " << Table{L"qv_tem_header"} << L" SET th_name = " << Literal{name} << L", th_purpose = "
        << Literal{purpose} << L", th_type = " << Literal{type} << L", th_author = " << Literal{author};
    WriteScriptLanguage(sql, scriptLanguageKey);
    sql << L" WHERE th_obj_key = " << objKey;
    return RunChange(sql.Finish());
}

bool TemHeaderTable::UpdateByName(const std::wstring& name, const std::wstring& purpose, const std::wstring& type,
                                  const std::wstring& author, const std::optional<std::int32_t>& scriptLanguageKey)
{
    StatementText sql = NewStatementText();
    // The name is only used to match, without regard to case, so it is never changed here and
    // several rows may match.
    sql << L"UPDATE " << Table{L"qv_tem_header"} << L" SET th_purpose = " << Literal{purpose} << L", th_type = "
        << Literal{type} << L", th_author = " << Literal{author};
    WriteScriptLanguage(sql, scriptLanguageKey);
    sql << L" WHERE UPPER(th_name) = UPPER(" << Literal{name} << L")";
    return RunChange(sql.Finish());
}

bool TemHeaderTable::UpdateByUserKey(std::int32_t userKey, std::int32_t objKey, const std::wstring& name,
                                     const std::wstring& purpose, const std::wstring& type, const std::wstring& author)
{
    StatementText sql = NewStatementText();
    // Changes the row only when both keys match, and leaves the script language untouched.
    sql << L"UPDATE " << Table{L"qv_tem_header"} << L" SET     th_name = " << Literal{name} << L",     th_purpose = "
        << Literal{purpose} << L",     th_type = " << Literal{type} << L",     th_author = " << Literal{author}
        << L" WHERE th_user_key = " << userKey << L" AND th_obj_key = " << objKey;
    return RunChange(sql.Finish());
}

// Compare and set in one statement: another user's hold is never taken over or released.
bool TemHeaderTable::SetUserKeyByObjKey(std::int32_t objKey, std::int32_t userKey)
{
    StatementText sql = NewStatementText();
    // Example: with 5 stored, a call with userKey 7 matches nothing. A call with 5, or with 7 when
    // NULL or 0 is stored, matches and stores the given key.
    sql << L"UPDATE " << Table{L"qv_tem_header"} << L" SET     th_user_key = " << userKey << L" WHERE th_obj_key = "
        << objKey << L" AND (th_user_key IS NULL OR th_user_key = 0 OR th_user_key = " << userKey << L")";
    return RunChange(sql.Finish());
}

bool TemHeaderTable::ClearUserKeyByObjKey(std::int32_t objKey, std::int32_t userKey)
{
    StatementText sql = NewStatementText();
    // Uses the same condition as SetUserKeyByObjKey, so a key held by another user stays in place,
    // and a released key becomes NULL rather than 0.
    sql << L"UPDATE " << Table{L"qv_tem_header"} << L" SET     th_user_key = NULL WHERE th_obj_key = " << objKey
        << L" AND (th_user_key IS NULL OR th_user_key = 0 OR th_user_key = " << userKey << L")";
    return RunChange(sql.Finish());
}

bool TemHeaderTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_tem_header"} << L" WHERE th_obj_key = " << objKey;
    return RunChange(sql.Finish());
}

bool TemHeaderTable::DeleteByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // Deletes every header whose name differs only in case.
    sql << L"DELETE FROM " << Table{L"qv_tem_header"} << L" WHERE UPPER(th_name) = UPPER(" << Literal{name} << L")";
    return RunChange(sql.Finish());
}

bool TemHeaderTable::DeleteByUserKey(std::int32_t userKey, std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Deletes only when the row's user key is userKey.
    sql << L"DELETE FROM " << Table{L"qv_tem_header"} << L" WHERE th_user_key = " << userKey << L" AND th_obj_key = "
        << objKey;
    return RunChange(sql.Finish());
}

void TemHeaderTable::CopyToVersion(std::int32_t versionNo, std::int32_t objKey)
{
    const Columns columns{GetSelectColumnList<TemHeaderTableRow>()};
    StatementText sql = NewStatementText();
    // The same version copy as the other header tables, with th_version_no first.
    sql << L"INSERT INTO " << Table{L"qv_tem_header_v"} << L" (th_version_no, " << columns << L") SELECT " << versionNo
        << L", " << columns << L" FROM " << Table{L"qv_tem_header"} << L" WHERE th_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
