/*
 * Does nothing, so a view's text without its end marker stays whole.
 */
#include "DaoLib/organisation/ObjGenSpecTableTeradata.h"

namespace Quorvelant::Dao
{
void ObjGenSpecTableTeradata::ResetGenSpecText(std::wstring&) {}
} // namespace Quorvelant::Dao
