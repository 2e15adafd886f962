#include "DaoLib/factory/TwoConnectionMetadataDaoFactory.h"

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
#include "DaoLib/core/SqlLiterals.h"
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
#include "DaoLib/sourcemapping/SourceMappingAttTable.h"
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
#include "DaoLib/sourcemapping/SourceMappingXatTable.h"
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
#include "metadata/MetadataConnectionSettings.h"
#include "platform/TextConversion.h"
#include "rdbms/DatabaseType.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Quorvelant
{
using namespace Dao;

namespace
{
Rdbms::MetadataRepository MakeRepository(const MetadataConnectionSettings& settings, size_t poolCapacity)
{
    const int type = settings.databaseType;
    const bool known =
        type == DatabaseSqlServer || type == DatabaseDb2 || type == DatabaseTeradata || type == DatabaseOracle;
    const std::wstring prefix = Platform::Utf8ToWide(settings.schemaPrefix.GetString());
    // Checked once here: every table object writes it in front of its table names.
    Dao::CheckTablePrefix(prefix);
    return Rdbms::MetadataRepository(
        known ? type : 0, Platform::Utf8ToWide(settings.dataSource.GetString()),
        Platform::Utf8ToWide(settings.userName.GetString()), Platform::Utf8ToWide(settings.password.GetString()),
        prefix, prefix, Platform::Utf8ToWide(settings.terminator.GetString()), settings.architecture, poolCapacity);
}

using Statement = std::shared_ptr<Rdbms::IStatement>;
using Texts = std::pair<std::wstring, std::wstring>;
} // namespace

TwoConnectionMetadataDaoFactory::TwoConnectionMetadataDaoFactory(SQLHENV environmentHandle,
                                                                 SQLHDBC firstConnectionHandle,
                                                                 SQLHDBC secondConnectionHandle)
    : repository(MakeRepository(GetMetadataConnectionSettings(), PoolCapacity)),
      environment(Rdbms::MakeEnvironmentFromHandle(environmentHandle, PoolCapacity)),
      firstConnection(Rdbms::MakeConnectionFromHandle(firstConnectionHandle, environment)),
      secondConnection(Rdbms::MakeConnectionFromHandle(secondConnectionHandle, environment))
{
}

template <class Interface, class SqlServer, class Db2, class Teradata, class Oracle, class Other>
std::shared_ptr<Interface> TwoConnectionMetadataDaoFactory::Create(Variants<SqlServer, Db2, Teradata, Oracle, Other>,
                                                                   const Statement& statement)
{
    switch (repository.GetType())
    {
    case DatabaseSqlServer: return Construct<Interface, SqlServer>(statement);
    case DatabaseDb2: return Construct<Interface, Db2>(statement);
    case DatabaseTeradata: return Construct<Interface, Teradata>(statement);
    case DatabaseOracle: return Construct<Interface, Oracle>(statement);
    default: return Construct<Interface, Other>(statement);
    }
}

template <class Interface, class Family>
std::shared_ptr<Interface> TwoConnectionMetadataDaoFactory::Create(ChosenByFamily<Family>, const Statement& statement)
{
    // The statement is settled first: the family tests the type itself.
    Statement settled = StatementOrNew(statement);
    return Family::Create(static_cast<DatabaseType>(repository.GetType()),
                          Texts{repository.GetTablePrefix(), repository.GetStatementTerminator()}, std::move(settled));
}

// Each class is built from what its constructor takes: the repository itself, or copies of its table prefix
// and terminator, some also with the repository's type.
template <class Interface, class Class>
std::shared_ptr<Interface> TwoConnectionMetadataDaoFactory::Construct(const Statement& given)
{
    if constexpr (std::is_same_v<Class, Unsupported>)
        throw std::runtime_error("Unsupported metadata repository type");
    else
    {
        Statement statement = StatementOrNew(given);
        if constexpr (std::is_constructible_v<Class, Rdbms::IMetadataRepository*, Statement>)
            return std::make_shared<Class>(&repository, std::move(statement));
        else
        {
            Texts texts{repository.GetTablePrefix(), repository.GetStatementTerminator()};
            const auto type = static_cast<DatabaseType>(repository.GetType());
            if constexpr (std::is_constructible_v<Class, Texts, Statement>)
                return std::make_shared<Class>(std::move(texts), std::move(statement));
            else if constexpr (std::is_constructible_v<Class, Texts, Statement, DatabaseType>)
                return std::make_shared<Class>(std::move(texts), std::move(statement), type);
            else
            {
                static_assert(std::is_constructible_v<Class, Texts, DatabaseType, Statement>,
                              "a table class is built from the repository, or from its texts, with a statement");
                return std::make_shared<Class>(std::move(texts), type, std::move(statement));
            }
        }
    }
}

template <class Interface>
std::shared_ptr<Interface> TwoConnectionMetadataDaoFactory::CreatePooled(
    Rdbms::ConnectionStatementLease& lease, std::shared_ptr<Interface> (MetadataDaoFactory::*create)(const Statement&))
{
    LeasePooledStatement(lease);
    std::shared_ptr<Interface> object = (this->*create)(lease.GetStatement());
    pooledObjects.emplace_back(object, lease.GetStatement().get());
    return object;
}

std::shared_ptr<IBasicColumnInfo>
TwoConnectionMetadataDaoFactory::CreateBasicColumnInfo(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IBasicColumnInfo>(NoVariants<BasicColumnInfo>{}, statement);
}

std::shared_ptr<IBasicColumnInfo>
TwoConnectionMetadataDaoFactory::CreatePooledBasicColumnInfo(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateBasicColumnInfo);
}

std::shared_ptr<IScriptProcRunnerTable>
TwoConnectionMetadataDaoFactory::CreateScriptProcRunnerTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IScriptProcRunnerTable>(NoVariants<ScriptProcRunnerTable>{}, statement);
}

std::shared_ptr<IScriptProcRunnerTable>
TwoConnectionMetadataDaoFactory::CreatePooledScriptProcRunnerTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateScriptProcRunnerTable);
}

std::shared_ptr<IApplicationObjectTable>
TwoConnectionMetadataDaoFactory::CreateApplicationObjectTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IApplicationObjectTable>(Variants<ApplicationObjectTableSqlServer, ApplicationObjectTableDb2,
                                                    ApplicationObjectTableTeradata, ApplicationObjectTableOracle>{},
                                           statement);
}

std::shared_ptr<IApplicationObjectTable>
TwoConnectionMetadataDaoFactory::CreatePooledApplicationObjectTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateApplicationObjectTable);
}

std::shared_ptr<IDisabledLoadTypeMappingsTable> TwoConnectionMetadataDaoFactory::CreateDisabledLoadTypeMappingsTable(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IDisabledLoadTypeMappingsTable>(
        Variants<DisabledLoadTypeMappingsTableSqlServer, DisabledLoadTypeMappingsTableDb2,
                 DisabledLoadTypeMappingsTableTeradata, DisabledLoadTypeMappingsTableOracle>{},
        statement);
}

std::shared_ptr<IDisabledLoadTypeMappingsTable>
TwoConnectionMetadataDaoFactory::CreatePooledDisabledLoadTypeMappingsTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateDisabledLoadTypeMappingsTable);
}

std::shared_ptr<IColumnRelationshipTable>
TwoConnectionMetadataDaoFactory::CreateColumnRelationshipTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IColumnRelationshipTable>(NoVariants<ColumnRelationshipTable>{}, statement);
}

std::shared_ptr<IColumnRelationshipTable>
TwoConnectionMetadataDaoFactory::CreatePooledColumnRelationshipTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateColumnRelationshipTable);
}

std::shared_ptr<IDbcConnectTable>
TwoConnectionMetadataDaoFactory::CreateDbcConnectTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IDbcConnectTable>(NoVariants<DbcConnectTable>{}, statement);
}

std::shared_ptr<IDbcConnectTable>
TwoConnectionMetadataDaoFactory::CreatePooledDbcConnectTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateDbcConnectTable);
}

std::shared_ptr<IDbcDefaultTemplateTable>
TwoConnectionMetadataDaoFactory::CreateDbcDefaultTemplateTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IDbcDefaultTemplateTable>(NoVariants<DbcDefaultTemplateTable>{}, statement);
}

std::shared_ptr<IDbcDefaultTemplateTable>
TwoConnectionMetadataDaoFactory::CreatePooledDbcDefaultTemplateTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateDbcDefaultTemplateTable);
}

std::shared_ptr<IDatabaseTypeAttributesTable>
TwoConnectionMetadataDaoFactory::CreateDatabaseTypeAttributesTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IDatabaseTypeAttributesTable>(NoVariants<DatabaseTypeAttributesTable>{}, statement);
}

std::shared_ptr<IDatabaseTypeAttributesTable>
TwoConnectionMetadataDaoFactory::CreatePooledDatabaseTypeAttributesTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateDatabaseTypeAttributesTable);
}

std::shared_ptr<IMetaWizardNameTable>
TwoConnectionMetadataDaoFactory::CreateMetaWizardNameTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IMetaWizardNameTable>(Variants<MetaWizardNameTableSqlServer, MetaWizardNameTableDb2,
                                                 MetaWizardNameTableTeradata, MetaWizardNameTableOracle>{},
                                        statement);
}

