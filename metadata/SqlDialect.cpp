/*
 * Turns repository statements that are written once into the SQL of a given repository.
 * ApplySqlDialect swaps the dialect tokens for the words that WordsOf gives a database type.
 * RewriteMetaTableTokens swaps the table and column-prefix placeholders for the tables of an
 * object type, and PrepareMetaQuery runs it for one or two placeholder sets before the dialect
 * pass. ReplaceMissingColumns then swaps, in an already rewritten statement, the column names that
 * some tables lack for constants, using two lists built once.
 */
#include "metadata/SqlDialect.h"

#include "metadata/MetadataConnectionSettings.h"
#include "platform/TextConversion.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"
#include "rdbms/ObjectTypeTables.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

using enum Quorvelant::DatabaseType;

namespace
{
// A NULL cast to CHAR, so the select list keeps a typed column at that position.
const char* const NullConstant = "CAST(NULL AS CHAR)";

struct DialectWords
{
    const char* now;
    const char* substring;
    const char* coalesce;
    const char* length;
};

DialectWords WordsOf(int databaseType)
{
    switch (databaseType)
    {
    case DatabaseSqlServer: return {"getdate()", "substring", "coalesce", "len"};
    case DatabaseDb2: return {"current timestamp", "substr", "coalesce", "length"};
    case DatabaseTeradata: return {"current_timestamp", "substr", "coalesce", "character_length"};
    case DatabaseOracle: return {"sysdate", "substr", "nvl", "length"};
    // Any other database type gets the Teradata words except for length.
    default: return {"current_timestamp", "substr", "coalesce", "length"};
    }
}

using Replacements = std::vector<std::pair<CString, CString>>;

// Adds prefix + "_" + column for each prefix, in the order given.
void AddColumn(Replacements& list, const char* column, std::initializer_list<const char*> prefixes,
               const char* constant)
{
    for (const char* prefix : prefixes)
        list.emplace_back(CString(prefix) + "_" + column, constant);
}

void AddNames(Replacements& list, std::initializer_list<const char*> names, const char* constant)
{
    for (const char* name : names)
        list.emplace_back(name, constant);
}

// Each entry is a plain substring replacement, applied in list order, so a name that begins
// another must come after it.
Replacements BuildHeaderReplacements()
{
    Replacements list;
    AddColumn(list, "parent_obj_key", {"at", "dt", "et", "ft", "jt", "lt", "nt", "ot", "rt", "st", "vt"}, NullConstant);
    AddColumn(list, "display_name", {"et", "lt", "st", "smt"}, NullConstant);
    AddColumn(list, "mnemonic", {"et", "rt", "lt", "st", "smt"}, NullConstant);
    AddNames(list, {"smt_schema", "smt_active"}, NullConstant);
    AddColumn(list, "type_ind", {"et", "lt", "smt"}, NullConstant);
    AddNames(list,
             {"smt_created", "smt_updated", "smt_initial_kb", "smt_next_kb", "smt_min_extents", "smt_max_extents",
              "smt_pct_increase", "smt_author", "smt_dbcreated_dt", "smt_dbmodified_dt", "smt_post_fix"},
             NullConstant);

    // From here the key and sequence columns become 0, not NULL.
    AddColumn(list, "procedure_key", {"st", "dt", "ft", "nt", "ot", "at", "rt", "jt", "vt", "smt"}, "0");
    AddNames(list, {"et_build_key", "lt_build_key", "et_update_key", "lt_update_key"}, "0");
    AddColumn(list, "get_key", {"et", "jt", "rt", "lt", "st", "at", "smt"}, "0");
    AddColumn(list, "artificial_seq", {"at", "et", "jt", "lt", "rt", "st", "smt"}, "0");

    AddColumn(list, "gen_spec", {"et", "lt"}, NullConstant);

    // The where-clause columns are matched with what follows them, so that longer names survive.
    for (const char* prefix : {"et", "lt"})
    {
        list.emplace_back(CString(prefix) + "_where ", CString(NullConstant) + " ");
        list.emplace_back(CString(prefix) + "_where,", CString(NullConstant) + ",");
    }

    AddNames(list, {"smt_pct_free", "smt_buffer_pool_ind"}, NullConstant);
    for (const char* column :
         {"part_function", "part_scheme", "part_space", "part_next_space", "index_space", "index_next_space"})
        AddColumn(list, column, {"at", "dt", "et", "jt", "lt", "rt", "st", "vt", "smt"}, NullConstant);
    AddNames(list, {"smt_primary_index_unique", "smt_comments"}, NullConstant);
    for (const char* column : {"multiset_ind", "fallback_ind", "data_block_size"})
        AddColumn(list, column, {"et", "vt", "jt", "smt"}, NullConstant);
    // "smt_tablespace2" before "smt_tablespace", which is the start of it.
    AddColumn(list, "tablespace2", {"et", "vt", "jt", "dt", "ft", "nt", "at", "ot", "smt"}, NullConstant);
    AddNames(list, {"smt_tablespace", "smt_indexspace"}, NullConstant);
    return list;
}

Replacements BuildColumnReplacements()
{
    Replacements list;
    AddColumn(list, "key_type", {"ec", "lc"}, NullConstant);
    AddColumn(list, "join_flag", {"ec", "lc"}, NullConstant);
    AddNames(list, {"lc_col_type", "lc_pre_join_source"}, NullConstant);
    AddColumn(list, "eul_flag", {"ec", "rc", "lc", "sc"}, NullConstant);
    AddColumn(list, "artificial_key_ind", {"ec", "lc", "sc"}, NullConstant);
    AddColumn(list, "business_key_ind", {"ec", "lc"}, NullConstant);
    AddNames(list, {"smc_col_name",       "smc_display_name",     "smc_data_type",
                    "smc_nulls_flag",     "smc_numeric_flag",     "smc_additive_flag",
                    "smc_attribute_flag", "smc_format",           "smc_order",
                    "smc_key_type",       "smc_business_key_ind", "smc_primary_index_ind",
                    "smc_default_value",  "smc_case_flag",        "smc_title",
                    "smc_compress_flag",  "smc_compress_value",   "smc_comments",
                    "smc_col_type",       "smc_update_flag",      "smc_display_type",
                    "smc_ind_1"},
             NullConstant);
    AddColumn(list, "zero_key_value", {"ec", "jc", "rc", "lc", "sc", "ac"}, NullConstant);
    return list;
}

CString Narrow(const std::wstring& text)
{
    return CString(Quorvelant::Platform::WideToUtf8(text));
}
} // namespace

