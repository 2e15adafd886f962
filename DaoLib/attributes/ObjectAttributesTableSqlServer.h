#pragma once

#include "DaoLib/attributes/ObjectAttributesTable.h"

namespace Quorvelant::Dao
{
// qv_object_attributes on a SQL Server repository; its statements are ObjectAttributesTable's.
class ObjectAttributesTableSqlServer : public ObjectAttributesTable
{
public:
    using ObjectAttributesTable::ObjectAttributesTable;
};
} // namespace Quorvelant::Dao
