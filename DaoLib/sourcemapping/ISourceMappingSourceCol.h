#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingSourceColRow.h"

#include <string>

namespace Quorvelant::Dao
{
// The sources of a source mapping's columns.
class ISourceMappingSourceCol
{
public:
    virtual ~ISourceMappingSourceCol() = default;

    // Every column row of the mapping named by its table name, in any letter case; in no particular order.
    virtual RowSet<SourceMappingSourceColRow> GetByTableName(const std::wstring& tableName) = 0;
};
} // namespace Quorvelant::Dao
