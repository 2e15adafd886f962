// The create pairs of the scheduler folder (CreatePairs.def).
#include "DaoLib/factory/CreatePairDefinitions.h"
#include "DaoLib/scheduler/WrkAuditLogTable.h"
#include "DaoLib/scheduler/WrkDependencyTable.h"
#include "DaoLib/scheduler/WrkErrorLogTable.h"
#include "DaoLib/scheduler/WrkJobCtrlTable.h"
#include "DaoLib/scheduler/WrkJobDependencyTableDb2.h"
#include "DaoLib/scheduler/WrkJobDependencyTableOracle.h"
#include "DaoLib/scheduler/WrkJobDependencyTableSqlServer.h"
#include "DaoLib/scheduler/WrkJobDependencyTableTeradata.h"
#include "DaoLib/scheduler/WrkJobRunTable.h"
#include "DaoLib/scheduler/WrkJobThreadTableDb2.h"
#include "DaoLib/scheduler/WrkJobThreadTableOracle.h"
#include "DaoLib/scheduler/WrkJobThreadTableSqlServer.h"
#include "DaoLib/scheduler/WrkJobThreadTableTeradata.h"
#include "DaoLib/scheduler/WrkMonJobTable.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableDb2.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableOracle.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableSqlServer.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableTeradata.h"
#include "DaoLib/scheduler/WrkTaskScrLineTable.h"

namespace Quorvelant
{
using namespace Dao;

#undef DAO_AREA_scheduler
#define DAO_AREA_scheduler DAO_DEFINE_CREATE_PAIR
#include "DaoLib/factory/CreatePairs.def"
} // namespace Quorvelant
