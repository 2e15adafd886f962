#pragma once

#include "DaoLib/core/StatementText.h"
#include "DaoLib/indexes/IndexHeaderValues.h"
#include "rdbms/DatabaseType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Quorvelant::Dao
{
// One column of qv_index_header and where its value stands in IndexHeaderValues.
struct IndexHeaderColumn
{
    using Member = std::variant<std::int32_t IndexHeaderValues::*, std::wstring IndexHeaderValues::*,
                                std::optional<TIMESTAMP_STRUCT> IndexHeaderValues::*>;
    const wchar_t* name;
    Member member;
};

// The 39 columns of the index header tables, in row order, and ways to write them: numbers as they are,
// texts as literals, timestamps in the dialect's form with seven digits of the second.
class IndexHeaderColumns
{
public:
    static const std::vector<IndexHeaderColumn>& All();
    // The columns of the given names, in the order given; an unknown name throws std::logic_error.
    static std::vector<IndexHeaderColumn> Named(const std::vector<const wchar_t*>& names);
    // All but the named ones, in row order.
    static std::vector<IndexHeaderColumn> AllBut(const std::vector<const wchar_t*>& names);

    static void WriteValue(StatementText& sql, const IndexHeaderColumn& column, const IndexHeaderValues& values,
                           DatabaseType dialect);
    // "    column = value" for each column, separated by ", ".
    static void WriteAssignments(StatementText& sql, const std::vector<IndexHeaderColumn>& columns,
                                 const IndexHeaderValues& values, DatabaseType dialect);
};
} // namespace Quorvelant::Dao
