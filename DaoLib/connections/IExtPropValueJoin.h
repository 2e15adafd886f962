#pragma once

#include "DaoLib/connections/ExtPropValueJoinRow.h"
#include "DaoLib/core/RowSet.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The extended properties enabled for one scope of one kind, each with the value the object carries for it.
// Rows by the definitions' order; with indexes, by the name of the carrying object first.
class IExtPropValueJoin
{
public:
    virtual ~IExtPropValueJoin() = default;
    virtual RowSet<ExtPropValueJoinRow> GetForConnectionType(std::int32_t objKey, wchar_t connectionType) = 0;
    virtual RowSet<ExtPropValueJoinRow> GetForDbType(std::int32_t objKey, DatabaseType dbType) = 0;
    // For an index (type 10), objKey is the index's key and the properties are those of its owner's type.
    virtual RowSet<ExtPropValueJoinRow> GetForObjectType(std::int32_t objKey, ObjectType objectType) = 0;
    // Also the values that the object's indexes carry, one row per carrying object.
    virtual RowSet<ExtPropValueJoinRow> GetForObjectTypeWithIndexes(std::int32_t objKey, ObjectType objectType) = 0;
};
} // namespace Quorvelant::Dao