std::shared_ptr<IMetaWizardNameTable>
TwoConnectionMetadataDaoFactory::CreatePooledMetaWizardNameTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateMetaWizardNameTable);
}

std::shared_ptr<IMetaWizardSetTable>
TwoConnectionMetadataDaoFactory::CreateMetaWizardSetTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IMetaWizardSetTable>(Variants<MetaWizardSetTableSqlServer, MetaWizardSetTableDb2,
                                                MetaWizardSetTableTeradata, MetaWizardSetTableOracle>{},
                                       statement);
}

std::shared_ptr<IMetaWizardSetTable>
TwoConnectionMetadataDaoFactory::CreatePooledMetaWizardSetTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateMetaWizardSetTable);
}

std::shared_ptr<IMetaWizardTypeTable>
TwoConnectionMetadataDaoFactory::CreateMetaWizardTypeTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IMetaWizardTypeTable>(Variants<MetaWizardTypeTableSqlServer, MetaWizardTypeTableDb2,
                                                 MetaWizardTypeTableTeradata, MetaWizardTypeTableOracle>{},
                                        statement);
}

std::shared_ptr<IMetaWizardTypeTable>
TwoConnectionMetadataDaoFactory::CreatePooledMetaWizardTypeTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateMetaWizardTypeTable);
}

std::shared_ptr<IExtPropDefTable>
TwoConnectionMetadataDaoFactory::CreateExtPropDefTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IExtPropDefTable>(
        Variants<ExtPropDefTableSqlServer, ExtPropDefTableDb2, ExtPropDefTableTeradata, ExtPropDefTableOracle>{},
        statement);
}

std::shared_ptr<IExtPropDefTable>
TwoConnectionMetadataDaoFactory::CreatePooledExtPropDefTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateExtPropDefTable);
}

std::shared_ptr<IExtPropDefScopeJoin>
TwoConnectionMetadataDaoFactory::CreateExtPropDefScopeJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IExtPropDefScopeJoin>(NoVariants<ExtPropDefScopeJoin>{}, statement);
}

std::shared_ptr<IExtPropDefScopeJoin>
TwoConnectionMetadataDaoFactory::CreatePooledExtPropDefScopeJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateExtPropDefScopeJoin);
}

std::shared_ptr<IExtPropDefScopeTable>
TwoConnectionMetadataDaoFactory::CreateExtPropDefScopeTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IExtPropDefScopeTable>(NoVariants<ExtPropDefScopeTable>{}, statement);
}

std::shared_ptr<IExtPropDefScopeTable>
TwoConnectionMetadataDaoFactory::CreatePooledExtPropDefScopeTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateExtPropDefScopeTable);
}

std::shared_ptr<IExtPropScopeTable>
TwoConnectionMetadataDaoFactory::CreateExtPropScopeTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IExtPropScopeTable>(NoVariants<ExtPropScopeTable>{}, statement);
}

std::shared_ptr<IExtPropScopeTable>
TwoConnectionMetadataDaoFactory::CreatePooledExtPropScopeTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateExtPropScopeTable);
}

std::shared_ptr<IExtPropValueJoin>
TwoConnectionMetadataDaoFactory::CreateExtPropValueJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IExtPropValueJoin>(NoVariants<ExtPropValueJoin>{}, statement);
}

std::shared_ptr<IExtPropValueJoin>
TwoConnectionMetadataDaoFactory::CreatePooledExtPropValueJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateExtPropValueJoin);
}

std::shared_ptr<IListScriptsContainingObjectJoin>
TwoConnectionMetadataDaoFactory::CreateListScriptsContainingObjectJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IListScriptsContainingObjectJoin>(NoVariants<ListScriptsContainingObjectJoin>{}, statement);
}

std::shared_ptr<IListScriptsContainingObjectJoin>
TwoConnectionMetadataDaoFactory::CreatePooledListScriptsContainingObjectJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateListScriptsContainingObjectJoin);
}

std::shared_ptr<IGetScriptLineContainingObjectJoin>
TwoConnectionMetadataDaoFactory::CreateGetScriptLineContainingObjectJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IGetScriptLineContainingObjectJoin>(NoVariants<GetScriptLineContainingObjectJoin>{}, statement);
}

std::shared_ptr<IGetScriptLineContainingObjectJoin>
TwoConnectionMetadataDaoFactory::CreatePooledGetScriptLineContainingObjectJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateGetScriptLineContainingObjectJoin);
}

std::shared_ptr<IFindDeprecatedObjectUsageJoin> TwoConnectionMetadataDaoFactory::CreateFindDeprecatedObjectUsageJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IFindDeprecatedObjectUsageJoin>(
        Variants<FindDeprecatedObjectUsageJoinSqlServer, FindDeprecatedObjectUsageJoinDb2,
                 FindDeprecatedObjectUsageJoinTeradata, FindDeprecatedObjectUsageJoinOracle>{},
        statement);
}

std::shared_ptr<IFindDeprecatedObjectUsageJoin>
TwoConnectionMetadataDaoFactory::CreatePooledFindDeprecatedObjectUsageJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateFindDeprecatedObjectUsageJoin);
}

std::shared_ptr<IExtPropValueTable>
TwoConnectionMetadataDaoFactory::CreateExtPropValueTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IExtPropValueTable>(NoVariants<ExtPropValueTable>{}, statement);
}

std::shared_ptr<IExtPropValueTable>
TwoConnectionMetadataDaoFactory::CreatePooledExtPropValueTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateExtPropValueTable);
}

std::shared_ptr<IIndexColTable>
TwoConnectionMetadataDaoFactory::CreateIndexColTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IIndexColTable>(
        Variants<IndexColTableSqlServer, IndexColTableDb2, IndexColTableTeradata, IndexColTableOracle>{}, statement);
}

std::shared_ptr<IIndexColTable>
TwoConnectionMetadataDaoFactory::CreatePooledIndexColTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateIndexColTable);
}

std::shared_ptr<IIndexColVTable>
TwoConnectionMetadataDaoFactory::CreateIndexColVTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IIndexColVTable>(
        Variants<IndexColVTableSqlServer, IndexColVTableDb2, IndexColVTableTeradata, IndexColVTableOracle>{},
        statement);
}

std::shared_ptr<IIndexColVTable>
TwoConnectionMetadataDaoFactory::CreatePooledIndexColVTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateIndexColVTable);
}

std::shared_ptr<IIndexHeaderTable>
TwoConnectionMetadataDaoFactory::CreateIndexHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IIndexHeaderTable>(
        Variants<IndexHeaderTableSqlServer, IndexHeaderTableDb2, IndexHeaderTableTeradata, IndexHeaderTableOracle>{},
        statement);
}

std::shared_ptr<IIndexHeaderTable>
TwoConnectionMetadataDaoFactory::CreatePooledIndexHeaderTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateIndexHeaderTable);
}

std::shared_ptr<IMetaAdminTable>
TwoConnectionMetadataDaoFactory::CreateMetaAdminTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IMetaAdminTable>(NoVariants<MetaAdminTable>{}, statement);
}

std::shared_ptr<IMetaAdminTable>
TwoConnectionMetadataDaoFactory::CreatePooledMetaAdminTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateMetaAdminTable);
}

std::shared_ptr<IMetaNamesTable>
TwoConnectionMetadataDaoFactory::CreateMetaNamesTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IMetaNamesTable>(NoVariants<MetaNamesTable>{}, statement);
}

std::shared_ptr<IMetaNamesTable>
TwoConnectionMetadataDaoFactory::CreatePooledMetaNamesTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateMetaNamesTable);
}

std::shared_ptr<IMetaTablesTable>
TwoConnectionMetadataDaoFactory::CreateMetaTablesTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IMetaTablesTable>(NoVariants<MetaTablesTable>{}, statement);
}

std::shared_ptr<IMetaTablesTable>
TwoConnectionMetadataDaoFactory::CreatePooledMetaTablesTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateMetaTablesTable);
}

std::shared_ptr<IMetaTable>
TwoConnectionMetadataDaoFactory::CreateMetaTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IMetaTable>(NoVariants<MetaTable>{}, statement);
}

std::shared_ptr<IMetaTable>
TwoConnectionMetadataDaoFactory::CreatePooledMetaTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateMetaTable);
}

std::shared_ptr<IMetaDbFunctionsTable>
TwoConnectionMetadataDaoFactory::CreateMetaDbFunctionsTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IMetaDbFunctionsTable>(Variants<MetaDbFunctionsTableSqlServer, MetaDbFunctionsTableDb2,
                                                  MetaDbFunctionsTableTeradata, MetaDbFunctionsTableOracle>{},
                                         statement);
}

std::shared_ptr<IMetaDbFunctionsTable>
TwoConnectionMetadataDaoFactory::CreatePooledMetaDbFunctionsTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateMetaDbFunctionsTable);
}

std::shared_ptr<IIndexHeaderVTable>
TwoConnectionMetadataDaoFactory::CreateIndexHeaderVTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IIndexHeaderVTable>(Variants<IndexHeaderVTableSqlServer, IndexHeaderVTableDb2,
                                               IndexHeaderVTableTeradata, IndexHeaderVTableOracle>{},
                                      statement);
}

