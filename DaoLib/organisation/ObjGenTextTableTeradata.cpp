/*
 * Does nothing, so a view's text without its end marker stays whole.
 */
#include "DaoLib/organisation/ObjGenTextTableTeradata.h"

namespace Quorvelant::Dao
{
void ObjGenTextTableTeradata::ResetGenSpecText(std::wstring&) {}
} // namespace Quorvelant::Dao
