#include "DaoLib/lineage/ObjectKindTables.h"

#include "rdbms/ObjectTypeTables.h"

#include <stdexcept>
#include <tuple>

namespace Quorvelant::Dao
{
ObjectKindTables GetObjectKindTables(std::int32_t objectType)
{
    ObjectKindTables tables;
    try
    {
        std::tie(tables.columnTable, tables.columnPrefix) = Rdbms::GetMetaColTableNameAndColumnPrefix(objectType);
        std::tie(tables.headerTable, tables.headerPrefix) = Rdbms::GetMetaTabTableNameAndColumnPrefix(objectType);
    }
    catch (const std::logic_error&)
    {
        // What was found before the refusal stays; the caller's branches decide what they use.
    }
    return tables;
}
} // namespace Quorvelant::Dao