std::shared_ptr<IIndexHeaderVTable>
TwoConnectionMetadataDaoFactory::CreatePooledIndexHeaderVTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateIndexHeaderVTable);
}

std::shared_ptr<IAllExtendedPropertyScopesJoin> TwoConnectionMetadataDaoFactory::CreateAllExtendedPropertyScopesJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IAllExtendedPropertyScopesJoin>(NoVariants<AllExtendedPropertyScopesJoin>{}, statement);
}

std::shared_ptr<IAllExtendedPropertyScopesJoin>
TwoConnectionMetadataDaoFactory::CreatePooledAllExtendedPropertyScopesJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateAllExtendedPropertyScopesJoin);
}

std::shared_ptr<IListDefinedExtendedPropertiesJoin>
TwoConnectionMetadataDaoFactory::CreateListDefinedExtendedPropertiesJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IListDefinedExtendedPropertiesJoin>(NoVariants<ListDefinedExtendedPropertiesJoin>{}, statement);
}

std::shared_ptr<IListDefinedExtendedPropertiesJoin>
TwoConnectionMetadataDaoFactory::CreatePooledListDefinedExtendedPropertiesJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateListDefinedExtendedPropertiesJoin);
}

std::shared_ptr<IAllStageColumnRelationshipsJoin>
TwoConnectionMetadataDaoFactory::CreateAllStageColumnRelationshipsJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IAllStageColumnRelationshipsJoin>(NoVariants<AllStageColumnRelationshipsJoin>{}, statement);
}

std::shared_ptr<IAllStageColumnRelationshipsJoin>
TwoConnectionMetadataDaoFactory::CreatePooledAllStageColumnRelationshipsJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateAllStageColumnRelationshipsJoin);
}

std::shared_ptr<IColumnRelationshipStageColJoin> TwoConnectionMetadataDaoFactory::CreateColumnRelationshipStageColJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IColumnRelationshipStageColJoin>(NoVariants<ColumnRelationshipStageColJoin>{}, statement);
}

std::shared_ptr<IColumnRelationshipStageColJoin>
TwoConnectionMetadataDaoFactory::CreatePooledColumnRelationshipStageColJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateColumnRelationshipStageColJoin);
}

std::shared_ptr<IDataTypeMappingByConnectionJoin>
TwoConnectionMetadataDaoFactory::CreateDataTypeMappingByConnectionJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IDataTypeMappingByConnectionJoin>(NoVariants<DataTypeMappingByConnectionJoin>{}, statement);
}

std::shared_ptr<IDataTypeMappingByConnectionJoin>
TwoConnectionMetadataDaoFactory::CreatePooledDataTypeMappingByConnectionJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateDataTypeMappingByConnectionJoin);
}

std::shared_ptr<IDataVaultRelationshipJoin>
TwoConnectionMetadataDaoFactory::CreateDataVaultRelationshipJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IDataVaultRelationshipJoin>(NoVariants<DataVaultRelationshipJoin>{}, statement);
}

std::shared_ptr<IDataVaultRelationshipJoin>
TwoConnectionMetadataDaoFactory::CreatePooledDataVaultRelationshipJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateDataVaultRelationshipJoin);
}

std::shared_ptr<IStageColColumnRelationshipJoin> TwoConnectionMetadataDaoFactory::CreateStageColColumnRelationshipJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IStageColColumnRelationshipJoin>(NoVariants<StageColColumnRelationshipJoin>{}, statement);
}

std::shared_ptr<IStageColColumnRelationshipJoin>
TwoConnectionMetadataDaoFactory::CreatePooledStageColColumnRelationshipJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateStageColColumnRelationshipJoin);
}

std::shared_ptr<IOrphanExtPropDefScopesJoin>
TwoConnectionMetadataDaoFactory::CreateOrphanExtPropDefScopesJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IOrphanExtPropDefScopesJoin>(NoVariants<OrphanExtPropDefScopesJoin>{}, statement);
}

std::shared_ptr<IOrphanExtPropDefScopesJoin>
TwoConnectionMetadataDaoFactory::CreatePooledOrphanExtPropDefScopesJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateOrphanExtPropDefScopesJoin);
}

std::shared_ptr<ILoadTabTable>
TwoConnectionMetadataDaoFactory::CreateLoadTabTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ILoadTabTable>(NoVariants<LoadTabTable>{}, statement);
}

std::shared_ptr<ILoadTabTable>
TwoConnectionMetadataDaoFactory::CreatePooledLoadTabTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateLoadTabTable);
}

std::shared_ptr<IObjObjectTable>
TwoConnectionMetadataDaoFactory::CreateObjObjectTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjObjectTable>(
        Variants<ObjObjectTableSqlServer, ObjObjectTableDb2, ObjObjectTableTeradata, ObjObjectTableOracle>{},
        statement);
}

std::shared_ptr<IObjObjectTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjObjectTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjObjectTable);
}

std::shared_ptr<IObjTypeTable>
TwoConnectionMetadataDaoFactory::CreateObjTypeTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjTypeTable>(NoVariants<ObjTypeTable>{}, statement);
}

std::shared_ptr<IObjTypeTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjTypeTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjTypeTable);
}

std::shared_ptr<IObjProMapTable>
TwoConnectionMetadataDaoFactory::CreateObjProMapTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjProMapTable>(NoVariants<ObjProMapTable>{}, statement);
}

std::shared_ptr<IObjProMapTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjProMapTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjProMapTable);
}

std::shared_ptr<IObjColumnsTable>
TwoConnectionMetadataDaoFactory::CreateObjColumnsTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjColumnsTable>(
        Variants<ObjColumnsTableSqlServer, ObjColumnsTableDb2, ObjColumnsTableTeradata, ObjColumnsTableOracle>{},
        statement);
}

std::shared_ptr<IObjColumnsTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjColumnsTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjColumnsTable);
}

std::shared_ptr<IObjTableTable>
TwoConnectionMetadataDaoFactory::CreateObjTableTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjTableTable>(NoVariants<ObjTableTable>{}, statement);
}

std::shared_ptr<IObjTableTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjTableTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjTableTable);
}

std::shared_ptr<IObjTemLinkTable>
TwoConnectionMetadataDaoFactory::CreateObjTableTemLinkTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjTemLinkTable>(NoVariants<ObjTableTemLinkTable>{}, statement);
}

std::shared_ptr<IObjTemLinkTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjTableTemLinkTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjTableTemLinkTable);
}

std::shared_ptr<IObjTemLinkTable>
TwoConnectionMetadataDaoFactory::CreateObjSourceMappingTemLinkTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjTemLinkTable>(NoVariants<ObjSourceMappingTemLinkTable>{}, statement);
}

std::shared_ptr<IObjTemLinkTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjSourceMappingTemLinkTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjSourceMappingTemLinkTable);
}

std::shared_ptr<IObjGenTextTable>
TwoConnectionMetadataDaoFactory::CreateObjGenTextTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjGenTextTable>(
        Variants<ObjGenTextTable, ObjGenTextTable, ObjGenTextTableTeradata, ObjGenTextTable, ObjGenTextTable>{},
        statement);
}

std::shared_ptr<IObjGenTextTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjGenTextTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjGenTextTable);
}

std::shared_ptr<IObjCheckoutTable>
TwoConnectionMetadataDaoFactory::CreateObjCheckoutTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjCheckoutTable>(NoVariants<ObjCheckoutTable>{}, statement);
}

std::shared_ptr<IObjCheckoutTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjCheckoutTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjCheckoutTable);
}

std::shared_ptr<IObjVersionsTable>
TwoConnectionMetadataDaoFactory::CreateObjVersionsTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjVersionsTable>(
        Variants<ObjVersionsTableSqlServer, ObjVersionsTableDb2, ObjVersionsTableTeradata, ObjVersionsTableOracle>{},
        statement);
}

std::shared_ptr<IObjVersionsTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjVersionsTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjVersionsTable);
}

std::shared_ptr<IWrkAuditLogTable>
TwoConnectionMetadataDaoFactory::CreateWrkAuditLogTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IWrkAuditLogTable>(NoVariants<WrkAuditLogTable>{}, statement);
}

std::shared_ptr<IWrkAuditLogTable>
TwoConnectionMetadataDaoFactory::CreatePooledWrkAuditLogTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateWrkAuditLogTable);
}

std::shared_ptr<IWrkDependencyTable>
TwoConnectionMetadataDaoFactory::CreateWrkDependencyTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IWrkDependencyTable>(NoVariants<WrkDependencyTable>{}, statement);
}

std::shared_ptr<IWrkDependencyTable>
TwoConnectionMetadataDaoFactory::CreatePooledWrkDependencyTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateWrkDependencyTable);
}

std::shared_ptr<IWrkJobDependencyTable>
TwoConnectionMetadataDaoFactory::CreateWrkJobDependencyTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IWrkJobDependencyTable>(Variants<WrkJobDependencyTableSqlServer, WrkJobDependencyTableDb2,
                                                   WrkJobDependencyTableTeradata, WrkJobDependencyTableOracle>{},
                                          statement);
}

std::shared_ptr<IWrkJobDependencyTable>
TwoConnectionMetadataDaoFactory::CreatePooledWrkJobDependencyTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateWrkJobDependencyTable);
}

