#include "../../fixtures/repository/TestRepository.h"
#include "../EngineConnections.h"
#include "../RecordingStatement.h"
#include "DaoLib/attributes/AppTableDb2.h"
#include "DaoLib/attributes/AppTableOracle.h"
#include "DaoLib/attributes/AppTableSqlServer.h"
#include "DaoLib/attributes/AppTableTeradata.h"
#include "DaoLib/attributes/ColumnAttributesTableDb2.h"
#include "DaoLib/attributes/ColumnAttributesTableOracle.h"
#include "DaoLib/attributes/ColumnAttributesTableSqlServer.h"
#include "DaoLib/attributes/ColumnAttributesTableTeradata.h"
#include "DaoLib/attributes/ColumnRelationshipTable.h"
#include "DaoLib/attributes/DssParameterTable.h"
#include "DaoLib/attributes/MetaTabColsDb2.h"
#include "DaoLib/attributes/MetaTabColsOracle.h"
#include "DaoLib/attributes/MetaTabColsSqlServer.h"
#include "DaoLib/attributes/MetaTabColsTeradata.h"
#include "DaoLib/attributes/ObjectAttributesTableDb2.h"
#include "DaoLib/attributes/ObjectAttributesTableOracle.h"
#include "DaoLib/attributes/ObjectAttributesTableSqlServer.h"
#include "DaoLib/attributes/ObjectAttributesTableTeradata.h"
#include "DaoLib/attributes/ObjectAttributesVTable.h"
#include "DaoLib/attributes/UIConfigurationsTableDb2.h"
#include "DaoLib/attributes/UIConfigurationsTableOracle.h"
#include "DaoLib/attributes/UIConfigurationsTableSqlServer.h"
#include "DaoLib/attributes/UIConfigurationsTableTeradata.h"
#include "DaoLib/attributes/ViewReplTable.h"
#include "DaoLib/attributes/ViewTabTable.h"
#include "DaoLib/attributes/ZulCliAuditLogTableDb2.h"
#include "DaoLib/attributes/ZulCliAuditLogTableOracle.h"
#include "DaoLib/attributes/ZulCliAuditLogTableSqlServer.h"
#include "DaoLib/attributes/ZulCliAuditLogTableTeradata.h"
#include "DaoLib/connections/AllExtendedPropertyScopesJoin.h"
#include "DaoLib/connections/DatabaseTypeAttributesTable.h"
#include "DaoLib/connections/DbcConnectTable.h"
#include "DaoLib/connections/DbcDefaultTemplateTable.h"
#include "DaoLib/connections/EngineEditionTableSqlServer.h"
#include "DaoLib/connections/ExtPropDefScopeJoin.h"
#include "DaoLib/connections/ExtPropDefScopeTable.h"
#include "DaoLib/connections/ExtPropDefTableDb2.h"
#include "DaoLib/connections/ExtPropDefTableOracle.h"
#include "DaoLib/connections/ExtPropDefTableSqlServer.h"
#include "DaoLib/connections/ExtPropDefTableTeradata.h"
#include "DaoLib/connections/ExtPropScopeTable.h"
#include "DaoLib/connections/ExtPropValueJoin.h"
#include "DaoLib/connections/ExtPropValueTable.h"
#include "DaoLib/connections/ListDefinedExtendedPropertiesJoin.h"
#include "DaoLib/connections/MetaDocTable.h"
#include "DaoLib/connections/MetaWizardNameTableDb2.h"
#include "DaoLib/connections/MetaWizardNameTableOracle.h"
#include "DaoLib/connections/MetaWizardNameTableSqlServer.h"
#include "DaoLib/connections/MetaWizardNameTableTeradata.h"
#include "DaoLib/connections/MetaWizardSetTableDb2.h"
#include "DaoLib/connections/MetaWizardSetTableOracle.h"
#include "DaoLib/connections/MetaWizardSetTableSqlServer.h"
#include "DaoLib/connections/MetaWizardSetTableTeradata.h"
#include "DaoLib/connections/MetaWizardTypeTableDb2.h"
#include "DaoLib/connections/MetaWizardTypeTableOracle.h"
#include "DaoLib/connections/MetaWizardTypeTableSqlServer.h"
#include "DaoLib/connections/MetaWizardTypeTableTeradata.h"
#include "DaoLib/connections/OrphanExtPropDefScopesJoin.h"
#include "DaoLib/factory/TwoConnectionMetadataDaoFactory.h"
#include "DaoLib/indexes/IndexColTableDb2.h"
#include "DaoLib/indexes/IndexColTableOracle.h"
#include "DaoLib/indexes/IndexColTableSqlServer.h"
#include "DaoLib/indexes/IndexColTableTeradata.h"
#include "DaoLib/indexes/IndexColVTableDb2.h"
#include "DaoLib/indexes/IndexColVTableOracle.h"
#include "DaoLib/indexes/IndexColVTableSqlServer.h"
#include "DaoLib/indexes/IndexColVTableTeradata.h"
#include "DaoLib/indexes/IndexHeaderTableDb2.h"
#include "DaoLib/indexes/IndexHeaderTableOracle.h"
#include "DaoLib/indexes/IndexHeaderTableSqlServer.h"
#include "DaoLib/indexes/IndexHeaderTableTeradata.h"
#include "DaoLib/indexes/IndexHeaderVTableDb2.h"
#include "DaoLib/indexes/IndexHeaderVTableOracle.h"
#include "DaoLib/indexes/IndexHeaderVTableSqlServer.h"
#include "DaoLib/indexes/IndexHeaderVTableTeradata.h"
#include "DaoLib/lineage/AllStageColumnRelationshipsJoin.h"
#include "DaoLib/lineage/ArtificialKeyJoin.h"
#include "DaoLib/lineage/BasicColumnInfo.h"
#include "DaoLib/lineage/CollectAutoAddJoins.h"
#include "DaoLib/lineage/ColumnRelationshipStageColJoin.h"
#include "DaoLib/lineage/DataTypeMappingByConnectionJoin.h"
#include "DaoLib/lineage/DataVaultRelationshipJoin.h"
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinDb2.h"
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinOracle.h"
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinSqlServer.h"
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinTeradata.h"
#include "DaoLib/lineage/GetColumnsJoin.h"
#include "DaoLib/lineage/GetConnectionDbTypeFromTargetKeyJoin.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnDb2.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnOracle.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnSqlServer.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnTeradata.h"
#include "DaoLib/lineage/GetExternalTableSources.h"
#include "DaoLib/lineage/GetExternalTargetsJoin.h"
#include "DaoLib/lineage/GetScriptLineContainingObjectJoin.h"
#include "DaoLib/lineage/GetSourceColumnJoin.h"
#include "DaoLib/lineage/GetSourceTableJoin.h"
#include "DaoLib/lineage/GetTableSources.h"
#include "DaoLib/lineage/HieHeaderTable.h"
#include "DaoLib/lineage/HieLinkTable.h"
#include "DaoLib/lineage/IsTemplateLockedForEditJoin.h"
#include "DaoLib/lineage/JoinColTable.h"
#include "DaoLib/lineage/JoinTabTable.h"
#include "DaoLib/lineage/LandingTableConnectionInfoJoin.h"
#include "DaoLib/lineage/ListJobsContainingObjectNameJoin.h"
#include "DaoLib/lineage/ListLoadTablesLoadingFromDwJoin.h"
#include "DaoLib/lineage/ListLoadTablesWithAConnectionJoin.h"
#include "DaoLib/lineage/ListObjectsAndProjectsJoin.h"
#include "DaoLib/lineage/ListOlapCubeMeasuresWithNameJoin.h"
#include "DaoLib/lineage/ListOlapDimAttribSourcesWithNameJoin.h"
#include "DaoLib/lineage/ListScriptsContainingObjectJoin.h"
#include "DaoLib/lineage/ScriptWithScriptLanguageJoin.h"
#include "DaoLib/lineage/ShortNameJoin.h"
#include "DaoLib/lineage/StageColColumnRelationshipJoin.h"
#include "DaoLib/lineage/TaskAndJobControlJoin.h"
#include "DaoLib/objects/LoadTabTable.h"
#include "DaoLib/objects/MetaAdminTable.h"
#include "DaoLib/objects/MetaDbFunctionsTableDb2.h"
#include "DaoLib/objects/MetaDbFunctionsTableOracle.h"
#include "DaoLib/objects/MetaDbFunctionsTableSqlServer.h"
#include "DaoLib/objects/MetaDbFunctionsTableTeradata.h"
#include "DaoLib/objects/MetaNamesTable.h"
#include "DaoLib/objects/MetaTable.h"
#include "DaoLib/objects/MetaTablesTable.h"
#include "DaoLib/objects/ObjColumnsTableDb2.h"
#include "DaoLib/objects/ObjColumnsTableOracle.h"
#include "DaoLib/objects/ObjColumnsTableSqlServer.h"
#include "DaoLib/objects/ObjColumnsTableTeradata.h"
#include "DaoLib/objects/ObjObjectTableDb2.h"
#include "DaoLib/objects/ObjObjectTableOracle.h"
#include "DaoLib/objects/ObjObjectTableSqlServer.h"
#include "DaoLib/objects/ObjObjectTableTeradata.h"
#include "DaoLib/objects/ObjProMapTable.h"
#include "DaoLib/objects/ObjTableTable.h"
#include "DaoLib/objects/ObjTypeTable.h"
#include "DaoLib/objects/SysColumnsTableDb2.h"
#include "DaoLib/objects/SysColumnsTableOracle.h"
#include "DaoLib/objects/SysColumnsTableSqlServer.h"
#include "DaoLib/objects/SysColumnsTableTeradata.h"
#include "DaoLib/objects/VersionSequenceTableDb2.h"
#include "DaoLib/objects/VersionSequenceTableOracle.h"
#include "DaoLib/objects/VersionSequenceTableSqlServer.h"
#include "DaoLib/objects/VersionSequenceTableTeradata.h"
#include "DaoLib/olap/CubeDbTableDb2.h"
#include "DaoLib/olap/CubeDbTableOracle.h"
#include "DaoLib/olap/CubeDbTableSqlServer.h"
#include "DaoLib/olap/CubeDbTableTeradata.h"
#include "DaoLib/olap/CubeDimTable.h"
#include "DaoLib/olap/CubeHieTable.h"
#include "DaoLib/olap/CubeTabTable.h"
#include "DaoLib/olap/OlapCubeActTable.h"
#include "DaoLib/olap/OlapCubeDimTable.h"
#include "DaoLib/olap/OlapDbTableDb2.h"
#include "DaoLib/olap/OlapDbTableOracle.h"
#include "DaoLib/olap/OlapDbTableSqlServer.h"
#include "DaoLib/olap/OlapDbTableTeradata.h"
#include "DaoLib/olap/OlapDimAttTable.h"
#include "DaoLib/olap/OlapDimHieTable.h"
#include "DaoLib/olap/OlapMgpMeaTableDb2.h"
#include "DaoLib/olap/OlapMgpMeaTableOracle.h"
#include "DaoLib/olap/OlapMgpMeaTableSqlServer.h"
#include "DaoLib/olap/OlapMgpMeaTableTeradata.h"
#include "DaoLib/olap/OlapMgpTable.h"
#include "DaoLib/organisation/ObjCheckoutTable.h"
#include "DaoLib/organisation/ObjGenTextTable.h"
#include "DaoLib/organisation/ObjGenTextTableTeradata.h"
#include "DaoLib/organisation/ObjGroupTableDb2.h"
#include "DaoLib/organisation/ObjGroupTableOracle.h"
#include "DaoLib/organisation/ObjGroupTableSqlServer.h"
#include "DaoLib/organisation/ObjGroupTableTeradata.h"
#include "DaoLib/organisation/ObjIndexColTableDb2.h"
#include "DaoLib/organisation/ObjIndexColTableOracle.h"
#include "DaoLib/organisation/ObjIndexColTableSqlServer.h"
#include "DaoLib/organisation/ObjIndexColTableTeradata.h"
#include "DaoLib/organisation/ObjProjectTableDb2.h"
#include "DaoLib/organisation/ObjProjectTableOracle.h"
#include "DaoLib/organisation/ObjProjectTableSqlServer.h"
#include "DaoLib/organisation/ObjProjectTableTeradata.h"
#include "DaoLib/organisation/ObjSourceMappingTemLinkTable.h"
#include "DaoLib/organisation/ObjTableTemLinkTable.h"
#include "DaoLib/organisation/ObjVersionsTableDb2.h"
#include "DaoLib/organisation/ObjVersionsTableOracle.h"
#include "DaoLib/organisation/ObjVersionsTableSqlServer.h"
#include "DaoLib/organisation/ObjVersionsTableTeradata.h"
#include "DaoLib/organisation/ProGroMapTable.h"
#include "DaoLib/organisation/UserAdmTableDb2.h"
#include "DaoLib/organisation/UserAdmTableOracle.h"
#include "DaoLib/organisation/UserAdmTableSqlServer.h"
#include "DaoLib/organisation/UserAdmTableTeradata.h"
#include "DaoLib/organisation/UserLoginTableOracle.h"
#include "DaoLib/organisation/UserLoginTableSqlServer.h"
#include "DaoLib/organisation/UserLoginTableTeradata.h"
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
#include "DaoLib/scripts/ScriptLanguageTableDb2.h"
#include "DaoLib/scripts/ScriptLanguageTableOracle.h"
#include "DaoLib/scripts/ScriptLanguageTableSqlServer.h"
#include "DaoLib/scripts/ScriptLanguageTableTeradata.h"
#include "DaoLib/scripts/ScriptLanguageUsageJoin.h"
#include "DaoLib/scripts/ScriptProcRunnerTable.h"
#include "DaoLib/sourcemapping/InsertImportedSourceMappingsJoin.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableTeradata.h"
#include "DaoLib/sourcemapping/SourceMappingAttVTable.h"
#include "DaoLib/sourcemapping/SourceMappingColTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingColTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingColTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingColTableTeradata.h"
#include "DaoLib/sourcemapping/SourceMappingColVTable.h"
#include "DaoLib/sourcemapping/SourceMappingEntityJoin.h"
#include "DaoLib/sourcemapping/SourceMappingListJoin.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableTeradata.h"
#include "DaoLib/sourcemapping/SourceMappingParentJoin.h"
#include "DaoLib/sourcemapping/SourceMappingParentTabTable.h"
#include "DaoLib/sourcemapping/SourceMappingProceduresJoin.h"
#include "DaoLib/sourcemapping/SourceMappingSourceCol.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableTeradata.h"
#include "DaoLib/sourcemapping/SourceMappingTabVTable.h"
#include "DaoLib/sourcemapping/SourceMappingWithParentColJoin.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableTeradata.h"
#include "DaoLib/sourcemapping/SourceMappingXatVTable.h"
#include "DaoLib/sourcemapping/TasksForObjectAndSourceMappingsJoin.h"
#include "DaoLib/stage/ApplicationObjectTableDb2.h"
#include "DaoLib/stage/ApplicationObjectTableOracle.h"
#include "DaoLib/stage/ApplicationObjectTableSqlServer.h"
#include "DaoLib/stage/ApplicationObjectTableTeradata.h"
#include "DaoLib/stage/DbcTargetTableDb2.h"
#include "DaoLib/stage/DbcTargetTableOracle.h"
#include "DaoLib/stage/DbcTargetTableSqlServer.h"
#include "DaoLib/stage/DbcTargetTableTeradata.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableDb2.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableOracle.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableSqlServer.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableTeradata.h"
#include "DaoLib/stage/StageColNames.h"
#include "DaoLib/stage/StageColSourceTables.h"
#include "DaoLib/stage/StageColTableDb2.h"
#include "DaoLib/stage/StageColTableOracle.h"
#include "DaoLib/stage/StageColTableSqlServer.h"
#include "DaoLib/stage/StageColTableTeradata.h"
#include "DaoLib/stage/StageTabKeys.h"
#include "DaoLib/stage/StageTabTableDb2.h"
#include "DaoLib/stage/StageTabTableOracle.h"
#include "DaoLib/stage/StageTabTableSqlServer.h"
#include "DaoLib/stage/StageTabTableTeradata.h"
#include "DaoLib/stage/TableAttributesTable.h"
#include "DaoLib/stage/TableAttributesVTable.h"
#include "DaoLib/stage/TableJoinsTable.h"
#include "DaoLib/stage/TableSpaceTable.h"
#include "OdbcBridgeCommonLib/Architecture.h"
#include "metadata/MetadataConnectionSettings.h"
#include "platform/ProcessLocale.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"
#include "rdbms/Connection.h"
#include "rdbms/Environment.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
const std::string Unsupported = "Unsupported metadata repository type";
const std::vector<int> RepositoryTypes{0, 2, 3, 4, 5};

