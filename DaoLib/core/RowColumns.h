#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <string>
#include <utility>
#include <vector>

// A Row writes each column once, in a list macro of COLUMN(member, type, width) entries in select-list order
// (each line of the list but its last ends in a backslash):
//
//     #define YVD_COLUMNS(COLUMN)
//         COLUMN(th_key, Long, 1)
//         COLUMN(th_name, Text, 64)
//         COLUMN(th_owner, Text, 64, L"own.ow_name")
//         YVD_ROW_COLUMNS(YVD_COLUMNS);
//     #undef YVD_COLUMNS
//
// which declares the members and GetColumnBindings(). The type is Long, Text or Timestamp; the width is the
// most characters of a text and 1 otherwise. The select list names the column after its member, or writes the
// optional fourth argument (another table's column, an SQL expression) in its place. The bindings are made
// on each call from the object that is asked, so a copied or moved Row binds its own members.
//
// YVD_ROW_PREFIXED_COLUMNS declares GetColumnBindings(const std::wstring& prefix) instead, for a Row of any
// object kind: a column is then named prefix, "_" and its member's name, and a fourth argument may use prefix.

namespace Quorvelant::Dao::RowColumn
{
using Long = Rdbms::ScalarDataType<long, SQL_C_SLONG>;
using Text = Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>;
using Timestamp = Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP>;

// The select-list text of a column: its member's name unless the list writes another.
inline std::wstring ColumnText(std::wstring memberName)
{
    return memberName;
}

inline std::wstring ColumnText(const std::wstring& /*memberName*/, std::wstring text)
{
    return text;
}

// A Row that extends another binds the other's columns where its list says.
inline std::vector<Rdbms::ColumnBinding> Join(std::vector<Rdbms::ColumnBinding> first,
                                              std::vector<Rdbms::ColumnBinding> second)
{
    first.insert(first.end(), std::make_move_iterator(second.begin()), std::make_move_iterator(second.end()));
    return first;
}
} // namespace Quorvelant::Dao::RowColumn

#define YVD_ROW_MEMBER(member, type, width, ...) ::Quorvelant::Dao::RowColumn::type member;
#define YVD_ROW_BINDING(member, type, width, ...) \
    ::Quorvelant::Rdbms::ColumnBinding{           \
        ::Quorvelant::Dao::RowColumn::ColumnText(L"" #member __VA_OPT__(, ) __VA_ARGS__), &member, width, 0},

#define YVD_ROW_PREFIXED_BINDING(member, type, width, ...)                                                          \
    ::Quorvelant::Rdbms::ColumnBinding{                                                                             \
        ::Quorvelant::Dao::RowColumn::ColumnText(prefix + L"_" #member __VA_OPT__(, ) __VA_ARGS__), &member, width, \
        0},

// The members of a list, and the list's bindings as a braced vector.
#define YVD_ROW_MEMBERS(LIST) LIST(YVD_ROW_MEMBER)
#define YVD_ROW_BINDINGS(LIST)                      \
    std::vector<::Quorvelant::Rdbms::ColumnBinding> \
    {                                               \
        LIST(YVD_ROW_BINDING)                       \
    }
#define YVD_ROW_PREFIXED_BINDINGS(LIST)             \
    std::vector<::Quorvelant::Rdbms::ColumnBinding> \
    {                                               \
        LIST(YVD_ROW_PREFIXED_BINDING)              \
    }

// A Row of the list's columns alone.
#define YVD_ROW_COLUMNS(LIST)                                           \
    YVD_ROW_MEMBERS(LIST)                                               \
    /* Select list, bind order and column numbers, in list order. */    \
    std::vector<::Quorvelant::Rdbms::ColumnBinding> GetColumnBindings() \
    {                                                                   \
        return YVD_ROW_BINDINGS(LIST);                                  \
    }                                                                   \
    static_assert(true)

// A Row that extends the Row BASE: the list's columns first, then BASE's (a stored version's number before
// the columns of its live row).
#define YVD_ROW_COLUMNS_BEFORE(LIST, BASE)                                                            \
    YVD_ROW_MEMBERS(LIST)                                                                             \
    std::vector<::Quorvelant::Rdbms::ColumnBinding> GetColumnBindings()                               \
    {                                                                                                 \
        return ::Quorvelant::Dao::RowColumn::Join(YVD_ROW_BINDINGS(LIST), BASE::GetColumnBindings()); \
    }                                                                                                 \
    static_assert(true)

// A Row of the list's columns alone, named after a prefix.
#define YVD_ROW_PREFIXED_COLUMNS(LIST)                                                            \
    YVD_ROW_MEMBERS(LIST)                                                                         \
    /* Select list, bind order and column numbers, in list order. */                              \
    std::vector<::Quorvelant::Rdbms::ColumnBinding> GetColumnBindings(const std::wstring& prefix) \
    {                                                                                             \
        return YVD_ROW_PREFIXED_BINDINGS(LIST);                                                   \
    }                                                                                             \
    static_assert(true)