std::shared_ptr<IWrkErrorLogTable>
TwoConnectionMetadataDaoFactory::CreateWrkErrorLogTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IWrkErrorLogTable>(NoVariants<WrkErrorLogTable>{}, statement);
}

std::shared_ptr<IWrkErrorLogTable>
TwoConnectionMetadataDaoFactory::CreatePooledWrkErrorLogTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateWrkErrorLogTable);
}

std::shared_ptr<IWrkJobCtrlTable>
TwoConnectionMetadataDaoFactory::CreateWrkJobCtrlTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IWrkJobCtrlTable>(NoVariants<WrkJobCtrlTable>{}, statement);
}

std::shared_ptr<IWrkJobCtrlTable>
TwoConnectionMetadataDaoFactory::CreatePooledWrkJobCtrlTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateWrkJobCtrlTable);
}

std::shared_ptr<IWrkTaskCtrlTable>
TwoConnectionMetadataDaoFactory::CreateWrkTaskCtrlTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IWrkTaskCtrlTable>(
        Variants<WrkTaskCtrlTableSqlServer, WrkTaskCtrlTableDb2, WrkTaskCtrlTableTeradata, WrkTaskCtrlTableOracle>{},
        statement);
}

std::shared_ptr<IWrkTaskCtrlTable>
TwoConnectionMetadataDaoFactory::CreatePooledWrkTaskCtrlTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateWrkTaskCtrlTable);
}

std::shared_ptr<IWrkMonJobTable>
TwoConnectionMetadataDaoFactory::CreateWrkMonJobTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IWrkMonJobTable>(NoVariants<WrkMonJobTable>{}, statement);
}

std::shared_ptr<IWrkMonJobTable>
TwoConnectionMetadataDaoFactory::CreatePooledWrkMonJobTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateWrkMonJobTable);
}

std::shared_ptr<IStageColTable>
TwoConnectionMetadataDaoFactory::CreateStageColTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IStageColTable>(
        Variants<StageColTableSqlServer, StageColTableDb2, StageColTableTeradata, StageColTableOracle>{}, statement);
}

std::shared_ptr<IStageColTable>
TwoConnectionMetadataDaoFactory::CreatePooledStageColTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateStageColTable);
}

// Only Oracle writes its insert its own way; the other three are the class's statements.
std::shared_ptr<IStageTabTable>
TwoConnectionMetadataDaoFactory::CreateStageTabTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IStageTabTable>(
        Variants<StageTabTableSqlServer, StageTabTableDb2, StageTabTableTeradata, StageTabTableOracle>{}, statement);
}

std::shared_ptr<IStageTabTable>
TwoConnectionMetadataDaoFactory::CreatePooledStageTabTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateStageTabTable);
}

std::shared_ptr<ITableAttributesTable>
TwoConnectionMetadataDaoFactory::CreateTableAttributesTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ITableAttributesTable>(NoVariants<TableAttributesTable>{}, statement);
}

std::shared_ptr<ITableAttributesTable>
TwoConnectionMetadataDaoFactory::CreatePooledTableAttributesTable(Rdbms::ConnectionStatementLease& lease)
{
    // Takes nothing from the pool and makes no statement: the one the lease holds.
    return Create<ITableAttributesTable>(NoVariants<TableAttributesTable>{},
                                         StatementOfLease(lease, "CreatePooledTableAttributesTable"));
}

std::shared_ptr<ITableAttributesVTable>
TwoConnectionMetadataDaoFactory::CreateTableAttributesVTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ITableAttributesVTable>(NoVariants<TableAttributesVTable>{}, statement);
}

std::shared_ptr<ITableAttributesVTable>
TwoConnectionMetadataDaoFactory::CreatePooledTableAttributesVTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateTableAttributesVTable);
}

// The four databases insert alike, each in a variant of its own, on those four only.
std::shared_ptr<IObjectAttributesTable>
TwoConnectionMetadataDaoFactory::CreateObjectAttributesTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjectAttributesTable>(Variants<ObjectAttributesTableSqlServer, ObjectAttributesTableDb2,
                                                   ObjectAttributesTableTeradata, ObjectAttributesTableOracle>{},
                                          statement);
}

std::shared_ptr<IObjectAttributesTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjectAttributesTable(Rdbms::ConnectionStatementLease& lease)
{
    // Takes nothing from the pool: the statement the lease holds, or a new one when it holds none.
    return CreateObjectAttributesTable(lease.GetStatement());
}

// The four databases insert alike, each in a variant of its own, on those four only.
std::shared_ptr<IColumnAttributesTable>
TwoConnectionMetadataDaoFactory::CreateColumnAttributesTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IColumnAttributesTable>(Variants<ColumnAttributesTableSqlServer, ColumnAttributesTableDb2,
                                                   ColumnAttributesTableTeradata, ColumnAttributesTableOracle>{},
                                          statement);
}

std::shared_ptr<IColumnAttributesTable>
TwoConnectionMetadataDaoFactory::CreatePooledColumnAttributesTable(Rdbms::ConnectionStatementLease& lease)
{
    // Takes nothing from the pool: the statement the lease holds, or a new one when it holds none.
    return CreateColumnAttributesTable(lease.GetStatement());
}

std::shared_ptr<IObjectAttributesVTable>
TwoConnectionMetadataDaoFactory::CreateObjectAttributesVTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjectAttributesVTable>(NoVariants<ObjectAttributesVTable>{}, statement);
}

std::shared_ptr<IObjectAttributesVTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjectAttributesVTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjectAttributesVTable);
}

std::shared_ptr<ILandingTableConnectionInfoJoin> TwoConnectionMetadataDaoFactory::CreateLandingTableConnectionInfoJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ILandingTableConnectionInfoJoin>(NoVariants<LandingTableConnectionInfoJoin>{}, statement);
}

std::shared_ptr<ILandingTableConnectionInfoJoin>
TwoConnectionMetadataDaoFactory::CreatePooledLandingTableConnectionInfoJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateLandingTableConnectionInfoJoin);
}

std::shared_ptr<ITemHeaderTable>
TwoConnectionMetadataDaoFactory::CreateTemHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ITemHeaderTable>(
        Variants<TemHeaderTableSqlServer, TemHeaderTableDb2, TemHeaderTableTeradata, TemHeaderTableOracle>{},
        statement);
}

std::shared_ptr<ITemHeaderTable>
TwoConnectionMetadataDaoFactory::CreatePooledTemHeaderTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateTemHeaderTable);
}

std::shared_ptr<ITemLineTable>
TwoConnectionMetadataDaoFactory::CreateTemLineTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ITemLineTable>(NoVariants<TemLineTable>{}, statement);
}

std::shared_ptr<ITemLineTable>
TwoConnectionMetadataDaoFactory::CreatePooledTemLineTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateTemLineTable);
}

std::shared_ptr<IIsTemplateLockedForEditJoin>
TwoConnectionMetadataDaoFactory::CreateIsTemplateLockedForEditJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IIsTemplateLockedForEditJoin>(NoVariants<IsTemplateLockedForEditJoin>{}, statement);
}

std::shared_ptr<IIsTemplateLockedForEditJoin>
TwoConnectionMetadataDaoFactory::CreatePooledIsTemplateLockedForEditJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateIsTemplateLockedForEditJoin);
}

std::shared_ptr<IJoinColTable>
TwoConnectionMetadataDaoFactory::CreateJoinColTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IJoinColTable>(Variants<Unsupported, Unsupported, JoinColTable, Unsupported>{}, statement);
}

std::shared_ptr<IJoinColTable>
TwoConnectionMetadataDaoFactory::CreatePooledJoinColTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateJoinColTable);
}

std::shared_ptr<IJoinTabTable>
TwoConnectionMetadataDaoFactory::CreateJoinTabTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IJoinTabTable>(Variants<Unsupported, Unsupported, JoinTabTable, Unsupported>{}, statement);
}

std::shared_ptr<IJoinTabTable>
TwoConnectionMetadataDaoFactory::CreatePooledJoinTabTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateJoinTabTable);
}

std::shared_ptr<IProHeaderTable>
TwoConnectionMetadataDaoFactory::CreateProHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IProHeaderTable>(
        Variants<ProHeaderTableSqlServer, ProHeaderTableDb2, ProHeaderTableTeradata, ProHeaderTableOracle>{},
        statement);
}

std::shared_ptr<IProHeaderTable>
TwoConnectionMetadataDaoFactory::CreatePooledProHeaderTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateProHeaderTable);
}

std::shared_ptr<ISourceMappingAttTable>
TwoConnectionMetadataDaoFactory::CreateSourceMappingAttTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingAttTable>(ChosenByFamily<SourceMappingAttTable>{}, statement);
}

std::shared_ptr<ISourceMappingAttTable>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingAttTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingAttTable);
}

std::shared_ptr<ISourceMappingColTable>
TwoConnectionMetadataDaoFactory::CreateSourceMappingColTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingColTable>(ChosenByFamily<SourceMappingColTable>{}, statement);
}

std::shared_ptr<ISourceMappingColTable>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingColTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingColTable);
}

std::shared_ptr<ISourceMappingTabTable>
TwoConnectionMetadataDaoFactory::CreateSourceMappingTabTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingTabTable>(ChosenByFamily<SourceMappingTabTable>{}, statement);
}