// The class each repository type gets; a type that is not listed gets the error.
using Classes = std::map<int, const std::type_info*>;

template <class Class>
Classes Same()
{
    Classes classes;
    for (int type : RepositoryTypes)
        classes[type] = &typeid(Class);
    return classes;
}

// Variants listed as the families list them, Db2, Oracle, SqlServer and Teradata, on those four types only.
template <class Db2, class Oracle, class SqlServer, class Teradata>
Classes Four()
{
    return {{3, &typeid(Db2)}, {5, &typeid(Oracle)}, {2, &typeid(SqlServer)}, {4, &typeid(Teradata)}};
}

// What the pooled create operation does with the caller's lease.
enum class Pooled
{
    // Fills it from the pool, then builds on its statement.
    FromPool,
    // Calls the create operation with the statement the lease holds, empty or not.
    NoLease,
    // Builds on the statement the lease holds, which it must hold.
    AsHeld,
};

struct Made
{
    std::shared_ptr<const void> object;
    const std::type_info* type;
};

struct CreatePair
{
    std::string name;
    std::function<Made(MetadataDaoFactory&, const std::shared_ptr<Rdbms::IStatement>&)> create;
    std::function<Made(MetadataDaoFactory&, Rdbms::ConnectionStatementLease&)> createPooled;
    Classes classes;
    Pooled pooled;
};

template <class Interface>
CreatePair Pair(std::string name,
                std::shared_ptr<Interface> (MetadataDaoFactory::*create)(const std::shared_ptr<Rdbms::IStatement>&),
                std::shared_ptr<Interface> (MetadataDaoFactory::*createPooled)(Rdbms::ConnectionStatementLease&),
                Classes classes, Pooled pooled)
{
    const auto made = [](const std::shared_ptr<Interface>& object) {
        const Interface& created = *object;
        return Made{object, &typeid(created)};
    };
    return {std::move(name),
            [=](MetadataDaoFactory& factory, const std::shared_ptr<Rdbms::IStatement>& statement) {
                return made((factory.*create)(statement));
            },
            [=](MetadataDaoFactory& factory, Rdbms::ConnectionStatementLease& lease) {
                return made((factory.*createPooled)(lease));
            },
            std::move(classes), pooled};
}