CString ApplySqlDialect(CString text, int databaseType)
{
    // RepositoryDialect (-1) is swapped for the repository's database type before the words are
    // chosen.
    if (databaseType == RepositoryDialect)
        databaseType = GetMetadataConnectionSettings().databaseType;
    const DialectWords words = WordsOf(databaseType);
    for (;;)
    {
        // Each pass replaces all four word tokens and every copy of the first %QVNULL token. The
        // loop stops on the first pass that leaves the text unchanged, compared without case, so a
        // statement with several NULL types takes one pass per type.
        const CString before = text;

        CString nullType;
        const int nullStart = text.Find("%QVNULL(");
        if (nullStart >= 0)
        {
            // 8 is the length of "%QVNULL("; for "%QVNULL(INTEGER)%" the type is "INTEGER", which
            // becomes "cast(null as INTEGER)" on DB2 and "NULL" elsewhere.
            const int typeStart = nullStart + 8;
            const int typeEnd = text.Find(")%", typeStart);
            // An opening without ")%" leaves the type empty, and the token then stays in the text.
            if (typeEnd >= 0)
                nullType = text.Mid(typeStart, typeEnd - typeStart);
        }

        text.Replace("%QVNOW%", words.now);
        text.Replace("%QVSUBSTRING%", words.substring);
        text.Replace("%QVCOALESCE%", words.coalesce);
        text.Replace("%QVLENGTH%", words.length);
        if (!nullType.IsEmpty())
        {
            const CString token = "%QVNULL(" + nullType + ")%";
            const CString typedNull = databaseType == DatabaseDb2 ? "cast(null as " + nullType + ")" : CString("NULL");
            text.Replace(token, typedNull);
        }

        if (text.CompareNoCase(before) == 0)
            return text;
    }
}

