/*
 * Binds the three server-property results by address. EngineEdition is the only integer.
 */
#include "DaoLib/connections/EngineEditionTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> EngineEditionTableRow::GetColumnBindings()
{
    return {
        {L"ProductVersion", &ProductVersion, 4000, 0},
        {L"EngineEdition", &EngineEdition, 1, 0},
        {L"Edition", &Edition, 4000, 0},
    };
}
} // namespace Quorvelant::Dao