// Every create pair of the factory, in the order the factory declares them.
const std::vector<CreatePair>& AllPairs()
{
    static const std::vector<CreatePair> pairs{
        Pair("BasicColumnInfo", &MetadataDaoFactory::CreateBasicColumnInfo,
             &MetadataDaoFactory::CreatePooledBasicColumnInfo, Same<BasicColumnInfo>(), Pooled::FromPool),
        Pair("ScriptProcRunnerTable", &MetadataDaoFactory::CreateScriptProcRunnerTable,
             &MetadataDaoFactory::CreatePooledScriptProcRunnerTable, Same<ScriptProcRunnerTable>(), Pooled::FromPool),
        Pair("ApplicationObjectTable", &MetadataDaoFactory::CreateApplicationObjectTable,
             &MetadataDaoFactory::CreatePooledApplicationObjectTable,
             Classes{{3, &typeid(ApplicationObjectTableDb2)},
                     {5, &typeid(ApplicationObjectTableOracle)},
                     {2, &typeid(ApplicationObjectTableSqlServer)},
                     {4, &typeid(ApplicationObjectTableTeradata)}},
             Pooled::FromPool),
        Pair("DisabledLoadTypeMappingsTable", &MetadataDaoFactory::CreateDisabledLoadTypeMappingsTable,
             &MetadataDaoFactory::CreatePooledDisabledLoadTypeMappingsTable,
             Classes{{3, &typeid(DisabledLoadTypeMappingsTableDb2)},
                     {5, &typeid(DisabledLoadTypeMappingsTableOracle)},
                     {2, &typeid(DisabledLoadTypeMappingsTableSqlServer)},
                     {4, &typeid(DisabledLoadTypeMappingsTableTeradata)}},
             Pooled::FromPool),
        Pair("ColumnRelationshipTable", &MetadataDaoFactory::CreateColumnRelationshipTable,
             &MetadataDaoFactory::CreatePooledColumnRelationshipTable, Same<ColumnRelationshipTable>(),
             Pooled::FromPool),
        Pair("DbcConnectTable", &MetadataDaoFactory::CreateDbcConnectTable,
             &MetadataDaoFactory::CreatePooledDbcConnectTable, Same<DbcConnectTable>(), Pooled::FromPool),
        Pair("DbcDefaultTemplateTable", &MetadataDaoFactory::CreateDbcDefaultTemplateTable,
             &MetadataDaoFactory::CreatePooledDbcDefaultTemplateTable, Same<DbcDefaultTemplateTable>(),
             Pooled::FromPool),
        Pair("DatabaseTypeAttributesTable", &MetadataDaoFactory::CreateDatabaseTypeAttributesTable,
             &MetadataDaoFactory::CreatePooledDatabaseTypeAttributesTable, Same<DatabaseTypeAttributesTable>(),
             Pooled::FromPool),
        Pair("MetaWizardNameTable", &MetadataDaoFactory::CreateMetaWizardNameTable,
             &MetadataDaoFactory::CreatePooledMetaWizardNameTable,
             Classes{{3, &typeid(MetaWizardNameTableDb2)},
                     {5, &typeid(MetaWizardNameTableOracle)},
                     {2, &typeid(MetaWizardNameTableSqlServer)},
                     {4, &typeid(MetaWizardNameTableTeradata)}},
             Pooled::FromPool),
        Pair("MetaWizardSetTable", &MetadataDaoFactory::CreateMetaWizardSetTable,
             &MetadataDaoFactory::CreatePooledMetaWizardSetTable,
             Classes{{3, &typeid(MetaWizardSetTableDb2)},
                     {5, &typeid(MetaWizardSetTableOracle)},
                     {2, &typeid(MetaWizardSetTableSqlServer)},
                     {4, &typeid(MetaWizardSetTableTeradata)}},
             Pooled::FromPool),
        Pair("MetaWizardTypeTable", &MetadataDaoFactory::CreateMetaWizardTypeTable,
             &MetadataDaoFactory::CreatePooledMetaWizardTypeTable,
             Classes{{3, &typeid(MetaWizardTypeTableDb2)},
                     {5, &typeid(MetaWizardTypeTableOracle)},
                     {2, &typeid(MetaWizardTypeTableSqlServer)},
                     {4, &typeid(MetaWizardTypeTableTeradata)}},
             Pooled::FromPool),
        Pair("ExtPropDefTable", &MetadataDaoFactory::CreateExtPropDefTable,
             &MetadataDaoFactory::CreatePooledExtPropDefTable,
             Classes{{3, &typeid(ExtPropDefTableDb2)},
                     {5, &typeid(ExtPropDefTableOracle)},
                     {2, &typeid(ExtPropDefTableSqlServer)},
                     {4, &typeid(ExtPropDefTableTeradata)}},
             Pooled::FromPool),
        Pair("ExtPropDefScopeJoin", &MetadataDaoFactory::CreateExtPropDefScopeJoin,
             &MetadataDaoFactory::CreatePooledExtPropDefScopeJoin, Same<ExtPropDefScopeJoin>(), Pooled::FromPool),
        Pair("ExtPropDefScopeTable", &MetadataDaoFactory::CreateExtPropDefScopeTable,
             &MetadataDaoFactory::CreatePooledExtPropDefScopeTable, Same<ExtPropDefScopeTable>(), Pooled::FromPool),
        Pair("ExtPropScopeTable", &MetadataDaoFactory::CreateExtPropScopeTable,
             &MetadataDaoFactory::CreatePooledExtPropScopeTable, Same<ExtPropScopeTable>(), Pooled::FromPool),
        Pair("ExtPropValueJoin", &MetadataDaoFactory::CreateExtPropValueJoin,
             &MetadataDaoFactory::CreatePooledExtPropValueJoin, Same<ExtPropValueJoin>(), Pooled::FromPool),
        Pair("ListScriptsContainingObjectJoin", &MetadataDaoFactory::CreateListScriptsContainingObjectJoin,
             &MetadataDaoFactory::CreatePooledListScriptsContainingObjectJoin, Same<ListScriptsContainingObjectJoin>(),
             Pooled::FromPool),
        Pair("GetScriptLineContainingObjectJoin", &MetadataDaoFactory::CreateGetScriptLineContainingObjectJoin,
             &MetadataDaoFactory::CreatePooledGetScriptLineContainingObjectJoin,
             Same<GetScriptLineContainingObjectJoin>(), Pooled::FromPool),
        Pair("FindDeprecatedObjectUsageJoin", &MetadataDaoFactory::CreateFindDeprecatedObjectUsageJoin,
             &MetadataDaoFactory::CreatePooledFindDeprecatedObjectUsageJoin,
             Classes{{3, &typeid(FindDeprecatedObjectUsageJoinDb2)},
                     {5, &typeid(FindDeprecatedObjectUsageJoinOracle)},
                     {2, &typeid(FindDeprecatedObjectUsageJoinSqlServer)},
                     {4, &typeid(FindDeprecatedObjectUsageJoinTeradata)}},
             Pooled::FromPool),
        Pair("ExtPropValueTable", &MetadataDaoFactory::CreateExtPropValueTable,
             &MetadataDaoFactory::CreatePooledExtPropValueTable, Same<ExtPropValueTable>(), Pooled::FromPool),
        Pair("IndexColTable", &MetadataDaoFactory::CreateIndexColTable, &MetadataDaoFactory::CreatePooledIndexColTable,
             Classes{{3, &typeid(IndexColTableDb2)},
                     {5, &typeid(IndexColTableOracle)},
                     {2, &typeid(IndexColTableSqlServer)},
                     {4, &typeid(IndexColTableTeradata)}},
             Pooled::FromPool),
        Pair("IndexColVTable", &MetadataDaoFactory::CreateIndexColVTable,
             &MetadataDaoFactory::CreatePooledIndexColVTable,
             Classes{{3, &typeid(IndexColVTableDb2)},
                     {5, &typeid(IndexColVTableOracle)},
                     {2, &typeid(IndexColVTableSqlServer)},
                     {4, &typeid(IndexColVTableTeradata)}},
             Pooled::FromPool),
        Pair("IndexHeaderTable", &MetadataDaoFactory::CreateIndexHeaderTable,
             &MetadataDaoFactory::CreatePooledIndexHeaderTable,
             Classes{{3, &typeid(IndexHeaderTableDb2)},
                     {5, &typeid(IndexHeaderTableOracle)},
                     {2, &typeid(IndexHeaderTableSqlServer)},
                     {4, &typeid(IndexHeaderTableTeradata)}},
             Pooled::FromPool),
        Pair("MetaAdminTable", &MetadataDaoFactory::CreateMetaAdminTable,
             &MetadataDaoFactory::CreatePooledMetaAdminTable, Same<MetaAdminTable>(), Pooled::FromPool),
        Pair("MetaNamesTable", &MetadataDaoFactory::CreateMetaNamesTable,
             &MetadataDaoFactory::CreatePooledMetaNamesTable, Same<MetaNamesTable>(), Pooled::FromPool),
        Pair("MetaTablesTable", &MetadataDaoFactory::CreateMetaTablesTable,
             &MetadataDaoFactory::CreatePooledMetaTablesTable, Same<MetaTablesTable>(), Pooled::FromPool),
        Pair("MetaTable", &MetadataDaoFactory::CreateMetaTable, &MetadataDaoFactory::CreatePooledMetaTable,
             Same<MetaTable>(), Pooled::FromPool),
        Pair("MetaDbFunctionsTable", &MetadataDaoFactory::CreateMetaDbFunctionsTable,
             &MetadataDaoFactory::CreatePooledMetaDbFunctionsTable,
             Classes{{3, &typeid(MetaDbFunctionsTableDb2)},
                     {5, &typeid(MetaDbFunctionsTableOracle)},
                     {2, &typeid(MetaDbFunctionsTableSqlServer)},
                     {4, &typeid(MetaDbFunctionsTableTeradata)}},
             Pooled::FromPool),
        Pair("IndexHeaderVTable", &MetadataDaoFactory::CreateIndexHeaderVTable,
             &MetadataDaoFactory::CreatePooledIndexHeaderVTable,
             Classes{{3, &typeid(IndexHeaderVTableDb2)},
                     {5, &typeid(IndexHeaderVTableOracle)},
                     {2, &typeid(IndexHeaderVTableSqlServer)},
                     {4, &typeid(IndexHeaderVTableTeradata)}},
             Pooled::FromPool),
        Pair("AllExtendedPropertyScopesJoin", &MetadataDaoFactory::CreateAllExtendedPropertyScopesJoin,
             &MetadataDaoFactory::CreatePooledAllExtendedPropertyScopesJoin, Same<AllExtendedPropertyScopesJoin>(),
             Pooled::FromPool),
        Pair("ListDefinedExtendedPropertiesJoin", &MetadataDaoFactory::CreateListDefinedExtendedPropertiesJoin,
             &MetadataDaoFactory::CreatePooledListDefinedExtendedPropertiesJoin,
             Same<ListDefinedExtendedPropertiesJoin>(), Pooled::FromPool),
        Pair("AllStageColumnRelationshipsJoin", &MetadataDaoFactory::CreateAllStageColumnRelationshipsJoin,
             &MetadataDaoFactory::CreatePooledAllStageColumnRelationshipsJoin, Same<AllStageColumnRelationshipsJoin>(),
             Pooled::FromPool),
        Pair("ColumnRelationshipStageColJoin", &MetadataDaoFactory::CreateColumnRelationshipStageColJoin,
             &MetadataDaoFactory::CreatePooledColumnRelationshipStageColJoin, Same<ColumnRelationshipStageColJoin>(),
             Pooled::FromPool),
        Pair("DataTypeMappingByConnectionJoin", &MetadataDaoFactory::CreateDataTypeMappingByConnectionJoin,
             &MetadataDaoFactory::CreatePooledDataTypeMappingByConnectionJoin, Same<DataTypeMappingByConnectionJoin>(),
             Pooled::FromPool),
        Pair("DataVaultRelationshipJoin", &MetadataDaoFactory::CreateDataVaultRelationshipJoin,
             &MetadataDaoFactory::CreatePooledDataVaultRelationshipJoin, Same<DataVaultRelationshipJoin>(),
             Pooled::FromPool),
        Pair("StageColColumnRelationshipJoin", &MetadataDaoFactory::CreateStageColColumnRelationshipJoin,
             &MetadataDaoFactory::CreatePooledStageColColumnRelationshipJoin, Same<StageColColumnRelationshipJoin>(),
             Pooled::FromPool),
        Pair("OrphanExtPropDefScopesJoin", &MetadataDaoFactory::CreateOrphanExtPropDefScopesJoin,
             &MetadataDaoFactory::CreatePooledOrphanExtPropDefScopesJoin, Same<OrphanExtPropDefScopesJoin>(),
             Pooled::FromPool),
        Pair("LoadTabTable", &MetadataDaoFactory::CreateLoadTabTable, &MetadataDaoFactory::CreatePooledLoadTabTable,
             Same<LoadTabTable>(), Pooled::FromPool),
        Pair("ObjObjectTable", &MetadataDaoFactory::CreateObjObjectTable,
             &MetadataDaoFactory::CreatePooledObjObjectTable,
             Classes{{3, &typeid(ObjObjectTableDb2)},
                     {5, &typeid(ObjObjectTableOracle)},
                     {2, &typeid(ObjObjectTableSqlServer)},
                     {4, &typeid(ObjObjectTableTeradata)}},
             Pooled::FromPool),
        Pair("ObjTypeTable", &MetadataDaoFactory::CreateObjTypeTable, &MetadataDaoFactory::CreatePooledObjTypeTable,
             Same<ObjTypeTable>(), Pooled::FromPool),
        Pair("ObjProMapTable", &MetadataDaoFactory::CreateObjProMapTable,
             &MetadataDaoFactory::CreatePooledObjProMapTable, Same<ObjProMapTable>(), Pooled::FromPool),
        Pair("ObjColumnsTable", &MetadataDaoFactory::CreateObjColumnsTable,
             &MetadataDaoFactory::CreatePooledObjColumnsTable,
             Classes{{3, &typeid(ObjColumnsTableDb2)},
                     {5, &typeid(ObjColumnsTableOracle)},
                     {2, &typeid(ObjColumnsTableSqlServer)},
                     {4, &typeid(ObjColumnsTableTeradata)}},
             Pooled::FromPool),
        Pair("ObjTableTable", &MetadataDaoFactory::CreateObjTableTable, &MetadataDaoFactory::CreatePooledObjTableTable,
             Same<ObjTableTable>(), Pooled::FromPool),
        Pair("ObjTableTemLinkTable", &MetadataDaoFactory::CreateObjTableTemLinkTable,
             &MetadataDaoFactory::CreatePooledObjTableTemLinkTable, Same<ObjTableTemLinkTable>(), Pooled::FromPool),
        Pair("ObjSourceMappingTemLinkTable", &MetadataDaoFactory::CreateObjSourceMappingTemLinkTable,
             &MetadataDaoFactory::CreatePooledObjSourceMappingTemLinkTable, Same<ObjSourceMappingTemLinkTable>(),
             Pooled::FromPool),
        Pair("ObjGenTextTable", &MetadataDaoFactory::CreateObjGenTextTable,
             &MetadataDaoFactory::CreatePooledObjGenTextTable,
             Classes{{3, &typeid(ObjGenTextTable)},
                     {5, &typeid(ObjGenTextTable)},
                     {2, &typeid(ObjGenTextTable)},
                     {4, &typeid(ObjGenTextTableTeradata)},
                     {0, &typeid(ObjGenTextTable)}},
             Pooled::FromPool),
        Pair("ObjCheckoutTable", &MetadataDaoFactory::CreateObjCheckoutTable,
             &MetadataDaoFactory::CreatePooledObjCheckoutTable, Same<ObjCheckoutTable>(), Pooled::FromPool),
        Pair("ObjVersionsTable", &MetadataDaoFactory::CreateObjVersionsTable,
             &MetadataDaoFactory::CreatePooledObjVersionsTable,
             Classes{{3, &typeid(ObjVersionsTableDb2)},
                     {5, &typeid(ObjVersionsTableOracle)},
                     {2, &typeid(ObjVersionsTableSqlServer)},
                     {4, &typeid(ObjVersionsTableTeradata)}},
             Pooled::FromPool),
        Pair("WrkAuditLogTable", &MetadataDaoFactory::CreateWrkAuditLogTable,
             &MetadataDaoFactory::CreatePooledWrkAuditLogTable, Same<WrkAuditLogTable>(), Pooled::FromPool),
        Pair("WrkDependencyTable", &MetadataDaoFactory::CreateWrkDependencyTable,
             &MetadataDaoFactory::CreatePooledWrkDependencyTable, Same<WrkDependencyTable>(), Pooled::FromPool),
        Pair("WrkJobDependencyTable", &MetadataDaoFactory::CreateWrkJobDependencyTable,
             &MetadataDaoFactory::CreatePooledWrkJobDependencyTable,
             Classes{{3, &typeid(WrkJobDependencyTableDb2)},
                     {5, &typeid(WrkJobDependencyTableOracle)},
                     {2, &typeid(WrkJobDependencyTableSqlServer)},
                     {4, &typeid(WrkJobDependencyTableTeradata)}},
             Pooled::FromPool),
        Pair("WrkErrorLogTable", &MetadataDaoFactory::CreateWrkErrorLogTable,
             &MetadataDaoFactory::CreatePooledWrkErrorLogTable, Same<WrkErrorLogTable>(), Pooled::FromPool),
        Pair("WrkJobCtrlTable", &MetadataDaoFactory::CreateWrkJobCtrlTable,
             &MetadataDaoFactory::CreatePooledWrkJobCtrlTable, Same<WrkJobCtrlTable>(), Pooled::FromPool),
        Pair("WrkTaskCtrlTable", &MetadataDaoFactory::CreateWrkTaskCtrlTable,
             &MetadataDaoFactory::CreatePooledWrkTaskCtrlTable,
             Classes{{3, &typeid(WrkTaskCtrlTableDb2)},
                     {5, &typeid(WrkTaskCtrlTableOracle)},
                     {2, &typeid(WrkTaskCtrlTableSqlServer)},
                     {4, &typeid(WrkTaskCtrlTableTeradata)}},
             Pooled::FromPool),
        Pair("WrkMonJobTable", &MetadataDaoFactory::CreateWrkMonJobTable,
             &MetadataDaoFactory::CreatePooledWrkMonJobTable, Same<WrkMonJobTable>(), Pooled::FromPool),
        Pair("StageColTable", &MetadataDaoFactory::CreateStageColTable, &MetadataDaoFactory::CreatePooledStageColTable,
             Classes{{3, &typeid(StageColTableDb2)},
                     {5, &typeid(StageColTableOracle)},
                     {2, &typeid(StageColTableSqlServer)},
                     {4, &typeid(StageColTableTeradata)}},
             Pooled::FromPool),
        Pair("StageTabTable", &MetadataDaoFactory::CreateStageTabTable, &MetadataDaoFactory::CreatePooledStageTabTable,
             Classes{{3, &typeid(StageTabTableDb2)},
                     {5, &typeid(StageTabTableOracle)},
                     {2, &typeid(StageTabTableSqlServer)},
                     {4, &typeid(StageTabTableTeradata)}},
             Pooled::FromPool),
        Pair("TableAttributesTable", &MetadataDaoFactory::CreateTableAttributesTable,
             &MetadataDaoFactory::CreatePooledTableAttributesTable, Same<TableAttributesTable>(), Pooled::AsHeld),
        Pair("TableAttributesVTable", &MetadataDaoFactory::CreateTableAttributesVTable,
             &MetadataDaoFactory::CreatePooledTableAttributesVTable, Same<TableAttributesVTable>(), Pooled::FromPool),
        Pair("ObjectAttributesTable", &MetadataDaoFactory::CreateObjectAttributesTable,
             &MetadataDaoFactory::CreatePooledObjectAttributesTable,
             Classes{{3, &typeid(ObjectAttributesTableDb2)},
                     {5, &typeid(ObjectAttributesTableOracle)},
                     {2, &typeid(ObjectAttributesTableSqlServer)},
                     {4, &typeid(ObjectAttributesTableTeradata)}},
             Pooled::NoLease),
        Pair("ColumnAttributesTable", &MetadataDaoFactory::CreateColumnAttributesTable,
             &MetadataDaoFactory::CreatePooledColumnAttributesTable,
             Classes{{3, &typeid(ColumnAttributesTableDb2)},
                     {5, &typeid(ColumnAttributesTableOracle)},
                     {2, &typeid(ColumnAttributesTableSqlServer)},
                     {4, &typeid(ColumnAttributesTableTeradata)}},
             Pooled::NoLease),
        Pair("ObjectAttributesVTable", &MetadataDaoFactory::CreateObjectAttributesVTable,
             &MetadataDaoFactory::CreatePooledObjectAttributesVTable, Same<ObjectAttributesVTable>(), Pooled::FromPool),
        Pair("LandingTableConnectionInfoJoin", &MetadataDaoFactory::CreateLandingTableConnectionInfoJoin,
             &MetadataDaoFactory::CreatePooledLandingTableConnectionInfoJoin, Same<LandingTableConnectionInfoJoin>(),
             Pooled::FromPool),
        Pair("TemHeaderTable", &MetadataDaoFactory::CreateTemHeaderTable,
             &MetadataDaoFactory::CreatePooledTemHeaderTable,
             Classes{{3, &typeid(TemHeaderTableDb2)},
                     {5, &typeid(TemHeaderTableOracle)},
                     {2, &typeid(TemHeaderTableSqlServer)},
                     {4, &typeid(TemHeaderTableTeradata)}},
             Pooled::FromPool),
        Pair("TemLineTable", &MetadataDaoFactory::CreateTemLineTable, &MetadataDaoFactory::CreatePooledTemLineTable,
             Same<TemLineTable>(), Pooled::FromPool),
        Pair("IsTemplateLockedForEditJoin", &MetadataDaoFactory::CreateIsTemplateLockedForEditJoin,
             &MetadataDaoFactory::CreatePooledIsTemplateLockedForEditJoin, Same<IsTemplateLockedForEditJoin>(),
             Pooled::FromPool),
        Pair("JoinColTable", &MetadataDaoFactory::CreateJoinColTable, &MetadataDaoFactory::CreatePooledJoinColTable,
             Classes{{4, &typeid(JoinColTable)}}, Pooled::FromPool),
        Pair("JoinTabTable", &MetadataDaoFactory::CreateJoinTabTable, &MetadataDaoFactory::CreatePooledJoinTabTable,
             Classes{{4, &typeid(JoinTabTable)}}, Pooled::FromPool),
        Pair("ProHeaderTable", &MetadataDaoFactory::CreateProHeaderTable,
             &MetadataDaoFactory::CreatePooledProHeaderTable,
             Classes{{3, &typeid(ProHeaderTableDb2)},
                     {5, &typeid(ProHeaderTableOracle)},
                     {2, &typeid(ProHeaderTableSqlServer)},
                     {4, &typeid(ProHeaderTableTeradata)}},
             Pooled::FromPool),
        Pair("SourceMappingAttTable", &MetadataDaoFactory::CreateSourceMappingAttTable,
             &MetadataDaoFactory::CreatePooledSourceMappingAttTable,
             Classes{{3, &typeid(SourceMappingAttTableDb2)},
                     {5, &typeid(SourceMappingAttTableOracle)},
                     {2, &typeid(SourceMappingAttTableSqlServer)},
                     {4, &typeid(SourceMappingAttTableTeradata)}},
             Pooled::FromPool),
        Pair("SourceMappingColTable", &MetadataDaoFactory::CreateSourceMappingColTable,
             &MetadataDaoFactory::CreatePooledSourceMappingColTable,
             Classes{{3, &typeid(SourceMappingColTableDb2)},
                     {5, &typeid(SourceMappingColTableOracle)},
                     {2, &typeid(SourceMappingColTableSqlServer)},
                     {4, &typeid(SourceMappingColTableTeradata)}},
             Pooled::FromPool),
        Pair("SourceMappingTabTable", &MetadataDaoFactory::CreateSourceMappingTabTable,
             &MetadataDaoFactory::CreatePooledSourceMappingTabTable,
             Classes{{3, &typeid(SourceMappingTabTableDb2)},
                     {5, &typeid(SourceMappingTabTableOracle)},
                     {2, &typeid(SourceMappingTabTableSqlServer)},
                     {4, &typeid(SourceMappingTabTableTeradata)}},
             Pooled::FromPool),
        Pair("SourceMappingXatTable", &MetadataDaoFactory::CreateSourceMappingXatTable,
             &MetadataDaoFactory::CreatePooledSourceMappingXatTable,
             Classes{{3, &typeid(SourceMappingXatTableDb2)},
                     {5, &typeid(SourceMappingXatTableOracle)},
                     {2, &typeid(SourceMappingXatTableSqlServer)},
                     {4, &typeid(SourceMappingXatTableTeradata)}},
             Pooled::FromPool),
        Pair("SourceMappingWithParentColJoin", &MetadataDaoFactory::CreateSourceMappingWithParentColJoin,
             &MetadataDaoFactory::CreatePooledSourceMappingWithParentColJoin, Same<SourceMappingWithParentColJoin>(),
             Pooled::FromPool),
        Pair("SourceMappingParentColTable", &MetadataDaoFactory::CreateSourceMappingParentColTable,
             &MetadataDaoFactory::CreatePooledSourceMappingParentColTable,
             Classes{{3, &typeid(SourceMappingParentColTableDb2)},
                     {5, &typeid(SourceMappingParentColTableOracle)},
                     {2, &typeid(SourceMappingParentColTableSqlServer)},
                     {4, &typeid(SourceMappingParentColTableTeradata)}},
             Pooled::FromPool),
        Pair("SourceMappingParentTabTable", &MetadataDaoFactory::CreateSourceMappingParentTabTable,
             &MetadataDaoFactory::CreatePooledSourceMappingParentTabTable, Same<SourceMappingParentTabTable>(),
             Pooled::FromPool),
        Pair("SourceMappingParentJoin", &MetadataDaoFactory::CreateSourceMappingParentJoin,
             &MetadataDaoFactory::CreatePooledSourceMappingParentJoin, Same<SourceMappingParentJoin>(),
             Pooled::FromPool),
        Pair("SourceMappingListJoin", &MetadataDaoFactory::CreateSourceMappingListJoin,
             &MetadataDaoFactory::CreatePooledSourceMappingListJoin, Same<SourceMappingListJoin>(), Pooled::FromPool),
        Pair("GetDerivedKeyAndColumn", &MetadataDaoFactory::CreateGetDerivedKeyAndColumn,
             &MetadataDaoFactory::CreatePooledGetDerivedKeyAndColumn,
             Classes{{3, &typeid(GetDerivedKeyAndColumnDb2)},
                     {5, &typeid(GetDerivedKeyAndColumnOracle)},
                     {2, &typeid(GetDerivedKeyAndColumnSqlServer)},
                     {4, &typeid(GetDerivedKeyAndColumnTeradata)}},
             Pooled::FromPool),
        Pair("CollectAutoAddJoins", &MetadataDaoFactory::CreateCollectAutoAddJoins,
             &MetadataDaoFactory::CreatePooledCollectAutoAddJoins, Same<CollectAutoAddJoins>(), Pooled::FromPool),
        Pair("MetaTabCols", &MetadataDaoFactory::CreateMetaTabCols, &MetadataDaoFactory::CreatePooledMetaTabCols,
             Classes{{3, &typeid(MetaTabColsDb2)},
                     {5, &typeid(MetaTabColsOracle)},
                     {2, &typeid(MetaTabColsSqlServer)},
                     {4, &typeid(MetaTabColsTeradata)}},
             Pooled::FromPool),
        Pair("SourceMappingColVTable", &MetadataDaoFactory::CreateSourceMappingColVTable,
             &MetadataDaoFactory::CreatePooledSourceMappingColVTable, Same<SourceMappingColVTable>(), Pooled::FromPool),
        Pair("SourceMappingTabVTable", &MetadataDaoFactory::CreateSourceMappingTabVTable,
             &MetadataDaoFactory::CreatePooledSourceMappingTabVTable, Same<SourceMappingTabVTable>(), Pooled::FromPool),
        Pair("SourceMappingAttVTable", &MetadataDaoFactory::CreateSourceMappingAttVTable,
             &MetadataDaoFactory::CreatePooledSourceMappingAttVTable, Same<SourceMappingAttVTable>(), Pooled::FromPool),
        Pair("SourceMappingXatVTable", &MetadataDaoFactory::CreateSourceMappingXatVTable,
             &MetadataDaoFactory::CreatePooledSourceMappingXatVTable, Same<SourceMappingXatVTable>(), Pooled::FromPool),
        Pair("ProLineTable", &MetadataDaoFactory::CreateProLineTable, &MetadataDaoFactory::CreatePooledProLineTable,
             Classes{{3, &typeid(ProLineTable)},
                     {5, &typeid(ProLineTable)},
                     {2, &typeid(ProLineTable)},
                     {4, &typeid(ProLineTableTeradata)},
                     {0, &typeid(ProLineTable)}},
             Pooled::FromPool),
        Pair("ScrHeaderTable", &MetadataDaoFactory::CreateScrHeaderTable,
             &MetadataDaoFactory::CreatePooledScrHeaderTable,
             Classes{{3, &typeid(ScrHeaderTableDb2)},
                     {5, &typeid(ScrHeaderTableOracle)},
                     {2, &typeid(ScrHeaderTableSqlServer)},
                     {4, &typeid(ScrHeaderTableTeradata)}},
             Pooled::FromPool),
        Pair("ScrLineTable", &MetadataDaoFactory::CreateScrLineTable, &MetadataDaoFactory::CreatePooledScrLineTable,
             Same<ScrLineTable>(), Pooled::FromPool),
        Pair("TasksForObjectAndSourceMappingsJoin", &MetadataDaoFactory::CreateTasksForObjectAndSourceMappingsJoin,
             &MetadataDaoFactory::CreatePooledTasksForObjectAndSourceMappingsJoin,
             Same<TasksForObjectAndSourceMappingsJoin>(), Pooled::FromPool),
        Pair("SourceMappingEntityJoin", &MetadataDaoFactory::CreateSourceMappingEntityJoin,
             &MetadataDaoFactory::CreatePooledSourceMappingEntityJoin, Same<SourceMappingEntityJoin>(),
             Pooled::FromPool),
        Pair("SourceMappingProceduresJoin", &MetadataDaoFactory::CreateSourceMappingProceduresJoin,
             &MetadataDaoFactory::CreatePooledSourceMappingProceduresJoin, Same<SourceMappingProceduresJoin>(),
             Pooled::FromPool),
        Pair("WrkJobThreadTable", &MetadataDaoFactory::CreateWrkJobThreadTable,
             &MetadataDaoFactory::CreatePooledWrkJobThreadTable,
             Classes{{3, &typeid(WrkJobThreadTableDb2)},
                     {5, &typeid(WrkJobThreadTableOracle)},
                     {2, &typeid(WrkJobThreadTableSqlServer)},
                     {4, &typeid(WrkJobThreadTableTeradata)}},
             Pooled::FromPool),
        Pair("WrkJobRunTable", &MetadataDaoFactory::CreateWrkJobRunTable,
             &MetadataDaoFactory::CreatePooledWrkJobRunTable, Same<WrkJobRunTable>(), Pooled::FromPool),
        Pair("InsertImportedSourceMappingsJoin", &MetadataDaoFactory::CreateInsertImportedSourceMappingsJoin,
             &MetadataDaoFactory::CreatePooledInsertImportedSourceMappingsJoin,
             Classes{{3, &typeid(InsertImportedSourceMappingsJoin)},
                     {5, &typeid(InsertImportedSourceMappingsJoin)},
                     {2, &typeid(InsertImportedSourceMappingsJoin)},
                     {4, &typeid(InsertImportedSourceMappingsJoin)}},
             Pooled::FromPool),
        Pair("DbcTargetTable", &MetadataDaoFactory::CreateDbcTargetTable,
             &MetadataDaoFactory::CreatePooledDbcTargetTable,
             Classes{{3, &typeid(DbcTargetTableDb2)},
                     {5, &typeid(DbcTargetTableOracle)},
                     {2, &typeid(DbcTargetTableSqlServer)},
                     {4, &typeid(DbcTargetTableTeradata)}},
             Pooled::FromPool),
        Pair("ListLoadTablesLoadingFromDwJoin", &MetadataDaoFactory::CreateListLoadTablesLoadingFromDwJoin,
             &MetadataDaoFactory::CreatePooledListLoadTablesLoadingFromDwJoin, Same<ListLoadTablesLoadingFromDwJoin>(),
             Pooled::FromPool),
        Pair("ArtificialKeyJoin", &MetadataDaoFactory::CreateArtificialKeyJoin,
             &MetadataDaoFactory::CreatePooledArtificialKeyJoin, Same<ArtificialKeyJoin>(), Pooled::FromPool),
        Pair("ListOlapCubeMeasuresWithNameJoin", &MetadataDaoFactory::CreateListOlapCubeMeasuresWithNameJoin,
             &MetadataDaoFactory::CreatePooledListOlapCubeMeasuresWithNameJoin,
             Same<ListOlapCubeMeasuresWithNameJoin>(), Pooled::FromPool),
        Pair("ListOlapDimAttribSourcesWithNameJoin", &MetadataDaoFactory::CreateListOlapDimAttribSourcesWithNameJoin,
             &MetadataDaoFactory::CreatePooledListOlapDimAttribSourcesWithNameJoin,
             Same<ListOlapDimAttribSourcesWithNameJoin>(), Pooled::FromPool),
        Pair("GetSourceColumnJoin", &MetadataDaoFactory::CreateGetSourceColumnJoin,
             &MetadataDaoFactory::CreatePooledGetSourceColumnJoin, Same<GetSourceColumnJoin>(), Pooled::FromPool),
        Pair("GetSourceTableJoin", &MetadataDaoFactory::CreateGetSourceTableJoin,
             &MetadataDaoFactory::CreatePooledGetSourceTableJoin, Same<GetSourceTableJoin>(), Pooled::FromPool),
        Pair("StageTabKeys", &MetadataDaoFactory::CreateStageTabKeys, &MetadataDaoFactory::CreatePooledStageTabKeys,
             Same<StageTabKeys>(), Pooled::FromPool),
        Pair("GetColumnsJoin", &MetadataDaoFactory::CreateGetColumnsJoin,
             &MetadataDaoFactory::CreatePooledGetColumnsJoin, Same<GetColumnsJoin>(), Pooled::FromPool),
        Pair("StageColSourceTables", &MetadataDaoFactory::CreateStageColSourceTables,
             &MetadataDaoFactory::CreatePooledStageColSourceTables, Same<StageColSourceTables>(), Pooled::FromPool),
        Pair("StageColNames", &MetadataDaoFactory::CreateStageColNames, &MetadataDaoFactory::CreatePooledStageColNames,
             Same<StageColNames>(), Pooled::FromPool),
        Pair("SourceMappingSourceCol", &MetadataDaoFactory::CreateSourceMappingSourceCol,
             &MetadataDaoFactory::CreatePooledSourceMappingSourceCol, Same<SourceMappingSourceCol>(), Pooled::FromPool),
        Pair("ObjGroupTable", &MetadataDaoFactory::CreateObjGroupTable, &MetadataDaoFactory::CreatePooledObjGroupTable,
             Classes{{3, &typeid(ObjGroupTableDb2)},
                     {5, &typeid(ObjGroupTableOracle)},
                     {2, &typeid(ObjGroupTableSqlServer)},
                     {4, &typeid(ObjGroupTableTeradata)}},
             Pooled::FromPool),
        Pair("OlapDimAttTable", &MetadataDaoFactory::CreateOlapDimAttTable,
             &MetadataDaoFactory::CreatePooledOlapDimAttTable, Same<OlapDimAttTable>(), Pooled::FromPool),
        Pair("OlapMgpMeaTable", &MetadataDaoFactory::CreateOlapMgpMeaTable,
             &MetadataDaoFactory::CreatePooledOlapMgpMeaTable,
             Classes{{3, &typeid(OlapMgpMeaTableDb2)},
                     {5, &typeid(OlapMgpMeaTableOracle)},
                     {2, &typeid(OlapMgpMeaTableSqlServer)},
                     {4, &typeid(OlapMgpMeaTableTeradata)}},
             Pooled::FromPool),
        Pair("OlapDbTable", &MetadataDaoFactory::CreateOlapDbTable, &MetadataDaoFactory::CreatePooledOlapDbTable,
             Classes{{3, &typeid(OlapDbTableDb2)},
                     {5, &typeid(OlapDbTableOracle)},
                     {2, &typeid(OlapDbTableSqlServer)},
                     {4, &typeid(OlapDbTableTeradata)}},
             Pooled::FromPool),
        Pair("CubeDbTable", &MetadataDaoFactory::CreateCubeDbTable, &MetadataDaoFactory::CreatePooledCubeDbTable,
             Classes{{3, &typeid(CubeDbTableDb2)},
                     {5, &typeid(CubeDbTableOracle)},
                     {2, &typeid(CubeDbTableSqlServer)},
                     {4, &typeid(CubeDbTableTeradata)}},
             Pooled::FromPool),
        Pair("CubeHieTable", &MetadataDaoFactory::CreateCubeHieTable, &MetadataDaoFactory::CreatePooledCubeHieTable,
             Same<CubeHieTable>(), Pooled::FromPool),
        Pair("CubeDimTable", &MetadataDaoFactory::CreateCubeDimTable, &MetadataDaoFactory::CreatePooledCubeDimTable,
             Same<CubeDimTable>(), Pooled::FromPool),
        Pair("CubeTabTable", &MetadataDaoFactory::CreateCubeTabTable, &MetadataDaoFactory::CreatePooledCubeTabTable,
             Same<CubeTabTable>(), Pooled::FromPool),
        Pair("OlapDimHieTable", &MetadataDaoFactory::CreateOlapDimHieTable,
             &MetadataDaoFactory::CreatePooledOlapDimHieTable, Same<OlapDimHieTable>(), Pooled::FromPool),
        Pair("OlapMgpTable", &MetadataDaoFactory::CreateOlapMgpTable, &MetadataDaoFactory::CreatePooledOlapMgpTable,
             Same<OlapMgpTable>(), Pooled::FromPool),
        Pair("OlapCubeActTable", &MetadataDaoFactory::CreateOlapCubeActTable,
             &MetadataDaoFactory::CreatePooledOlapCubeActTable, Same<OlapCubeActTable>(), Pooled::FromPool),
        Pair("OlapCubeDimTable", &MetadataDaoFactory::CreateOlapCubeDimTable,
             &MetadataDaoFactory::CreatePooledOlapCubeDimTable, Same<OlapCubeDimTable>(), Pooled::FromPool),
        Pair("GetTableSources", &MetadataDaoFactory::CreateGetTableSources,
             &MetadataDaoFactory::CreatePooledGetTableSources, Same<GetTableSources>(), Pooled::FromPool),
        Pair("GetExternalTableSources", &MetadataDaoFactory::CreateGetExternalTableSources,
             &MetadataDaoFactory::CreatePooledGetExternalTableSources, Same<GetExternalTableSources>(),
             Pooled::FromPool),
        Pair("ZulCliAuditLogTable", &MetadataDaoFactory::CreateZulCliAuditLogTable,
             &MetadataDaoFactory::CreatePooledZulCliAuditLogTable,
             Classes{{3, &typeid(ZulCliAuditLogTableDb2)},
                     {5, &typeid(ZulCliAuditLogTableOracle)},
                     {2, &typeid(ZulCliAuditLogTableSqlServer)},
                     {4, &typeid(ZulCliAuditLogTableTeradata)}},
             Pooled::FromPool),
        Pair("ObjProjectTable", &MetadataDaoFactory::CreateObjProjectTable,
             &MetadataDaoFactory::CreatePooledObjProjectTable,
             Classes{{3, &typeid(ObjProjectTableDb2)},
                     {5, &typeid(ObjProjectTableOracle)},
                     {2, &typeid(ObjProjectTableSqlServer)},
                     {4, &typeid(ObjProjectTableTeradata)}},
             Pooled::FromPool),
        Pair("ProGroMapTable", &MetadataDaoFactory::CreateProGroMapTable,
             &MetadataDaoFactory::CreatePooledProGroMapTable, Same<ProGroMapTable>(), Pooled::FromPool),
        Pair("ListObjectsAndProjectsJoin", &MetadataDaoFactory::CreateListObjectsAndProjectsJoin,
             &MetadataDaoFactory::CreatePooledListObjectsAndProjectsJoin, Same<ListObjectsAndProjectsJoin>(),
             Pooled::FromPool),
        Pair("DssParameterTable", &MetadataDaoFactory::CreateDssParameterTable,
             &MetadataDaoFactory::CreatePooledDssParameterTable, Same<DssParameterTable>(), Pooled::FromPool),
        Pair("ShortNameJoin", &MetadataDaoFactory::CreateShortNameJoin, &MetadataDaoFactory::CreatePooledShortNameJoin,
             Same<ShortNameJoin>(), Pooled::FromPool),
        Pair("ListJobsContainingObjectNameJoin", &MetadataDaoFactory::CreateListJobsContainingObjectNameJoin,
             &MetadataDaoFactory::CreatePooledListJobsContainingObjectNameJoin,
             Same<ListJobsContainingObjectNameJoin>(), Pooled::FromPool),
        Pair("UserAdmTable", &MetadataDaoFactory::CreateUserAdmTable, &MetadataDaoFactory::CreatePooledUserAdmTable,
             Classes{{3, &typeid(UserAdmTableDb2)},
                     {5, &typeid(UserAdmTableOracle)},
                     {2, &typeid(UserAdmTableSqlServer)},
                     {4, &typeid(UserAdmTableTeradata)}},
             Pooled::FromPool),
        Pair("UserLoginTable", &MetadataDaoFactory::CreateUserLoginTable,
             &MetadataDaoFactory::CreatePooledUserLoginTable,
             Classes{{5, &typeid(UserLoginTableOracle)},
                     {2, &typeid(UserLoginTableSqlServer)},
                     {4, &typeid(UserLoginTableTeradata)}},
             Pooled::FromPool),
        Pair("AppTable", &MetadataDaoFactory::CreateAppTable, &MetadataDaoFactory::CreatePooledAppTable,
             Classes{{3, &typeid(AppTableDb2)},
                     {5, &typeid(AppTableOracle)},
                     {2, &typeid(AppTableSqlServer)},
                     {4, &typeid(AppTableTeradata)}},
             Pooled::FromPool),
        Pair("TaskAndJobControlJoin", &MetadataDaoFactory::CreateTaskAndJobControlJoin,
             &MetadataDaoFactory::CreatePooledTaskAndJobControlJoin, Same<TaskAndJobControlJoin>(), Pooled::FromPool),
        Pair("ObjIndexColTable", &MetadataDaoFactory::CreateObjIndexColTable,
             &MetadataDaoFactory::CreatePooledObjIndexColTable,
             Classes{{3, &typeid(ObjIndexColTableDb2)},
                     {5, &typeid(ObjIndexColTableOracle)},
                     {2, &typeid(ObjIndexColTableSqlServer)},
                     {4, &typeid(ObjIndexColTableTeradata)}},
             Pooled::FromPool),
        Pair("HieHeaderTable", &MetadataDaoFactory::CreateHieHeaderTable,
             &MetadataDaoFactory::CreatePooledHieHeaderTable, Same<HieHeaderTable>(), Pooled::FromPool),
        Pair("HieLinkTable", &MetadataDaoFactory::CreateHieLinkTable, &MetadataDaoFactory::CreatePooledHieLinkTable,
             Same<HieLinkTable>(), Pooled::FromPool),
        Pair("TableJoinsTable", &MetadataDaoFactory::CreateTableJoinsTable,
             &MetadataDaoFactory::CreatePooledTableJoinsTable, Same<TableJoinsTable>(), Pooled::FromPool),
        Pair("ListLoadTablesWithAConnectionJoin", &MetadataDaoFactory::CreateListLoadTablesWithAConnectionJoin,
             &MetadataDaoFactory::CreatePooledListLoadTablesWithAConnectionJoin,
             Same<ListLoadTablesWithAConnectionJoin>(), Pooled::FromPool),
        Pair("VersionSequenceTable", &MetadataDaoFactory::CreateVersionSequenceTable,
             &MetadataDaoFactory::CreatePooledVersionSequenceTable,
             Classes{{3, &typeid(VersionSequenceTableDb2)},
                     {5, &typeid(VersionSequenceTableOracle)},
                     {2, &typeid(VersionSequenceTableSqlServer)},
                     {4, &typeid(VersionSequenceTableTeradata)}},
             Pooled::FromPool),
        Pair("SysColumnsTable", &MetadataDaoFactory::CreateSysColumnsTable,
             &MetadataDaoFactory::CreatePooledSysColumnsTable,
             Classes{{3, &typeid(SysColumnsTableDb2)},
                     {5, &typeid(SysColumnsTableOracle)},
                     {2, &typeid(SysColumnsTableSqlServer)},
                     {4, &typeid(SysColumnsTableTeradata)}},
             Pooled::FromPool),
        Pair("EngineEditionTable", &MetadataDaoFactory::CreateEngineEditionTable,
             &MetadataDaoFactory::CreatePooledEngineEditionTable, Classes{{2, &typeid(EngineEditionTableSqlServer)}},
             Pooled::FromPool),
        Pair("TableSpaceTable", &MetadataDaoFactory::CreateTableSpaceTable,
             &MetadataDaoFactory::CreatePooledTableSpaceTable, Same<TableSpaceTable>(), Pooled::FromPool),
        Pair("GetExternalTargetsJoin", &MetadataDaoFactory::CreateGetExternalTargetsJoin,
             &MetadataDaoFactory::CreatePooledGetExternalTargetsJoin, Same<GetExternalTargetsJoin>(), Pooled::FromPool),
        Pair("ViewReplTable", &MetadataDaoFactory::CreateViewReplTable, &MetadataDaoFactory::CreatePooledViewReplTable,
             Same<ViewReplTable>(), Pooled::FromPool),
        Pair("ViewTabTable", &MetadataDaoFactory::CreateViewTabTable, &MetadataDaoFactory::CreatePooledViewTabTable,
             Same<ViewTabTable>(), Pooled::FromPool),
        Pair("MetaDocTable", &MetadataDaoFactory::CreateMetaDocTable, &MetadataDaoFactory::CreatePooledMetaDocTable,
             Same<MetaDocTable>(), Pooled::FromPool),
        Pair("GetConnectionDbTypeFromTargetKeyJoin", &MetadataDaoFactory::CreateGetConnectionDbTypeFromTargetKeyJoin,
             &MetadataDaoFactory::CreatePooledGetConnectionDbTypeFromTargetKeyJoin,
             Same<GetConnectionDbTypeFromTargetKeyJoin>(), Pooled::FromPool),
        Pair("ScriptLanguageTable", &MetadataDaoFactory::CreateScriptLanguageTable,
             &MetadataDaoFactory::CreatePooledScriptLanguageTable,
             Classes{{3, &typeid(ScriptLanguageTableDb2)},
                     {5, &typeid(ScriptLanguageTableOracle)},
                     {2, &typeid(ScriptLanguageTableSqlServer)},
                     {4, &typeid(ScriptLanguageTableTeradata)}},
             Pooled::NoLease),
        Pair("ScriptLanguageUsageJoin", &MetadataDaoFactory::CreateScriptLanguageUsageJoin,
             &MetadataDaoFactory::CreatePooledScriptLanguageUsageJoin, Same<ScriptLanguageUsageJoin>(),
             Pooled::NoLease),
        Pair("WrkTaskScrLineTable", &MetadataDaoFactory::CreateWrkTaskScrLineTable,
             &MetadataDaoFactory::CreatePooledWrkTaskScrLineTable, Same<WrkTaskScrLineTable>(), Pooled::FromPool),
        Pair("ScriptWithScriptLanguageJoin", &MetadataDaoFactory::CreateScriptWithScriptLanguageJoin,
             &MetadataDaoFactory::CreatePooledScriptWithScriptLanguageJoin, Same<ScriptWithScriptLanguageJoin>(),
             Pooled::FromPool),
        Pair("UIConfigurationsTable", &MetadataDaoFactory::CreateUIConfigurationsTable,
             &MetadataDaoFactory::CreatePooledUIConfigurationsTable,
             Classes{{3, &typeid(UIConfigurationsTableDb2)},
                     {5, &typeid(UIConfigurationsTableOracle)},
                     {2, &typeid(UIConfigurationsTableSqlServer)},
                     {4, &typeid(UIConfigurationsTableTeradata)}},
             Pooled::NoLease),
    };
    return pairs;
}

