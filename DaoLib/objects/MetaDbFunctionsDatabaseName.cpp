/*
 * Binds the one mdf_db_name column that a DISTINCT query returns, with length 128.
 */
#include "DaoLib/objects/MetaDbFunctionsDatabaseName.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaDbFunctionsDatabaseName::GetColumnBindings()
{
    return {{L"mdf_db_name", &mdf_db_name, 128, 0}};
}
} // namespace Quorvelant::Dao