std::shared_ptr<ISourceMappingTabTable>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingTabTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingTabTable);
}

std::shared_ptr<ISourceMappingXatTable>
TwoConnectionMetadataDaoFactory::CreateSourceMappingXatTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingXatTable>(ChosenByFamily<SourceMappingXatTable>{}, statement);
}

std::shared_ptr<ISourceMappingXatTable>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingXatTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingXatTable);
}

std::shared_ptr<ISourceMappingWithParentColJoin> TwoConnectionMetadataDaoFactory::CreateSourceMappingWithParentColJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingWithParentColJoin>(NoVariants<SourceMappingWithParentColJoin>{}, statement);
}

std::shared_ptr<ISourceMappingWithParentColJoin>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingWithParentColJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingWithParentColJoin);
}

std::shared_ptr<ISourceMappingParentColTable>
TwoConnectionMetadataDaoFactory::CreateSourceMappingParentColTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingParentColTable>(
        Variants<SourceMappingParentColTableSqlServer, SourceMappingParentColTableDb2,
                 SourceMappingParentColTableTeradata, SourceMappingParentColTableOracle>{},
        statement);
}

std::shared_ptr<ISourceMappingParentColTable>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingParentColTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingParentColTable);
}

std::shared_ptr<ISourceMappingParentTabTable>
TwoConnectionMetadataDaoFactory::CreateSourceMappingParentTabTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingParentTabTable>(NoVariants<SourceMappingParentTabTable>{}, statement);
}

std::shared_ptr<ISourceMappingParentTabTable>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingParentTabTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingParentTabTable);
}

std::shared_ptr<ISourceMappingParentJoin>
TwoConnectionMetadataDaoFactory::CreateSourceMappingParentJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingParentJoin>(NoVariants<SourceMappingParentJoin>{}, statement);
}

std::shared_ptr<ISourceMappingParentJoin>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingParentJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingParentJoin);
}

std::shared_ptr<ISourceMappingListJoin>
TwoConnectionMetadataDaoFactory::CreateSourceMappingListJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingListJoin>(NoVariants<SourceMappingListJoin>{}, statement);
}

std::shared_ptr<ISourceMappingListJoin>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingListJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingListJoin);
}

std::shared_ptr<IGetDerivedKeyAndColumn>
TwoConnectionMetadataDaoFactory::CreateGetDerivedKeyAndColumn(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IGetDerivedKeyAndColumn>(Variants<GetDerivedKeyAndColumnSqlServer, GetDerivedKeyAndColumnDb2,
                                                    GetDerivedKeyAndColumnTeradata, GetDerivedKeyAndColumnOracle>{},
                                           statement);
}

std::shared_ptr<IGetDerivedKeyAndColumn>
TwoConnectionMetadataDaoFactory::CreatePooledGetDerivedKeyAndColumn(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateGetDerivedKeyAndColumn);
}

std::shared_ptr<ICollectAutoAddJoins>
TwoConnectionMetadataDaoFactory::CreateCollectAutoAddJoins(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ICollectAutoAddJoins>(NoVariants<CollectAutoAddJoins>{}, statement);
}

std::shared_ptr<ICollectAutoAddJoins>
TwoConnectionMetadataDaoFactory::CreatePooledCollectAutoAddJoins(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateCollectAutoAddJoins);
}

std::shared_ptr<IMetaTabCols>
TwoConnectionMetadataDaoFactory::CreateMetaTabCols(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IMetaTabCols>(
        Variants<MetaTabColsSqlServer, MetaTabColsDb2, MetaTabColsTeradata, MetaTabColsOracle>{}, statement);
}

std::shared_ptr<IMetaTabCols>
TwoConnectionMetadataDaoFactory::CreatePooledMetaTabCols(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateMetaTabCols);
}

std::shared_ptr<ISourceMappingColVTable>
TwoConnectionMetadataDaoFactory::CreateSourceMappingColVTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingColVTable>(NoVariants<SourceMappingColVTable>{}, statement);
}

std::shared_ptr<ISourceMappingColVTable>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingColVTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingColVTable);
}

std::shared_ptr<ISourceMappingTabVTable>
TwoConnectionMetadataDaoFactory::CreateSourceMappingTabVTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingTabVTable>(NoVariants<SourceMappingTabVTable>{}, statement);
}

std::shared_ptr<ISourceMappingTabVTable>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingTabVTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingTabVTable);
}

std::shared_ptr<ISourceMappingAttVTable>
TwoConnectionMetadataDaoFactory::CreateSourceMappingAttVTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingAttVTable>(NoVariants<SourceMappingAttVTable>{}, statement);
}

std::shared_ptr<ISourceMappingAttVTable>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingAttVTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingAttVTable);
}

std::shared_ptr<ISourceMappingXatVTable>
TwoConnectionMetadataDaoFactory::CreateSourceMappingXatVTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingXatVTable>(NoVariants<SourceMappingXatVTable>{}, statement);
}

std::shared_ptr<ISourceMappingXatVTable>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingXatVTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingXatVTable);
}

std::shared_ptr<IProLineTable>
TwoConnectionMetadataDaoFactory::CreateProLineTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IProLineTable>(
        Variants<ProLineTable, ProLineTable, ProLineTableTeradata, ProLineTable, ProLineTable>{}, statement);
}

std::shared_ptr<IProLineTable>
TwoConnectionMetadataDaoFactory::CreatePooledProLineTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateProLineTable);
}

std::shared_ptr<IScrHeaderTable>
TwoConnectionMetadataDaoFactory::CreateScrHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IScrHeaderTable>(
        Variants<ScrHeaderTableSqlServer, ScrHeaderTableDb2, ScrHeaderTableTeradata, ScrHeaderTableOracle>{},
        statement);
}

std::shared_ptr<IScrHeaderTable>
TwoConnectionMetadataDaoFactory::CreatePooledScrHeaderTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateScrHeaderTable);
}

std::shared_ptr<IScrLineTable>
TwoConnectionMetadataDaoFactory::CreateScrLineTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IScrLineTable>(NoVariants<ScrLineTable>{}, statement);
}

std::shared_ptr<IScrLineTable>
TwoConnectionMetadataDaoFactory::CreatePooledScrLineTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateScrLineTable);
}

std::shared_ptr<ITasksForObjectAndSourceMappingsJoin>
TwoConnectionMetadataDaoFactory::CreateTasksForObjectAndSourceMappingsJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ITasksForObjectAndSourceMappingsJoin>(NoVariants<TasksForObjectAndSourceMappingsJoin>{}, statement);
}

std::shared_ptr<ITasksForObjectAndSourceMappingsJoin>
TwoConnectionMetadataDaoFactory::CreatePooledTasksForObjectAndSourceMappingsJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateTasksForObjectAndSourceMappingsJoin);
}

std::shared_ptr<ISourceMappingEntityJoin>
TwoConnectionMetadataDaoFactory::CreateSourceMappingEntityJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingEntityJoin>(NoVariants<SourceMappingEntityJoin>{}, statement);
}

std::shared_ptr<ISourceMappingEntityJoin>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingEntityJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingEntityJoin);
}

std::shared_ptr<ISourceMappingProceduresJoin>
TwoConnectionMetadataDaoFactory::CreateSourceMappingProceduresJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingProceduresJoin>(NoVariants<SourceMappingProceduresJoin>{}, statement);
}

std::shared_ptr<ISourceMappingProceduresJoin>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingProceduresJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingProceduresJoin);
}

std::shared_ptr<IWrkJobThreadTable>
TwoConnectionMetadataDaoFactory::CreateWrkJobThreadTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IWrkJobThreadTable>(Variants<WrkJobThreadTableSqlServer, WrkJobThreadTableDb2,
                                               WrkJobThreadTableTeradata, WrkJobThreadTableOracle>{},
                                      statement);
}

std::shared_ptr<IWrkJobThreadTable>
TwoConnectionMetadataDaoFactory::CreatePooledWrkJobThreadTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateWrkJobThreadTable);
}

std::shared_ptr<IWrkJobRunTable>
TwoConnectionMetadataDaoFactory::CreateWrkJobRunTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IWrkJobRunTable>(NoVariants<WrkJobRunTable>{}, statement);
}

std::shared_ptr<IWrkJobRunTable>
TwoConnectionMetadataDaoFactory::CreatePooledWrkJobRunTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateWrkJobRunTable);
}

std::shared_ptr<IInsertImportedSourceMappingsJoin>
TwoConnectionMetadataDaoFactory::CreateInsertImportedSourceMappingsJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IInsertImportedSourceMappingsJoin>(NoVariants<InsertImportedSourceMappingsJoin>{}, statement);
}

std::shared_ptr<IInsertImportedSourceMappingsJoin>
TwoConnectionMetadataDaoFactory::CreatePooledInsertImportedSourceMappingsJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateInsertImportedSourceMappingsJoin);
}

std::shared_ptr<IDbcTargetTable>
TwoConnectionMetadataDaoFactory::CreateDbcTargetTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IDbcTargetTable>(
        Variants<DbcTargetTableSqlServer, DbcTargetTableDb2, DbcTargetTableTeradata, DbcTargetTableOracle>{},
        statement);
}

