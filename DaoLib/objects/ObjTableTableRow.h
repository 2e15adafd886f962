#pragma once

#include "DaoLib/core/RowColumns.h"
#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <array>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The table record of a table object of any kind, from the kind's table table. Members are named after the
// column name without the kind's column prefix.
class ObjTableTableRow
{
public:
    using Integer = Rdbms::ScalarDataType<long, SQL_C_SLONG>;
    using Text = Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>;

    Integer obj_key;
    Text table_name;
    Text display_name;
    Text short_name;
    Text schema;
    Text description;
    Text active;
    Integer build_key;
    Integer update_key;
    Text author;
    Text type_ind;
    Text gen_spec;
    Text attributes;
    std::array<Text, 16> doc;
    Text where;
    Text comments;

    // The 31 columns for the column prefix (without its underscore). Where the kind's table table lacks a
    // column, CAST(NULL AS CHAR) (or 0 for the two keys) stands in its place; the prefix is compared exactly.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings(const std::wstring& prefix);
};

// True for exactly the prefixes of the table tables without a display name: et, lt, st and smt.
bool HasNoDisplayNameColumn(const std::wstring& prefix);

// The object key with the script and procedure keys.
class ObjTableScriptKeyProcedureKeyRow
{
public:
#define YVD_COLUMNS(COLUMN)     \
    COLUMN(obj_key, Long, 1)    \
    COLUMN(script_key, Long, 1) \
    COLUMN(procedure_key, Long, 1)
    YVD_ROW_PREFIXED_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};

// The object key with the build and update keys.
class ObjTableBuildKeyUpdateKeyRow
{
public:
#define YVD_COLUMNS(COLUMN)    \
    COLUMN(obj_key, Long, 1)   \
    COLUMN(build_key, Long, 1) \
    COLUMN(update_key, Long, 1)
    YVD_ROW_PREFIXED_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};

// The object key with the build, update and get keys.
class ObjTableBuildKeyUpdateKeyGetKeyRow
{
public:
#define YVD_COLUMNS(COLUMN)     \
    COLUMN(obj_key, Long, 1)    \
    COLUMN(build_key, Long, 1)  \
    COLUMN(update_key, Long, 1) \
    COLUMN(get_key, Long, 1)
    YVD_ROW_PREFIXED_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