// Whether the object holds the statement: dropping it drops a share of the statement.
bool Holds(std::shared_ptr<const void>& object, const std::shared_ptr<Rdbms::IStatement>& statement)
{
    const long before = statement.use_count();
    object.reset();
    return statement.use_count() < before;
}

class CreatePairsTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    void SetUp() override
    {
        repository = std::make_unique<TestRepository>("CreatePairsTest");
        engine = std::make_unique<EngineConnections>(repository->DataSource());
        factory = MakeFactory(4);
    }

    void TearDown() override
    {
        factory.reset();
        engine.reset();
        repository.reset();
    }

    // As the engine records the repository when it connects; PostgreSQL stands in for every type.
    std::unique_ptr<TwoConnectionMetadataDaoFactory> MakeFactory(int type) const
    {
        SetMetadataConnection(repository->DataSource().c_str(), "postgres", "unused", "yvdmeta",
                              TestRepository::SchemaPrefix().c_str(), "postgres", type, Architecture64);
        return engine->MakeFactory();
    }

    std::unique_ptr<TestRepository> repository;
    std::unique_ptr<EngineConnections> engine;
    std::unique_ptr<TwoConnectionMetadataDaoFactory> factory;
};

// Both operations of a pair: the class of the repository's type, or the error and nothing built.
void CheckCreate(MetadataDaoFactory& factory, const CreatePair& pair, const std::type_info* expected)
{
    const auto given = std::make_shared<RecordingStatement>();
    if (!expected)
    {
        EXPECT_EQ(ErrorOf([&] { pair.create(factory, given); }), Unsupported);
        EXPECT_EQ(given.use_count(), 1);
        return;
    }
    Made made = pair.create(factory, given);
    EXPECT_EQ(made.type->name(), expected->name());
    EXPECT_TRUE(Holds(made.object, given)) << "the object shares the statement given";
}