std::shared_ptr<IDbcTargetTable>
TwoConnectionMetadataDaoFactory::CreatePooledDbcTargetTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateDbcTargetTable);
}

std::shared_ptr<IListLoadTablesLoadingFromDwJoin>
TwoConnectionMetadataDaoFactory::CreateListLoadTablesLoadingFromDwJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IListLoadTablesLoadingFromDwJoin>(NoVariants<ListLoadTablesLoadingFromDwJoin>{}, statement);
}

std::shared_ptr<IListLoadTablesLoadingFromDwJoin>
TwoConnectionMetadataDaoFactory::CreatePooledListLoadTablesLoadingFromDwJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateListLoadTablesLoadingFromDwJoin);
}

std::shared_ptr<IArtificialKeyJoin>
TwoConnectionMetadataDaoFactory::CreateArtificialKeyJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IArtificialKeyJoin>(NoVariants<ArtificialKeyJoin>{}, statement);
}

std::shared_ptr<IArtificialKeyJoin>
TwoConnectionMetadataDaoFactory::CreatePooledArtificialKeyJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateArtificialKeyJoin);
}

std::shared_ptr<IListOlapCubeMeasuresWithNameJoin>
TwoConnectionMetadataDaoFactory::CreateListOlapCubeMeasuresWithNameJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IListOlapCubeMeasuresWithNameJoin>(NoVariants<ListOlapCubeMeasuresWithNameJoin>{}, statement);
}

std::shared_ptr<IListOlapCubeMeasuresWithNameJoin>
TwoConnectionMetadataDaoFactory::CreatePooledListOlapCubeMeasuresWithNameJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateListOlapCubeMeasuresWithNameJoin);
}

std::shared_ptr<IListOlapDimAttribSourcesWithNameJoin>
TwoConnectionMetadataDaoFactory::CreateListOlapDimAttribSourcesWithNameJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IListOlapDimAttribSourcesWithNameJoin>(NoVariants<ListOlapDimAttribSourcesWithNameJoin>{}, statement);
}

std::shared_ptr<IListOlapDimAttribSourcesWithNameJoin>
TwoConnectionMetadataDaoFactory::CreatePooledListOlapDimAttribSourcesWithNameJoin(
    Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateListOlapDimAttribSourcesWithNameJoin);
}

std::shared_ptr<IGetSourceColumnJoin>
TwoConnectionMetadataDaoFactory::CreateGetSourceColumnJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IGetSourceColumnJoin>(NoVariants<GetSourceColumnJoin>{}, statement);
}

std::shared_ptr<IGetSourceColumnJoin>
TwoConnectionMetadataDaoFactory::CreatePooledGetSourceColumnJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateGetSourceColumnJoin);
}

std::shared_ptr<IGetSourceTableJoin>
TwoConnectionMetadataDaoFactory::CreateGetSourceTableJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IGetSourceTableJoin>(NoVariants<GetSourceTableJoin>{}, statement);
}

std::shared_ptr<IGetSourceTableJoin>
TwoConnectionMetadataDaoFactory::CreatePooledGetSourceTableJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateGetSourceTableJoin);
}

std::shared_ptr<IStageTabKeys>
TwoConnectionMetadataDaoFactory::CreateStageTabKeys(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IStageTabKeys>(NoVariants<StageTabKeys>{}, statement);
}

std::shared_ptr<IStageTabKeys>
TwoConnectionMetadataDaoFactory::CreatePooledStageTabKeys(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateStageTabKeys);
}

std::shared_ptr<IGetColumnsJoin>
TwoConnectionMetadataDaoFactory::CreateGetColumnsJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IGetColumnsJoin>(NoVariants<GetColumnsJoin>{}, statement);
}

std::shared_ptr<IGetColumnsJoin>
TwoConnectionMetadataDaoFactory::CreatePooledGetColumnsJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateGetColumnsJoin);
}

std::shared_ptr<IStageColSourceTables>
TwoConnectionMetadataDaoFactory::CreateStageColSourceTables(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IStageColSourceTables>(NoVariants<StageColSourceTables>{}, statement);
}

std::shared_ptr<IStageColSourceTables>
TwoConnectionMetadataDaoFactory::CreatePooledStageColSourceTables(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateStageColSourceTables);
}

std::shared_ptr<IStageColNames>
TwoConnectionMetadataDaoFactory::CreateStageColNames(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IStageColNames>(NoVariants<StageColNames>{}, statement);
}

std::shared_ptr<IStageColNames>
TwoConnectionMetadataDaoFactory::CreatePooledStageColNames(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateStageColNames);
}

std::shared_ptr<ISourceMappingSourceCol>
TwoConnectionMetadataDaoFactory::CreateSourceMappingSourceCol(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISourceMappingSourceCol>(NoVariants<SourceMappingSourceCol>{}, statement);
}

std::shared_ptr<ISourceMappingSourceCol>
TwoConnectionMetadataDaoFactory::CreatePooledSourceMappingSourceCol(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSourceMappingSourceCol);
}

std::shared_ptr<IObjGroupTable>
TwoConnectionMetadataDaoFactory::CreateObjGroupTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjGroupTable>(
        Variants<ObjGroupTableSqlServer, ObjGroupTableDb2, ObjGroupTableTeradata, ObjGroupTableOracle>{}, statement);
}

std::shared_ptr<IObjGroupTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjGroupTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjGroupTable);
}

std::shared_ptr<IOlapDimAttTable>
TwoConnectionMetadataDaoFactory::CreateOlapDimAttTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IOlapDimAttTable>(NoVariants<OlapDimAttTable>{}, statement);
}

std::shared_ptr<IOlapDimAttTable>
TwoConnectionMetadataDaoFactory::CreatePooledOlapDimAttTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateOlapDimAttTable);
}

std::shared_ptr<IOlapMgpMeaTable>
TwoConnectionMetadataDaoFactory::CreateOlapMgpMeaTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IOlapMgpMeaTable>(
        Variants<OlapMgpMeaTableSqlServer, OlapMgpMeaTableDb2, OlapMgpMeaTableTeradata, OlapMgpMeaTableOracle>{},
        statement);
}

std::shared_ptr<IOlapMgpMeaTable>
TwoConnectionMetadataDaoFactory::CreatePooledOlapMgpMeaTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateOlapMgpMeaTable);
}

std::shared_ptr<IOlapDbTable>
TwoConnectionMetadataDaoFactory::CreateOlapDbTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IOlapDbTable>(
        Variants<OlapDbTableSqlServer, OlapDbTableDb2, OlapDbTableTeradata, OlapDbTableOracle>{}, statement);
}

std::shared_ptr<IOlapDbTable>
TwoConnectionMetadataDaoFactory::CreatePooledOlapDbTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateOlapDbTable);
}

std::shared_ptr<ICubeDbTable>
TwoConnectionMetadataDaoFactory::CreateCubeDbTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ICubeDbTable>(
        Variants<CubeDbTableSqlServer, CubeDbTableDb2, CubeDbTableTeradata, CubeDbTableOracle>{}, statement);
}

std::shared_ptr<ICubeDbTable>
TwoConnectionMetadataDaoFactory::CreatePooledCubeDbTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateCubeDbTable);
}

std::shared_ptr<ICubeHieTable>
TwoConnectionMetadataDaoFactory::CreateCubeHieTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ICubeHieTable>(NoVariants<CubeHieTable>{}, statement);
}

std::shared_ptr<ICubeHieTable>
TwoConnectionMetadataDaoFactory::CreatePooledCubeHieTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateCubeHieTable);
}

std::shared_ptr<ICubeDimTable>
TwoConnectionMetadataDaoFactory::CreateCubeDimTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ICubeDimTable>(NoVariants<CubeDimTable>{}, statement);
}

std::shared_ptr<ICubeDimTable>
TwoConnectionMetadataDaoFactory::CreatePooledCubeDimTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateCubeDimTable);
}

std::shared_ptr<ICubeTabTable>
TwoConnectionMetadataDaoFactory::CreateCubeTabTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ICubeTabTable>(NoVariants<CubeTabTable>{}, statement);
}

std::shared_ptr<ICubeTabTable>
TwoConnectionMetadataDaoFactory::CreatePooledCubeTabTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateCubeTabTable);
}

std::shared_ptr<IOlapDimHieTable>
TwoConnectionMetadataDaoFactory::CreateOlapDimHieTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IOlapDimHieTable>(NoVariants<OlapDimHieTable>{}, statement);
}

std::shared_ptr<IOlapDimHieTable>
TwoConnectionMetadataDaoFactory::CreatePooledOlapDimHieTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateOlapDimHieTable);
}

std::shared_ptr<IOlapMgpTable>
TwoConnectionMetadataDaoFactory::CreateOlapMgpTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IOlapMgpTable>(NoVariants<OlapMgpTable>{}, statement);
}

std::shared_ptr<IOlapMgpTable>
TwoConnectionMetadataDaoFactory::CreatePooledOlapMgpTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateOlapMgpTable);
}

std::shared_ptr<IOlapCubeActTable>
TwoConnectionMetadataDaoFactory::CreateOlapCubeActTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IOlapCubeActTable>(NoVariants<OlapCubeActTable>{}, statement);
}

