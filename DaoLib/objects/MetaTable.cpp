/*
 * Reads and writes the settings row of qv_meta. Every update except UpdateFlags has no WHERE
 * clause, so it sets every row. The reads fetch all rows and take GetSingleRow's result, returning
 * nothing when there is none. The options sit as a ~CO…CO; block inside meta_flags: GetCoOptions
 * parses it with OptionsBlock and splits the number by 12, while UpdateFlags rebuilds it through
 * OptionsNumber and puts it in place of the old block.
 */
#include "DaoLib/objects/MetaTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ColumnData.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <regex>
#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
using Text = Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>;

// Captures the two Y/N flags and the options number; for example, ~COY-N-29CO; gives Y, N and 29.
// The regex is built once, on first use.
const std::wregex& OptionsBlock()
{
    static const std::wregex Block(L"~CO(Y|N)-(Y|N)-([0-9]+)CO;", std::regex::ECMAScript);
    return Block;
}

// Only an exact Y or y counts as yes; text such as Yes, or an empty string, reads as false.
bool IsYes(const Text& column)
{
    const std::wstring text = Rdbms::WideColumnToWString(column);
    return text == L"Y" || text == L"y";
}

const wchar_t* YesOrNo(bool value)
{
    // Returns a quoted SQL literal that is ready to append.
    return value ? L"'Y'" : L"'N'";
}

// The options number, which must fit the int the block is read back into.
std::int64_t OptionsNumber(const CoOptions& options)
{
    // Computed in 64 bits so that a large quotient cannot overflow before the check. For example,
    // quotient 2 and remainder 5 give 29.
    const std::int64_t number = static_cast<std::int64_t>(options.quotient) * 12 + options.remainder;
    if (options.quotient < 0 || options.remainder < 0 || number > std::numeric_limits<std::int32_t>::max())
        throw std::out_of_range("The options quotient " + std::to_string(options.quotient) + " and remainder "
                                + std::to_string(options.remainder) + " give no options number from 0 to "
                                + std::to_string(std::numeric_limits<std::int32_t>::max()));
    return number;
}
} // namespace

MetaTable::MetaTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "MetaTable")
{
}

void MetaTable::Insert(const std::wstring& name, const std::wstring& typeCode, const std::wstring& typeDesc,
                       const std::wstring& tables, const std::wstring& database, const std::wstring& dssSchema,
                       const std::wstring& satelliteInd, const std::wstring& parentSchema,
                       const std::wstring& versionTableDelete, const std::wstring& versionTableCreate,
                       const std::wstring& versionScriptDelete, const std::wstring& versionScriptSave,
                       const std::wstring& versionProcDelete, const std::wstring& versionProcCompile,
                       const std::wstring& versionConnectDelete, const std::wstring& versionConnectSave,
                       const std::wstring& versionTemplateSave, const std::wstring& versionIndexDelete,
                       std::int32_t iconSet, const std::wstring& flags, const std::wstring& versionTemplateDelete)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_meta"}
        << L" (meta_name, meta_type_code, meta_type_desc, meta_tables, meta_database, meta_dss_schema, "
           L"meta_satellite_ind, meta_parent_schema, meta_version_table_delete, meta_version_table_create, "
           L"meta_version_script_delete, meta_version_script_save, meta_version_proc_delete, "
           L"meta_version_proc_compile, meta_version_connect_delete, meta_version_connect_save, "
           L"meta_version_template_save, meta_version_index_delete, meta_icon_set, meta_flags, "
           L"meta_version_template_delete) VALUES (";
    // Writes the eighteen text arguments in the order of the column list, each followed by a
    // comma. iconSet then goes in unquoted as a number, and flags and versionTemplateDelete close
    // the list.
    for (const std::wstring* text :
         {&name, &typeCode, &typeDesc, &tables, &database, &dssSchema, &satelliteInd, &parentSchema,
          &versionTableDelete, &versionTableCreate, &versionScriptDelete, &versionScriptSave, &versionProcDelete,
          &versionProcCompile, &versionConnectDelete, &versionConnectSave, &versionTemplateSave, &versionIndexDelete})
        sql << Literal{*text} << L", ";
    sql << iconSet << L", " << Literal{flags} << L", " << Literal{versionTemplateDelete} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<MetaTableRow> MetaTable::GetAll()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaTableRow>()} << L" FROM " << Table{L"qv_meta"};
    return RunQuery<MetaTableRow>(GetSharedStatement(), sql.Finish());
}

std::optional<CoOptions> MetaTable::GetCoOptions()
{
    // No row gives no options.
    const std::optional<MetaTableRow> row = GetAll().GetSingleRow();
    if (!row)
        return std::nullopt;
    const std::wstring flags = Rdbms::WideColumnToWString(row->meta_flags);
    std::wsmatch match;
    // Flags without an options block also give no options, not default values.
    if (!std::regex_search(flags, match, OptionsBlock()))
        return std::nullopt;
    // The group holds only ASCII digits, so narrowing each wide character into a std::string is
    // exact.
    const std::string digits(match[3].first, match[3].second);
    int number = 0;
    // A digit string too large for an int fails from_chars and throws out_of_range.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        throw std::out_of_range("stoi argument out of range");
    // The number 29 gives quotient 2 and remainder 5, which reverses OptionsNumber when the
    // remainder is below 12.
    return CoOptions{match[1] == L"Y", match[2] == L"Y", number / 12, number % 12};
}