void CheckCreatePooled(TwoConnectionMetadataDaoFactory& factory, const CreatePair& pair, const std::type_info* expected)
{
    Rdbms::ConnectionStatementLease lease;
    switch (pair.pooled)
    {
    case Pooled::FromPool:
    {
        if (!expected)
        {
            EXPECT_EQ(ErrorOf([&] { pair.createPooled(factory, lease); }), Unsupported);
            EXPECT_TRUE(lease.GetStatement()) << "the lease is filled before the type is tested";
            return;
        }
        Made made = pair.createPooled(factory, lease);
        EXPECT_EQ(made.type->name(), expected->name());
        ASSERT_TRUE(lease.GetPool());
        EXPECT_EQ(lease.GetPool()->GetInUseCount(), 1u);
        EXPECT_TRUE(Holds(made.object, lease.GetStatement())) << "the object runs on the lease's statement";
        return;
    }
    case Pooled::NoLease:
    {
        if (!expected)
        {
            EXPECT_EQ(ErrorOf([&] { pair.createPooled(factory, lease); }), Unsupported);
            EXPECT_FALSE(lease.GetStatement());
            return;
        }
        // An empty lease stays empty: the object gets a statement of the first connection instead.
        EXPECT_EQ(pair.createPooled(factory, lease).type->name(), expected->name());
        EXPECT_FALSE(lease.GetStatement());
        EXPECT_FALSE(lease.GetPool());
        factory.LeasePooledStatement(lease);
        break;
    }
    case Pooled::AsHeld: factory.LeasePooledStatement(lease); break;
    }
    // A lease that holds a pair: the object shares its statement, and nothing more comes from the pool.
    const std::shared_ptr<Rdbms::IStatement> held = lease.GetStatement();
    Made made = pair.createPooled(factory, lease);
    EXPECT_EQ(made.type->name(), expected->name());
    EXPECT_EQ(lease.GetStatement(), held);
    EXPECT_EQ(lease.GetPool()->GetInUseCount(), 1u);
    EXPECT_TRUE(Holds(made.object, held));
}
} // namespace