std::shared_ptr<IOlapCubeActTable>
TwoConnectionMetadataDaoFactory::CreatePooledOlapCubeActTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateOlapCubeActTable);
}

std::shared_ptr<IOlapCubeDimTable>
TwoConnectionMetadataDaoFactory::CreateOlapCubeDimTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IOlapCubeDimTable>(NoVariants<OlapCubeDimTable>{}, statement);
}

std::shared_ptr<IOlapCubeDimTable>
TwoConnectionMetadataDaoFactory::CreatePooledOlapCubeDimTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateOlapCubeDimTable);
}

std::shared_ptr<IGetTableSources>
TwoConnectionMetadataDaoFactory::CreateGetTableSources(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IGetTableSources>(NoVariants<GetTableSources>{}, statement);
}

std::shared_ptr<IGetTableSources>
TwoConnectionMetadataDaoFactory::CreatePooledGetTableSources(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateGetTableSources);
}

std::shared_ptr<IGetExternalTableSources>
TwoConnectionMetadataDaoFactory::CreateGetExternalTableSources(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IGetExternalTableSources>(NoVariants<GetExternalTableSources>{}, statement);
}

std::shared_ptr<IGetExternalTableSources>
TwoConnectionMetadataDaoFactory::CreatePooledGetExternalTableSources(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateGetExternalTableSources);
}

std::shared_ptr<IZulCliAuditLogTable>
TwoConnectionMetadataDaoFactory::CreateZulCliAuditLogTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IZulCliAuditLogTable>(Variants<ZulCliAuditLogTableSqlServer, ZulCliAuditLogTableDb2,
                                                 ZulCliAuditLogTableTeradata, ZulCliAuditLogTableOracle>{},
                                        statement);
}

std::shared_ptr<IZulCliAuditLogTable>
TwoConnectionMetadataDaoFactory::CreatePooledZulCliAuditLogTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateZulCliAuditLogTable);
}

std::shared_ptr<IObjProjectTable>
TwoConnectionMetadataDaoFactory::CreateObjProjectTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjProjectTable>(
        Variants<ObjProjectTableSqlServer, ObjProjectTableDb2, ObjProjectTableTeradata, ObjProjectTableOracle>{},
        statement);
}

std::shared_ptr<IObjProjectTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjProjectTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjProjectTable);
}

std::shared_ptr<IProGroMapTable>
TwoConnectionMetadataDaoFactory::CreateProGroMapTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IProGroMapTable>(NoVariants<ProGroMapTable>{}, statement);
}

std::shared_ptr<IProGroMapTable>
TwoConnectionMetadataDaoFactory::CreatePooledProGroMapTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateProGroMapTable);
}

std::shared_ptr<IListObjectsAndProjectsJoin>
TwoConnectionMetadataDaoFactory::CreateListObjectsAndProjectsJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IListObjectsAndProjectsJoin>(NoVariants<ListObjectsAndProjectsJoin>{}, statement);
}

std::shared_ptr<IListObjectsAndProjectsJoin>
TwoConnectionMetadataDaoFactory::CreatePooledListObjectsAndProjectsJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateListObjectsAndProjectsJoin);
}

std::shared_ptr<IDssParameterTable>
TwoConnectionMetadataDaoFactory::CreateDssParameterTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IDssParameterTable>(NoVariants<DssParameterTable>{}, statement);
}

std::shared_ptr<IDssParameterTable>
TwoConnectionMetadataDaoFactory::CreatePooledDssParameterTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateDssParameterTable);
}

std::shared_ptr<IShortNameJoin>
TwoConnectionMetadataDaoFactory::CreateShortNameJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IShortNameJoin>(NoVariants<ShortNameJoin>{}, statement);
}

std::shared_ptr<IShortNameJoin>
TwoConnectionMetadataDaoFactory::CreatePooledShortNameJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateShortNameJoin);
}

std::shared_ptr<IListJobsContainingObjectNameJoin>
TwoConnectionMetadataDaoFactory::CreateListJobsContainingObjectNameJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IListJobsContainingObjectNameJoin>(NoVariants<ListJobsContainingObjectNameJoin>{}, statement);
}

std::shared_ptr<IListJobsContainingObjectNameJoin>
TwoConnectionMetadataDaoFactory::CreatePooledListJobsContainingObjectNameJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateListJobsContainingObjectNameJoin);
}

std::shared_ptr<IUserAdmTable>
TwoConnectionMetadataDaoFactory::CreateUserAdmTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IUserAdmTable>(
        Variants<UserAdmTableSqlServer, UserAdmTableDb2, UserAdmTableTeradata, UserAdmTableOracle>{}, statement);
}

std::shared_ptr<IUserAdmTable>
TwoConnectionMetadataDaoFactory::CreatePooledUserAdmTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateUserAdmTable);
}

std::shared_ptr<IUserLoginTable>
TwoConnectionMetadataDaoFactory::CreateUserLoginTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IUserLoginTable>(
        Variants<UserLoginTableSqlServer, Unsupported, UserLoginTableTeradata, UserLoginTableOracle>{}, statement);
}

std::shared_ptr<IUserLoginTable>
TwoConnectionMetadataDaoFactory::CreatePooledUserLoginTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateUserLoginTable);
}

std::shared_ptr<IAppTable>
TwoConnectionMetadataDaoFactory::CreateAppTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IAppTable>(Variants<AppTableSqlServer, AppTableDb2, AppTableTeradata, AppTableOracle>{}, statement);
}

std::shared_ptr<IAppTable> TwoConnectionMetadataDaoFactory::CreatePooledAppTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateAppTable);
}

std::shared_ptr<ITaskAndJobControlJoin>
TwoConnectionMetadataDaoFactory::CreateTaskAndJobControlJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ITaskAndJobControlJoin>(NoVariants<TaskAndJobControlJoin>{}, statement);
}

std::shared_ptr<ITaskAndJobControlJoin>
TwoConnectionMetadataDaoFactory::CreatePooledTaskAndJobControlJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateTaskAndJobControlJoin);
}

std::shared_ptr<IObjIndexColTable>
TwoConnectionMetadataDaoFactory::CreateObjIndexColTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IObjIndexColTable>(
        Variants<ObjIndexColTableSqlServer, ObjIndexColTableDb2, ObjIndexColTableTeradata, ObjIndexColTableOracle>{},
        statement);
}

std::shared_ptr<IObjIndexColTable>
TwoConnectionMetadataDaoFactory::CreatePooledObjIndexColTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateObjIndexColTable);
}

std::shared_ptr<IHieHeaderTable>
TwoConnectionMetadataDaoFactory::CreateHieHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IHieHeaderTable>(NoVariants<HieHeaderTable>{}, statement);
}

std::shared_ptr<IHieHeaderTable>
TwoConnectionMetadataDaoFactory::CreatePooledHieHeaderTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateHieHeaderTable);
}

std::shared_ptr<IHieLinkTable>
TwoConnectionMetadataDaoFactory::CreateHieLinkTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IHieLinkTable>(NoVariants<HieLinkTable>{}, statement);
}

std::shared_ptr<IHieLinkTable>
TwoConnectionMetadataDaoFactory::CreatePooledHieLinkTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateHieLinkTable);
}

std::shared_ptr<ITableJoinsTable>
TwoConnectionMetadataDaoFactory::CreateTableJoinsTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ITableJoinsTable>(NoVariants<TableJoinsTable>{}, statement);
}

std::shared_ptr<ITableJoinsTable>
TwoConnectionMetadataDaoFactory::CreatePooledTableJoinsTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateTableJoinsTable);
}

std::shared_ptr<IListLoadTablesWithAConnectionJoin>
TwoConnectionMetadataDaoFactory::CreateListLoadTablesWithAConnectionJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IListLoadTablesWithAConnectionJoin>(NoVariants<ListLoadTablesWithAConnectionJoin>{}, statement);
}

std::shared_ptr<IListLoadTablesWithAConnectionJoin>
TwoConnectionMetadataDaoFactory::CreatePooledListLoadTablesWithAConnectionJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateListLoadTablesWithAConnectionJoin);
}

std::shared_ptr<IVersionSequenceTable>
TwoConnectionMetadataDaoFactory::CreateVersionSequenceTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IVersionSequenceTable>(Variants<VersionSequenceTableSqlServer, VersionSequenceTableDb2,
                                                  VersionSequenceTableTeradata, VersionSequenceTableOracle>{},
                                         statement);
}

std::shared_ptr<IVersionSequenceTable>
TwoConnectionMetadataDaoFactory::CreatePooledVersionSequenceTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateVersionSequenceTable);
}

std::shared_ptr<ISysColumnsTable>
TwoConnectionMetadataDaoFactory::CreateSysColumnsTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ISysColumnsTable>(
        Variants<SysColumnsTableSqlServer, SysColumnsTableDb2, SysColumnsTableTeradata, SysColumnsTableOracle>{},
        statement);
}

std::shared_ptr<ISysColumnsTable>
TwoConnectionMetadataDaoFactory::CreatePooledSysColumnsTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateSysColumnsTable);
}

