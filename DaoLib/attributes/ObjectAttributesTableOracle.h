#pragma once

#include "DaoLib/attributes/ObjectAttributesTable.h"

namespace Quorvelant::Dao
{
// qv_object_attributes on an Oracle repository; its statements are ObjectAttributesTable's.
class ObjectAttributesTableOracle : public ObjectAttributesTable
{
public:
    using ObjectAttributesTable::ObjectAttributesTable;
};
} // namespace Quorvelant::Dao