CString RewriteMetaTableTokens(int placeholderSet, CString tablePrefix, CString text, int objectType, CString kind)
{
    // Only the exact, case-sensitive text "TABLE" selects the header table; any other kind, the
    // empty one included, selects the column table.
    const bool header = kind == "TABLE";
    const char* tablePlaceholder;
    const char* prefixPlaceholder;
    if (placeholderSet == 2)
    {
        tablePlaceholder = header ? "qv_ZBBB_tab" : "qv_ZBBB_col";
        prefixPlaceholder = "qv_ZB";
    }
    else
    {
        tablePlaceholder = header ? "qv_ZAAA_tab" : "qv_ZAAA_col";
        prefixPlaceholder = "qv_ZA";
    }

    CString tableName;
    CString columnPrefix;
    try
    {
        using namespace Quorvelant::Rdbms;
        if (header)
        {
            // The table name gets the caller's prefix; the column prefix does not.
            tableName = tablePrefix + Narrow(GetMetaTabTableName(objectType));
            columnPrefix = Narrow(GetMetaTabColumnPrefix(objectType));
        }
        else
        {
            tableName = tablePrefix + Narrow(GetMetaColTableName(objectType));
            columnPrefix = Narrow(GetMetaColColumnPrefix(objectType));
        }
    }
    catch (const std::logic_error&)
    {
        // No tables for this kind: the statement keeps its placeholders and the repository rejects it.
        return text;
    }

    // The table first: the prefix placeholder is the start of the table placeholders.
    text.Replace(tablePlaceholder, tableName);
    // After this, a placeholder column such as "qv_ZA_obj_key" reads as the prefix + "_obj_key",
    // which the renames below rely on for the "smt" and "smc" prefixes.
    text.Replace(prefixPlaceholder, columnPrefix);

    if (header)
    {
        text.Replace("smt_obj_key", "smt_source_mapping_key");
    }
    else
    {
        text.Replace("smc_obj_key", "smc_source_mapping_key");
        text.Replace("smc_col_key", "smc_parent_col_key");
    }
    return text;
}

CString PrepareMetaQuery(CString text, int objectType, CString kind)
{
    const CString& prefix = GetMetadataConnectionSettings().schemaPrefix;
    // Set 1 takes the repository's schema prefix; the dialect pass runs last, after the
    // placeholders are gone.
    text = RewriteMetaTableTokens(1, prefix, text, objectType, kind);
    return ApplySqlDialect(text, RepositoryDialect);
}

CString PrepareMetaQuery(CString text, int objectType1, CString kind1, int objectType2, CString kind2)
{
    const CString& prefix = GetMetadataConnectionSettings().schemaPrefix;
    text = RewriteMetaTableTokens(1, prefix, text, objectType1, kind1);
    // Set 2 runs after set 1, so one statement can join the tables of two object types; the
    // "qv_ZA" and "qv_ZB" placeholders do not overlap.
    text = RewriteMetaTableTokens(2, prefix, text, objectType2, kind2);
    return ApplySqlDialect(text, RepositoryDialect);
}

CString ReplaceMissingColumns(CString& text, CString kind)
{
    // Both lists are built on the first call and reused for every later one.
    static const Replacements HeaderList = BuildHeaderReplacements();
    static const Replacements ColumnList = BuildColumnReplacements();
    // kind chooses the list with the same exact "TABLE" test as RewriteMetaTableTokens. The names
    // must already be real column names, so this runs after the placeholders are rewritten.
    for (const auto& [name, constant] : kind == "TABLE" ? HeaderList : ColumnList)
        text.Replace(name, constant);
    return text;
}
