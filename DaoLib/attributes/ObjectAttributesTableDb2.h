#pragma once

#include "DaoLib/attributes/ObjectAttributesTable.h"

namespace Quorvelant::Dao
{
// qv_object_attributes on a DB2 repository; its statements are ObjectAttributesTable's.
class ObjectAttributesTableDb2 : public ObjectAttributesTable
{
public:
    using ObjectAttributesTable::ObjectAttributesTable;
};
} // namespace Quorvelant::Dao