std::optional<VersionFlags> MetaTable::GetVersionFlags()
{
    const std::optional<MetaTableRow> row = GetAll().GetSingleRow();
    if (!row)
        return std::nullopt;
    // The braced list follows the member order of VersionFlags, putting create or save before
    // delete for each kind. It must change if that struct's order does.
    return VersionFlags{IsYes(row->meta_version_table_create),  IsYes(row->meta_version_table_delete),
                        IsYes(row->meta_version_script_save),   IsYes(row->meta_version_script_delete),
                        IsYes(row->meta_version_proc_compile),  IsYes(row->meta_version_proc_delete),
                        IsYes(row->meta_version_connect_save),  IsYes(row->meta_version_connect_delete),
                        IsYes(row->meta_version_template_save), IsYes(row->meta_version_template_delete),
                        IsYes(row->meta_version_index_delete)};
}

void MetaTable::UpdateSatelliteInd(bool satellite)
{
    StatementText sql = NewStatementText();
    // Applies to every row: true writes 'A' and false writes an empty text.
    sql << L"UPDATE " << Table{L"qv_meta"} << L" SET meta_satellite_ind = " << (satellite ? L"'A'" : L"''");
    RunStatement(GetStatement(), sql.Finish());
}

void MetaTable::UpdateNameTypeCodeAndDssSchema(const std::wstring& name, const std::optional<wchar_t>& typeCode,
                                               const std::optional<std::wstring>& dssSchema)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_meta"} << L" SET meta_name = " << Literal{name};
    // When a type code is given, its one character is uppercased by the database; when none is
    // given, the column is left as it is.
    if (typeCode)
    {
        const std::wstring code(1, *typeCode);
        sql << L", meta_type_code = UPPER(" << Literal{code} << L")";
    }
    if (dssSchema)
        sql << L", meta_dss_schema = " << Literal{*dssSchema};
    RunStatement(GetStatement(), sql.Finish());
}

// Only the options block changes: the flags text may hold other settings, which must survive. The update
// is made only on the text as it was read, so that a change made meanwhile is not overwritten.
void MetaTable::UpdateFlags(const CoOptions& options)
{
    // The block is built before the row is read, so options that OptionsNumber rejects throw
    // before any query runs.
    const std::wstring block = std::wstring(L"~CO") + (options.firstFlag ? L"Y" : L"N") + L"-"
                               + (options.secondFlag ? L"Y" : L"N") + L"-" + std::to_wstring(OptionsNumber(options))
                               + L"CO;";
    const std::optional<MetaTableRow> row = GetAll().GetSingleRow();
    // With no row, nothing is written and no error is raised.
    if (!row)
        return;
    // Null flags need IS NULL in the check, because = compared with NULL matches no row.
    const bool wasNull = row->meta_flags.IsNull();
    const std::wstring old = Rdbms::WideColumnToWString(row->meta_flags);
    std::wsmatch match;
    // Only the first block is replaced. For example, 'a~COY-N-29CO;b' with N, Y, quotient 0 and
    // remainder 3 becomes 'a~CON-Y-3CO;b'. Flags without a block get the new block appended.
    const std::wstring flags = std::regex_search(old, match, OptionsBlock())
                                   ? match.prefix().str() + block + match.suffix().str()
                                   : old + block;
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_meta"} << L" SET meta_flags = " << Literal{flags};
    if (wasNull)
        sql << L" WHERE meta_flags IS NULL";
    else
        sql << L" WHERE meta_flags = " << Literal{old};
    if (!RunChangeStatement(GetStatement(), sql.Finish()))
        throw std::runtime_error("The repository's flags changed while the options were being written; nothing "
                                 "was changed");
}

void MetaTable::UpdateVersionFlags(const VersionFlags& flags)
{
    StatementText sql = NewStatementText();
    // Each of the eleven flags is written as 'Y' or 'N' on every row.
    sql << L"UPDATE " << Table{L"qv_meta"} << L" SET meta_version_table_create = " << YesOrNo(flags.tableCreate)
        << L", meta_version_table_delete = " << YesOrNo(flags.tableDelete) << L", meta_version_script_save = "
        << YesOrNo(flags.scriptSave) << L", meta_version_script_delete = " << YesOrNo(flags.scriptDelete)
        << L", meta_version_proc_compile = " << YesOrNo(flags.procCompile) << L", meta_version_proc_delete = "
        << YesOrNo(flags.procDelete) << L", meta_version_connect_save = " << YesOrNo(flags.connectSave)
        << L", meta_version_connect_delete = " << YesOrNo(flags.connectDelete) << L", meta_version_template_save = "
        << YesOrNo(flags.templateSave) << L", meta_version_template_delete = " << YesOrNo(flags.templateDelete)
        << L", meta_version_index_delete = " << YesOrNo(flags.indexDelete);
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
