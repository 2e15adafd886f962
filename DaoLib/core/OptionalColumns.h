#pragma once

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/StringLists.h"
#include "rdbms/SqlText.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// A list that the builders below made of column names from a fixed entry table, quoted literals, decimal
// numbers and parameter markers only; written into a statement as it is.
struct SqlFragment
{
    std::wstring text;
};

inline StatementText& operator<<(StatementText& sql, const SqlFragment& fragment)
{
    return sql << fragment.text.c_str();
}

// One column of an optional-column struct S: its name and its member's value as SQL text, or nothing when
// the caller gave none. A secret column (a password) gives its plain value instead, which the builders send
// as a parameter so that it never stands in a statement text.
template <typename S>
struct OptionalColumnEntry
{
    std::wstring column;
    std::function<std::optional<std::wstring>(const S&)> getter;
    bool secret = false;
};

// A text member, written as a quoted literal with its single quotes doubled.
template <typename S>
OptionalColumnEntry<S> OptionalColumn(std::wstring column, std::optional<std::wstring> S::*member)
{
    return {std::move(column),
            [member](const S& values) -> std::optional<std::wstring> {
                if (!(values.*member))
                    return std::nullopt;
                return Rdbms::QuoteSqlLiteral(*(values.*member));
            },
            false};
}

// An integer member, written in decimal.
template <typename S>
OptionalColumnEntry<S> OptionalColumn(std::wstring column, std::optional<std::int32_t> S::*member)
{
    return {std::move(column),
            [member](const S& values) -> std::optional<std::wstring> {
                if (!(values.*member))
                    return std::nullopt;
                return std::to_wstring(*(values.*member));
            },
            false};
}

// A password member: sent as a parameter, never written into the text.
template <typename S>
OptionalColumnEntry<S> SecretOptionalColumn(std::wstring column, std::optional<std::wstring> S::*member)
{
    return {std::move(column), [member](const S& values) { return values.*member; }, true};
}

// The column list and the value list of an INSERT; secrets holds the plain values of the "?" markers in
// the value list, in their order.
struct OptionalColumnsInsertLists
{
    SqlFragment columns;
    SqlFragment values;
    std::vector<std::wstring> secrets;
};

// The assignments of an UPDATE ... SET; secrets as above.
struct OptionalColumnsSetList
{
    SqlFragment assignments;
    std::vector<std::wstring> secrets;
};

// Each set member in entry-table order, prefix written before every column and every value, joined with ", ".
template <typename S>
OptionalColumnsInsertLists BuildOptionalColumnsInsertLists(const std::wstring& prefix,
                                                           const std::vector<OptionalColumnEntry<S>>& entries,
                                                           const S& values)
{
    std::vector<std::wstring> columns;
    std::vector<std::wstring> texts;
    OptionalColumnsInsertLists lists;
    for (const OptionalColumnEntry<S>& entry : entries)
    {
        const std::optional<std::wstring> value = entry.getter(values);
        if (!value)
            continue;
        columns.push_back(prefix + entry.column);
        if (entry.secret)
            lists.secrets.push_back(*value);
        texts.push_back(prefix + (entry.secret ? std::wstring(L"?") : *value));
    }
    lists.columns.text = JoinStrings(columns, L", ");
    lists.values.text = JoinStrings(texts, L", ");
    return lists;
}

template <typename S>
OptionalColumnsSetList BuildOptionalColumnsSetList(const std::wstring& prefix,
                                                   const std::vector<OptionalColumnEntry<S>>& entries, const S& values)
{
    std::vector<std::wstring> assignments;
    OptionalColumnsSetList list;
    for (const OptionalColumnEntry<S>& entry : entries)
    {
        const std::optional<std::wstring> value = entry.getter(values);
        if (!value)
            continue;
        if (entry.secret)
            list.secrets.push_back(*value);
        assignments.push_back(prefix + entry.column + L" = " + (entry.secret ? std::wstring(L"?") : *value));
    }
    list.assignments.text = JoinStrings(assignments, L", ");
    return list;
}
} // namespace Quorvelant::Dao