std::shared_ptr<IEngineEditionTable>
TwoConnectionMetadataDaoFactory::CreateEngineEditionTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IEngineEditionTable>(Variants<EngineEditionTableSqlServer, Unsupported, Unsupported, Unsupported>{},
                                       statement);
}

std::shared_ptr<IEngineEditionTable>
TwoConnectionMetadataDaoFactory::CreatePooledEngineEditionTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateEngineEditionTable);
}

std::shared_ptr<ITableSpaceTable>
TwoConnectionMetadataDaoFactory::CreateTableSpaceTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<ITableSpaceTable>(NoVariants<TableSpaceTable>{}, statement);
}

std::shared_ptr<ITableSpaceTable>
TwoConnectionMetadataDaoFactory::CreatePooledTableSpaceTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateTableSpaceTable);
}

std::shared_ptr<IGetExternalTargetsJoin>
TwoConnectionMetadataDaoFactory::CreateGetExternalTargetsJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IGetExternalTargetsJoin>(NoVariants<GetExternalTargetsJoin>{}, statement);
}

std::shared_ptr<IGetExternalTargetsJoin>
TwoConnectionMetadataDaoFactory::CreatePooledGetExternalTargetsJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateGetExternalTargetsJoin);
}

std::shared_ptr<IViewReplTable>
TwoConnectionMetadataDaoFactory::CreateViewReplTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IViewReplTable>(NoVariants<ViewReplTable>{}, statement);
}

std::shared_ptr<IViewReplTable>
TwoConnectionMetadataDaoFactory::CreatePooledViewReplTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateViewReplTable);
}

std::shared_ptr<IViewTabTable>
TwoConnectionMetadataDaoFactory::CreateViewTabTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IViewTabTable>(NoVariants<ViewTabTable>{}, statement);
}

std::shared_ptr<IViewTabTable>
TwoConnectionMetadataDaoFactory::CreatePooledViewTabTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateViewTabTable);
}

std::shared_ptr<IMetaDocTable>
TwoConnectionMetadataDaoFactory::CreateMetaDocTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IMetaDocTable>(NoVariants<MetaDocTable>{}, statement);
}

std::shared_ptr<IMetaDocTable>
TwoConnectionMetadataDaoFactory::CreatePooledMetaDocTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateMetaDocTable);
}

std::shared_ptr<IGetConnectionDbTypeFromTargetKeyJoin>
TwoConnectionMetadataDaoFactory::CreateGetConnectionDbTypeFromTargetKeyJoin(
    const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IGetConnectionDbTypeFromTargetKeyJoin>(NoVariants<GetConnectionDbTypeFromTargetKeyJoin>{}, statement);
}

std::shared_ptr<IGetConnectionDbTypeFromTargetKeyJoin>
TwoConnectionMetadataDaoFactory::CreatePooledGetConnectionDbTypeFromTargetKeyJoin(
    Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateGetConnectionDbTypeFromTargetKeyJoin);
}

std::shared_ptr<IScriptLanguageTable>
TwoConnectionMetadataDaoFactory::CreateScriptLanguageTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IScriptLanguageTable>(Variants<ScriptLanguageTableSqlServer, ScriptLanguageTableDb2,
                                                 ScriptLanguageTableTeradata, ScriptLanguageTableOracle>{},
                                        statement);
}

std::shared_ptr<IScriptLanguageTable>
TwoConnectionMetadataDaoFactory::CreatePooledScriptLanguageTable(Rdbms::ConnectionStatementLease& lease)
{
    // Takes nothing from the pool: the statement the lease holds, or a new one when it holds none.
    return CreateScriptLanguageTable(lease.GetStatement());
}

std::shared_ptr<IScriptLanguageUsageJoin>
TwoConnectionMetadataDaoFactory::CreateScriptLanguageUsageJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IScriptLanguageUsageJoin>(NoVariants<ScriptLanguageUsageJoin>{}, statement);
}

std::shared_ptr<IScriptLanguageUsageJoin>
TwoConnectionMetadataDaoFactory::CreatePooledScriptLanguageUsageJoin(Rdbms::ConnectionStatementLease& lease)
{
    // Takes nothing from the pool: the statement the lease holds, or a new one when it holds none.
    return CreateScriptLanguageUsageJoin(lease.GetStatement());
}

std::shared_ptr<IWrkTaskScrLineTable>
TwoConnectionMetadataDaoFactory::CreateWrkTaskScrLineTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IWrkTaskScrLineTable>(NoVariants<WrkTaskScrLineTable>{}, statement);
}

std::shared_ptr<IWrkTaskScrLineTable>
TwoConnectionMetadataDaoFactory::CreatePooledWrkTaskScrLineTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateWrkTaskScrLineTable);
}

std::shared_ptr<IScriptWithScriptLanguageJoin>
TwoConnectionMetadataDaoFactory::CreateScriptWithScriptLanguageJoin(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IScriptWithScriptLanguageJoin>(NoVariants<ScriptWithScriptLanguageJoin>{}, statement);
}

std::shared_ptr<IScriptWithScriptLanguageJoin>
TwoConnectionMetadataDaoFactory::CreatePooledScriptWithScriptLanguageJoin(Rdbms::ConnectionStatementLease& lease)
{
    return CreatePooled(lease, &MetadataDaoFactory::CreateScriptWithScriptLanguageJoin);
}

// Only Oracle writes its insert its own way; the other three are the class's statements.
std::shared_ptr<IUIConfigurationsTable>
TwoConnectionMetadataDaoFactory::CreateUIConfigurationsTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return Create<IUIConfigurationsTable>(Variants<UIConfigurationsTableSqlServer, UIConfigurationsTableDb2,
                                                   UIConfigurationsTableTeradata, UIConfigurationsTableOracle>{},
                                          statement);
}

std::shared_ptr<IUIConfigurationsTable>
TwoConnectionMetadataDaoFactory::CreatePooledUIConfigurationsTable(Rdbms::ConnectionStatementLease& lease)
{
    // Takes nothing from the pool: the statement the lease holds, or a new one when it holds none.
    return CreateUIConfigurationsTable(lease.GetStatement());
}

Rdbms::IMetadataRepository* TwoConnectionMetadataDaoFactory::GetMetadataRepository()
{
    return &repository;
}

std::shared_ptr<Rdbms::IConnection> TwoConnectionMetadataDaoFactory::GetActiveConnection()
{
    return firstConnection;
}

void TwoConnectionMetadataDaoFactory::LeasePooledStatement(Rdbms::ConnectionStatementLease& lease)
{
    const std::shared_ptr<Rdbms::IConnection> connection = GetActiveConnection();
    if (!connection)
        throw std::runtime_error("Unable to retrieve an active connection");
    const std::shared_ptr<Rdbms::IEnvironment> activeEnvironment = connection->GetEnvironment();
    if (!activeEnvironment)
        throw std::runtime_error("Unable to retrieve an active environment");
    const Rdbms::IMetadataRepository& settings = *GetMetadataRepository();
    // The factory owns its pool, so that the pool's connections close before the environment wrapper goes.
    if (!pool)
        pool = Rdbms::MakeConnectionStatementPool(activeEnvironment, PoolCapacity);
    std::erase_if(pooledObjects, [](const auto& pooled) { return pooled.first.expired(); });
    // Pairs whose statement a live object still runs on are held here until a free one is found, and go
    // back to the pool when this returns; they count towards the pool's capacity meanwhile.
    std::vector<Rdbms::ConnectionStatementLease> stillInUse;
    Rdbms::ConnectionStatementLease acquired =
        pool->Acquire(settings.GetDsn(), settings.GetUserName(), settings.GetPassword(), settings.GetDsnArchitecture());
    while (IsStatementOfLivePooledObject(acquired.GetStatement()))
    {
        stillInUse.push_back(std::move(acquired));
        acquired = pool->Acquire(settings.GetDsn(), settings.GetUserName(), settings.GetPassword(),
                                 settings.GetDsnArchitecture());
    }
    if (!acquired.GetStatement())
        throw std::runtime_error("The connection statement pool handed out a connection without a statement");
    lease = std::move(acquired);
}

bool TwoConnectionMetadataDaoFactory::IsStatementOfLivePooledObject(const Statement& statement)
{
    return std::any_of(pooledObjects.begin(), pooledObjects.end(),
                       [&](const auto& pooled) { return pooled.second == statement.get() && !pooled.first.expired(); });
}

std::shared_ptr<Rdbms::IStatement> TwoConnectionMetadataDaoFactory::CreateStatementOnActiveConnection()
{
    const std::shared_ptr<Rdbms::IConnection> connection = GetActiveConnection();
    if (!connection)
        throw std::runtime_error("Unable to retrieve an active connection");
    return connection->CreateStatement();
}

std::shared_ptr<Rdbms::IStatement> TwoConnectionMetadataDaoFactory::StatementOrNew(const Statement& statement)
{
    return statement ? statement : CreateStatementOnActiveConnection();
}

const std::shared_ptr<Rdbms::IStatement>&
TwoConnectionMetadataDaoFactory::StatementOfLease(const Rdbms::ConnectionStatementLease& lease, const char* operation)
{
    if (!lease.GetStatement())
        throw std::runtime_error(std::string(operation) + " needs a lease that holds a statement");
    return lease.GetStatement();
}
} // namespace Quorvelant
