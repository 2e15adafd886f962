/*
 * Binds the one mdf_set_name column that a DISTINCT query returns, with length 128.
 */
#include "DaoLib/objects/MetaDbFunctionsSetName.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaDbFunctionsSetName::GetColumnBindings()
{
    return {{L"mdf_set_name", &mdf_set_name, 128, 0}};
}
} // namespace Quorvelant::Dao
