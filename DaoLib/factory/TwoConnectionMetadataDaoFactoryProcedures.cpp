// The create pairs of the procedures folder (CreatePairs.def).
#include "DaoLib/factory/CreatePairDefinitions.h"
#include "DaoLib/procedures/ProHeaderTableDb2.h"
#include "DaoLib/procedures/ProHeaderTableOracle.h"
#include "DaoLib/procedures/ProHeaderTableSqlServer.h"
#include "DaoLib/procedures/ProHeaderTableTeradata.h"
#include "DaoLib/procedures/ProLineTable.h"
#include "DaoLib/procedures/ProLineTableTeradata.h"
#include "DaoLib/procedures/ScrHeaderTableDb2.h"
#include "DaoLib/procedures/ScrHeaderTableOracle.h"
#include "DaoLib/procedures/ScrHeaderTableSqlServer.h"
#include "DaoLib/procedures/ScrHeaderTableTeradata.h"
#include "DaoLib/procedures/ScrLineTable.h"
#include "DaoLib/procedures/TemHeaderTableDb2.h"
#include "DaoLib/procedures/TemHeaderTableOracle.h"
#include "DaoLib/procedures/TemHeaderTableSqlServer.h"
#include "DaoLib/procedures/TemHeaderTableTeradata.h"
#include "DaoLib/procedures/TemLineTable.h"

namespace Quorvelant
{
using namespace Dao;

#undef DAO_AREA_procedures
// With only the procedures area mapped to DAO_DEFINE_CREATE_PAIR, the include below expands that
// area's entries of CreatePairs.def in this file. The #undef lets the name be redefined whatever
// it held before, since a second #define with another body is ill-formed. The using-directive lets
// the expansion name Dao types unqualified.
#define DAO_AREA_procedures DAO_DEFINE_CREATE_PAIR
#include "DaoLib/factory/CreatePairs.def"
} // namespace Quorvelant