TEST_F(CreatePairsTest, EveryPairOnEveryRepositoryType)
{
    for (int type : RepositoryTypes)
    {
        const auto typed = MakeFactory(type);
        for (const CreatePair& pair : AllPairs())
        {
            SCOPED_TRACE(pair.name + " on repository type " + std::to_string(type));
            const auto found = pair.classes.find(type);
            const std::type_info* expected = found == pair.classes.end() ? nullptr : found->second;
            CheckCreate(*typed, pair, expected);
            CheckCreatePooled(*typed, pair, expected);
        }
    }
}

TEST_F(CreatePairsTest, PooledObjectsRunOnConnectionsOfTheirOwn)
{
    Rdbms::ConnectionStatementLease typesLease;
    Rdbms::ConnectionStatementLease joinsLease;
    const auto types = factory->CreatePooledObjTypeTable(typesLease);
    const auto joins = factory->CreatePooledJoinColTable(joinsLease);
    EXPECT_NE(typesLease.GetConnection(), engine->first);
    EXPECT_NE(typesLease.GetConnection(), joinsLease.GetConnection());

    IObjTypeTable::OptionalColumns values;
    values.description = L"Pooled";
    types->Insert(77, values);
    EXPECT_EQ(repository->Query("SELECT ot_description FROM qv_obj_type WHERE ot_type_key = 77"), "Pooled");

    // A row set open on one pooled object does not hold up the other.
    std::vector<std::wstring> descriptions;
    for (ObjTypeTableRow& row : types->GetByTypeKey(77))
    {
        EXPECT_FALSE(joins->HasAnyNonTransformationAggregateColumnsByObjKey(77));
        descriptions.push_back(Rdbms::WideColumnToWString(row.ot_description));
    }
    EXPECT_EQ(descriptions, std::vector<std::wstring>{L"Pooled"});
}

