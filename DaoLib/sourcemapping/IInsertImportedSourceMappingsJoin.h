#pragma once

#include "DaoLib/sourcemapping/ImportedSourceMappingAttRow.h"
#include "DaoLib/sourcemapping/ImportedSourceMappingColRow.h"
#include "DaoLib/sourcemapping/ImportedSourceMappingTabRow.h"
#include "DaoLib/sourcemapping/ImportedSourceMappingXatRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// Writes imported source mappings into the four source-mapping tables. The rows name procedures, templates
// and parent columns; the database looks their keys up while it inserts, matching names in any letter case,
// and writes NULL where a name finds nothing.
class IInsertImportedSourceMappingsJoin
{
public:
    virtual ~IInsertImportedSourceMappingsJoin() = default;

    // The header under the parent; the new mapping's key, or -1 when none comes back.
    virtual std::int32_t InsertTab(std::int32_t parentObjKey, const ImportedSourceMappingTabRow& row) = 0;
    virtual void InsertAtt(std::int32_t mappingKey, const ImportedSourceMappingAttRow& row) = 0;
    virtual void InsertXat(std::int32_t mappingKey, const ImportedSourceMappingXatRow& row) = 0;
    // parentObjectType names the column table of the mapping's parent; the parent itself is found through
    // the mapping's header. An object type without a column table throws std::logic_error before anything
    // is sent.
    virtual void InsertCol(std::int32_t mappingKey, int parentObjectType, const ImportedSourceMappingColRow& row) = 0;
};
} // namespace Quorvelant::Dao
