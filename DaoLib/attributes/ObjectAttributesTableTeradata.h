#pragma once

#include "DaoLib/attributes/ObjectAttributesTable.h"

namespace Quorvelant::Dao
{
// qv_object_attributes on a Teradata repository; its statements are ObjectAttributesTable's.
class ObjectAttributesTableTeradata : public ObjectAttributesTable
{
public:
    using ObjectAttributesTable::ObjectAttributesTable;
};
} // namespace Quorvelant::Dao