TEST_F(CreatePairsTest, PooledTableAttributesNeedALeaseThatHoldsAStatement)
{
    Rdbms::ConnectionStatementLease empty;
    EXPECT_EQ(ErrorOf([&] { factory->CreatePooledTableAttributesTable(empty); }),
              "CreatePooledTableAttributesTable needs a lease that holds a statement");
    EXPECT_FALSE(empty.GetPool());
}

TEST_F(CreatePairsTest, PooledObjectsNeverShareAStatement)
{
    // One lease for several creates: each gives back the pair before it, while that pair's object lives on.
    Rdbms::ConnectionStatementLease lease;
    const auto first = factory->CreatePooledObjTypeTable(lease);
    const std::shared_ptr<Rdbms::IStatement> firstStatement = lease.GetStatement();
    const auto second = factory->CreatePooledCubeTabTable(lease);
    const std::shared_ptr<Rdbms::IStatement> secondStatement = lease.GetStatement();
    Rdbms::ConnectionStatementLease other;
    auto third = factory->CreatePooledObjTypeTable(other);
    EXPECT_NE(secondStatement, firstStatement);
    EXPECT_NE(other.GetStatement(), firstStatement);
    EXPECT_NE(other.GetStatement(), secondStatement);

    // A lease destroyed before its object: the pair goes back to the pool, but not to the next object.
    std::shared_ptr<Rdbms::IStatement> thirdStatement = other.GetStatement();
    other = Rdbms::ConnectionStatementLease();
    Rdbms::ConnectionStatementLease next;
    const auto fourth = factory->CreatePooledObjTypeTable(next);
    EXPECT_NE(next.GetStatement(), thirdStatement);
    EXPECT_NE(next.GetStatement(), firstStatement);

    // Once its object is gone, the pair is handed out again.
    third.reset();
    Rdbms::ConnectionStatementLease again;
    const auto fifth = factory->CreatePooledObjTypeTable(again);
    EXPECT_EQ(again.GetStatement(), thirdStatement);
}

TEST_F(CreatePairsTest, TenLivePooledObjectsExhaustThePool)
{
    std::vector<Rdbms::ConnectionStatementLease> leases(TwoConnectionMetadataDaoFactory::PoolCapacity);
    std::vector<std::shared_ptr<IObjTypeTable>> tables;
    for (auto& lease : leases)
        tables.push_back(factory->CreatePooledObjTypeTable(lease));
    Rdbms::ConnectionStatementLease eleventh;
    EXPECT_EQ(ErrorOf([&] { factory->CreatePooledObjTypeTable(eleventh); }), "Connection statement pool is exhausted");
    EXPECT_FALSE(eleventh.GetStatement());

    // A lease given back while its object lives frees nothing; with the object gone too, its pair is reused.
    const std::shared_ptr<Rdbms::IStatement> returned = leases[3].GetStatement();
    leases[3] = Rdbms::ConnectionStatementLease();
    EXPECT_EQ(ErrorOf([&] { factory->CreatePooledObjTypeTable(eleventh); }), "Connection statement pool is exhausted");
    tables[3].reset();
    tables.push_back(factory->CreatePooledObjTypeTable(eleventh));
    EXPECT_EQ(eleventh.GetStatement(), returned);
}
