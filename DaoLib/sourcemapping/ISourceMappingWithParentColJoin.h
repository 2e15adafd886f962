#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingWithParentColJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The column rows of a source mapping with the parent's columns they feed, in the parent's column order. The
// parent's column table and prefix follow from its object type; a type without a column table throws
// std::logic_error before any statement.
class ISourceMappingWithParentColJoin
{
public:
    virtual ~ISourceMappingWithParentColJoin() = default;

    virtual RowSet<SourceMappingWithParentColJoinRow> GetByMappingKey(int parentObjectType,
                                                                      std::int32_t mappingKey) = 0;
    // The mapping named by its table name, in any letter case.
    virtual RowSet<SourceMappingWithParentColJoinRow> GetByTableName(int parentObjectType,
                                                                     const std::wstring& tableName) = 0;
};
} // namespace Quorvelant::Dao
