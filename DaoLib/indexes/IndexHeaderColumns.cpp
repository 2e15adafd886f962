/*
 * Describes the columns of qv_index_header as pairs of a name and a pointer to a member of
 * IndexHeaderValues, so statement builders can loop over columns instead of naming each field. All
 * holds the fixed list. Named and AllBut pick subsets by name. WriteValue and WriteAssignments
 * turn a column's value into SQL text, choosing the form by the member's type.
 * IndexHeaderTable.cpp uses these to build INSERT column and value lists and UPDATE SET clauses
 * that stay in the same order.
 */
#include "DaoLib/indexes/IndexHeaderColumns.h"

#include "DaoLib/core/DialectLiterals.h"

#include <algorithm>
#include <cwchar>
#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
using V = IndexHeaderValues;

bool NameIn(const wchar_t* name, const std::vector<const wchar_t*>& names)
{
    // This is an exact, case-sensitive comparison against each entry; an empty list gives false.
    return std::any_of(names.begin(), names.end(), [&](const wchar_t* n) { return std::wcscmp(n, name) == 0; });
}
} // namespace

const std::vector<IndexHeaderColumn>& IndexHeaderColumns::All()
{
    // The list is built once on the first call as a function-local static and returned by
    // reference afterwards; its order is the order Insert writes names and values in.
    static const std::vector<IndexHeaderColumn> HeaderColumns{
        {L"ih_obj_key", &V::ih_obj_key},
        {L"ih_index_key", &V::ih_index_key},
        {L"ih_index_name", &V::ih_index_name},
        {L"ih_table", &V::ih_table},
        {L"ih_schema", &V::ih_schema},
        {L"ih_description", &V::ih_description},
        {L"ih_index_type", &V::ih_index_type},
        {L"ih_partition_type", &V::ih_partition_type},
        {L"ih_key_type", &V::ih_key_type},
        {L"ih_foreign_flag", &V::ih_foreign_flag},
        {L"ih_pre_drop_flag", &V::ih_pre_drop_flag},
        {L"ih_unique", &V::ih_unique},
        {L"ih_rebuild_freq", &V::ih_rebuild_freq},
        {L"ih_active", &V::ih_active},
        {L"ih_rebuilt", &V::ih_rebuilt},
        {L"ih_created", &V::ih_created},
        {L"ih_updated", &V::ih_updated},
        {L"ih_tablespace", &V::ih_tablespace},
        {L"ih_initial_kb", &V::ih_initial_kb},
        {L"ih_next_kb", &V::ih_next_kb},
        {L"ih_min_extents", &V::ih_min_extents},
        {L"ih_max_extents", &V::ih_max_extents},
        {L"ih_pct_increase", &V::ih_pct_increase},
        {L"ih_status", &V::ih_status},
        {L"ih_column_count", &V::ih_column_count},
        {L"ih_parallel", &V::ih_parallel},
        {L"ih_doc_1", &V::ih_doc_1},
        {L"ih_doc_2", &V::ih_doc_2},
        {L"ih_doc_3", &V::ih_doc_3},
        {L"ih_attributes", &V::ih_attributes},
        {L"ih_pct_free", &V::ih_pct_free},
        {L"ih_buffer_pool_ind", &V::ih_buffer_pool_ind},
        {L"ih_clustered_ind", &V::ih_clustered_ind},
        {L"ih_index_options", &V::ih_index_options},
        {L"ih_index_partition", &V::ih_index_partition},
        {L"ih_index_order_by", &V::ih_index_order_by},
        {L"ih_where", &V::ih_where},
        {L"ih_pct_free2", &V::ih_pct_free2},
        {L"ih_min_pct_used", &V::ih_min_pct_used},
    };
    return HeaderColumns;
}

std::vector<IndexHeaderColumn> IndexHeaderColumns::Named(const std::vector<const wchar_t*>& names)
{
    std::vector<IndexHeaderColumn> named;
    for (const wchar_t* name : names)
    {
        const auto& all = All();
        // Linear search by exact name for each requested name; a name requested twice appears
        // twice in the result.
        const auto found = std::find_if(all.begin(), all.end(),
                                        [&](const IndexHeaderColumn& c) { return std::wcscmp(c.name, name) == 0; });
        // Throws instead of skipping, so a misspelt name in a fixed list fails on first use rather
        // than silently dropping a column.
        if (found == all.end())
            throw std::logic_error("qv_index_header has no such column");
        named.push_back(*found);
    }
    return named;
}

std::vector<IndexHeaderColumn> IndexHeaderColumns::AllBut(const std::vector<const wchar_t*>& names)
{
    std::vector<IndexHeaderColumn> rest;
    // Keeps All's order; excluded names that match no column are ignored, and an empty list
    // returns all 39.
    for (const IndexHeaderColumn& column : All())
        if (!NameIn(column.name, names))
            rest.push_back(column);
    return rest;
}

void IndexHeaderColumns::WriteValue(StatementText& sql, const IndexHeaderColumn& column,
                                    const IndexHeaderValues& values, DatabaseType dialect)
{
    // The variant holds one of three member-pointer types; visit instantiates the lambda for each,
    // and if constexpr picks the output form at compile time.
    std::visit(
        [&](auto member) {
            // Reads the field of this row that the column's member pointer designates.
            const auto& value = values.*member;
            using T = std::decay_t<decltype(value)>;
            // For ih_column_count holding 5 this writes 5 and ih_index_name goes out as a Literal;
            // the remaining case, the optional timestamp, goes to TimestampValue with the dialect.
            if constexpr (std::is_same_v<T, std::int32_t>)
                sql << value;
            else if constexpr (std::is_same_v<T, std::wstring>)
                sql << Literal{value};
            else
                sql << TimestampValue{dialect, value, 7};
        },
        column.member);
}

void IndexHeaderColumns::WriteAssignments(StatementText& sql, const std::vector<IndexHeaderColumn>& columns,
                                          const IndexHeaderValues& values, DatabaseType dialect)
{
    // The separator starts empty and becomes ", " after the first column, so no comma leads or
    // trails; an empty column list writes nothing.
    const wchar_t* separator = L"";
    for (const IndexHeaderColumn& column : columns)
    {
        sql << separator << L"    " << column.name << L" = ";
        WriteValue(sql, column, values, dialect);
        separator = L", ";
    }
}
} // namespace Quorvelant::Dao
