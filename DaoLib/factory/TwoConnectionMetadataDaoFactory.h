#pragma once

#include "DaoLib/factory/MetadataDaoFactory.h"
#include "DaoLib/factory/RepositoryVariants.h"
#include "rdbms/ConnectionStatementPool.h"
#include "rdbms/IEnvironment.h"
#include "rdbms/MetadataRepository.h"

#include <sql.h>

#include <memory>
#include <utility>
#include <vector>

namespace Quorvelant
{
// The factory over the engine's ODBC environment and its two repository connections, none of which it owns
// or closes, and over the repository settings the engine recorded when it connected.
class TwoConnectionMetadataDaoFactory : public Dao::MetadataDaoFactory
{
public:
    static constexpr size_t PoolCapacity = 10;

    // Throws std::invalid_argument when the recorded schema prefix is not an identifier followed by ".".
    TwoConnectionMetadataDaoFactory(SQLHENV environmentHandle, SQLHDBC firstConnectionHandle,
                                    SQLHDBC secondConnectionHandle);
    TwoConnectionMetadataDaoFactory(const TwoConnectionMetadataDaoFactory&) = delete;
    TwoConnectionMetadataDaoFactory& operator=(const TwoConnectionMetadataDaoFactory&) = delete;

    std::shared_ptr<Dao::IBasicColumnInfo>
    CreateBasicColumnInfo(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IBasicColumnInfo> CreatePooledBasicColumnInfo(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IScriptProcRunnerTable>
    CreateScriptProcRunnerTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IScriptProcRunnerTable>
    CreatePooledScriptProcRunnerTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IApplicationObjectTable>
    CreateApplicationObjectTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IApplicationObjectTable>
    CreatePooledApplicationObjectTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IDisabledLoadTypeMappingsTable>
    CreateDisabledLoadTypeMappingsTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IDisabledLoadTypeMappingsTable>
    CreatePooledDisabledLoadTypeMappingsTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IColumnRelationshipTable>
    CreateColumnRelationshipTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IColumnRelationshipTable>
    CreatePooledColumnRelationshipTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IDbcConnectTable>
    CreateDbcConnectTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IDbcConnectTable> CreatePooledDbcConnectTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IDbcDefaultTemplateTable>
    CreateDbcDefaultTemplateTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IDbcDefaultTemplateTable>
    CreatePooledDbcDefaultTemplateTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IDatabaseTypeAttributesTable>
    CreateDatabaseTypeAttributesTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IDatabaseTypeAttributesTable>
    CreatePooledDatabaseTypeAttributesTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IMetaWizardNameTable>
    CreateMetaWizardNameTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IMetaWizardNameTable>
    CreatePooledMetaWizardNameTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IMetaWizardSetTable>
    CreateMetaWizardSetTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IMetaWizardSetTable>
    CreatePooledMetaWizardSetTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IMetaWizardTypeTable>
    CreateMetaWizardTypeTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IMetaWizardTypeTable>
    CreatePooledMetaWizardTypeTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IExtPropDefTable>
    CreateExtPropDefTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IExtPropDefTable> CreatePooledExtPropDefTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IExtPropDefScopeJoin>
    CreateExtPropDefScopeJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IExtPropDefScopeJoin>
    CreatePooledExtPropDefScopeJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IExtPropDefScopeTable>
    CreateExtPropDefScopeTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IExtPropDefScopeTable>
    CreatePooledExtPropDefScopeTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IExtPropScopeTable>
    CreateExtPropScopeTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IExtPropScopeTable>
    CreatePooledExtPropScopeTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IExtPropValueJoin>
    CreateExtPropValueJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IExtPropValueJoin>
    CreatePooledExtPropValueJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IListScriptsContainingObjectJoin>
    CreateListScriptsContainingObjectJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IListScriptsContainingObjectJoin>
    CreatePooledListScriptsContainingObjectJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IGetScriptLineContainingObjectJoin>
    CreateGetScriptLineContainingObjectJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IGetScriptLineContainingObjectJoin>
    CreatePooledGetScriptLineContainingObjectJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IFindDeprecatedObjectUsageJoin>
    CreateFindDeprecatedObjectUsageJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IFindDeprecatedObjectUsageJoin>
    CreatePooledFindDeprecatedObjectUsageJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IExtPropValueTable>
    CreateExtPropValueTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IExtPropValueTable>
    CreatePooledExtPropValueTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IIndexColTable>
    CreateIndexColTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IIndexColTable> CreatePooledIndexColTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IIndexColVTable>
    CreateIndexColVTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IIndexColVTable> CreatePooledIndexColVTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IIndexHeaderTable>
    CreateIndexHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IIndexHeaderTable>
    CreatePooledIndexHeaderTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IMetaAdminTable>
    CreateMetaAdminTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IMetaAdminTable> CreatePooledMetaAdminTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IMetaNamesTable>
    CreateMetaNamesTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IMetaNamesTable> CreatePooledMetaNamesTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IMetaTablesTable>
    CreateMetaTablesTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IMetaTablesTable> CreatePooledMetaTablesTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IMetaTable> CreateMetaTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IMetaTable> CreatePooledMetaTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IMetaDbFunctionsTable>
    CreateMetaDbFunctionsTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IMetaDbFunctionsTable>
    CreatePooledMetaDbFunctionsTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IIndexHeaderVTable>
    CreateIndexHeaderVTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IIndexHeaderVTable>
    CreatePooledIndexHeaderVTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IAllExtendedPropertyScopesJoin>
    CreateAllExtendedPropertyScopesJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IAllExtendedPropertyScopesJoin>
    CreatePooledAllExtendedPropertyScopesJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IListDefinedExtendedPropertiesJoin>
    CreateListDefinedExtendedPropertiesJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IListDefinedExtendedPropertiesJoin>
    CreatePooledListDefinedExtendedPropertiesJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IAllStageColumnRelationshipsJoin>
    CreateAllStageColumnRelationshipsJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IAllStageColumnRelationshipsJoin>
    CreatePooledAllStageColumnRelationshipsJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IColumnRelationshipStageColJoin>
    CreateColumnRelationshipStageColJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IColumnRelationshipStageColJoin>
    CreatePooledColumnRelationshipStageColJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IDataTypeMappingByConnectionJoin>
    CreateDataTypeMappingByConnectionJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IDataTypeMappingByConnectionJoin>
    CreatePooledDataTypeMappingByConnectionJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IDataVaultRelationshipJoin>
    CreateDataVaultRelationshipJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IDataVaultRelationshipJoin>
    CreatePooledDataVaultRelationshipJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IStageColColumnRelationshipJoin>
    CreateStageColColumnRelationshipJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IStageColColumnRelationshipJoin>
    CreatePooledStageColColumnRelationshipJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IOrphanExtPropDefScopesJoin>
    CreateOrphanExtPropDefScopesJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IOrphanExtPropDefScopesJoin>
    CreatePooledOrphanExtPropDefScopesJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ILoadTabTable>
    CreateLoadTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ILoadTabTable> CreatePooledLoadTabTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjObjectTable>
    CreateObjObjectTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjObjectTable> CreatePooledObjObjectTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjTypeTable>
    CreateObjTypeTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjTypeTable> CreatePooledObjTypeTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjProMapTable>
    CreateObjProMapTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjProMapTable> CreatePooledObjProMapTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjColumnsTable>
    CreateObjColumnsTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjColumnsTable> CreatePooledObjColumnsTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjTableTable>
    CreateObjTableTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjTableTable> CreatePooledObjTableTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjTemLinkTable>
    CreateObjTableTemLinkTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjTemLinkTable>
    CreatePooledObjTableTemLinkTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjTemLinkTable>
    CreateObjSourceMappingTemLinkTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjTemLinkTable>
    CreatePooledObjSourceMappingTemLinkTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjGenTextTable>
    CreateObjGenTextTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjGenTextTable> CreatePooledObjGenTextTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjCheckoutTable>
    CreateObjCheckoutTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjCheckoutTable>
    CreatePooledObjCheckoutTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjVersionsTable>
    CreateObjVersionsTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjVersionsTable>
    CreatePooledObjVersionsTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IWrkAuditLogTable>
    CreateWrkAuditLogTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IWrkAuditLogTable>
    CreatePooledWrkAuditLogTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IWrkDependencyTable>
    CreateWrkDependencyTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IWrkDependencyTable>
    CreatePooledWrkDependencyTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IWrkJobDependencyTable>
    CreateWrkJobDependencyTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IWrkJobDependencyTable>
    CreatePooledWrkJobDependencyTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IWrkErrorLogTable>
    CreateWrkErrorLogTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IWrkErrorLogTable>
    CreatePooledWrkErrorLogTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IWrkJobCtrlTable>
    CreateWrkJobCtrlTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IWrkJobCtrlTable> CreatePooledWrkJobCtrlTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IWrkTaskCtrlTable>
    CreateWrkTaskCtrlTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IWrkTaskCtrlTable>
    CreatePooledWrkTaskCtrlTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IWrkMonJobTable>
    CreateWrkMonJobTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IWrkMonJobTable> CreatePooledWrkMonJobTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IStageColTable>
    CreateStageColTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IStageColTable> CreatePooledStageColTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IStageTabTable>
    CreateStageTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IStageTabTable> CreatePooledStageTabTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ITableAttributesTable>
    CreateTableAttributesTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ITableAttributesTable>
    CreatePooledTableAttributesTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ITableAttributesVTable>
    CreateTableAttributesVTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ITableAttributesVTable>
    CreatePooledTableAttributesVTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjectAttributesTable>
    CreateObjectAttributesTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjectAttributesTable>
    CreatePooledObjectAttributesTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IColumnAttributesTable>
    CreateColumnAttributesTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IColumnAttributesTable>
    CreatePooledColumnAttributesTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjectAttributesVTable>
    CreateObjectAttributesVTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjectAttributesVTable>
    CreatePooledObjectAttributesVTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ILandingTableConnectionInfoJoin>
    CreateLandingTableConnectionInfoJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ILandingTableConnectionInfoJoin>
    CreatePooledLandingTableConnectionInfoJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ITemHeaderTable>
    CreateTemHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ITemHeaderTable> CreatePooledTemHeaderTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ITemLineTable>
    CreateTemLineTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ITemLineTable> CreatePooledTemLineTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IIsTemplateLockedForEditJoin>
    CreateIsTemplateLockedForEditJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IIsTemplateLockedForEditJoin>
    CreatePooledIsTemplateLockedForEditJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IJoinColTable>
    CreateJoinColTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IJoinColTable> CreatePooledJoinColTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IJoinTabTable>
    CreateJoinTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IJoinTabTable> CreatePooledJoinTabTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IProHeaderTable>
    CreateProHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IProHeaderTable> CreatePooledProHeaderTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingAttTable>
    CreateSourceMappingAttTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingAttTable>
    CreatePooledSourceMappingAttTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingColTable>
    CreateSourceMappingColTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingColTable>
    CreatePooledSourceMappingColTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingTabTable>
    CreateSourceMappingTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingTabTable>
    CreatePooledSourceMappingTabTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingXatTable>
    CreateSourceMappingXatTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingXatTable>
    CreatePooledSourceMappingXatTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingWithParentColJoin>
    CreateSourceMappingWithParentColJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingWithParentColJoin>
    CreatePooledSourceMappingWithParentColJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingParentColTable>
    CreateSourceMappingParentColTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingParentColTable>
    CreatePooledSourceMappingParentColTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingParentTabTable>
    CreateSourceMappingParentTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingParentTabTable>
    CreatePooledSourceMappingParentTabTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingParentJoin>
    CreateSourceMappingParentJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingParentJoin>
    CreatePooledSourceMappingParentJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingListJoin>
    CreateSourceMappingListJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingListJoin>
    CreatePooledSourceMappingListJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IGetDerivedKeyAndColumn>
    CreateGetDerivedKeyAndColumn(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IGetDerivedKeyAndColumn>
    CreatePooledGetDerivedKeyAndColumn(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ICollectAutoAddJoins>
    CreateCollectAutoAddJoins(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ICollectAutoAddJoins>
    CreatePooledCollectAutoAddJoins(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IMetaTabCols> CreateMetaTabCols(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IMetaTabCols> CreatePooledMetaTabCols(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingColVTable>
    CreateSourceMappingColVTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingColVTable>
    CreatePooledSourceMappingColVTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingTabVTable>
    CreateSourceMappingTabVTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingTabVTable>
    CreatePooledSourceMappingTabVTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingAttVTable>
    CreateSourceMappingAttVTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingAttVTable>
    CreatePooledSourceMappingAttVTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingXatVTable>
    CreateSourceMappingXatVTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingXatVTable>
    CreatePooledSourceMappingXatVTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IProLineTable>
    CreateProLineTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IProLineTable> CreatePooledProLineTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IScrHeaderTable>
    CreateScrHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IScrHeaderTable> CreatePooledScrHeaderTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IScrLineTable>
    CreateScrLineTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IScrLineTable> CreatePooledScrLineTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ITasksForObjectAndSourceMappingsJoin>
    CreateTasksForObjectAndSourceMappingsJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ITasksForObjectAndSourceMappingsJoin>
    CreatePooledTasksForObjectAndSourceMappingsJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingEntityJoin>
    CreateSourceMappingEntityJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingEntityJoin>
    CreatePooledSourceMappingEntityJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingProceduresJoin>
    CreateSourceMappingProceduresJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingProceduresJoin>
    CreatePooledSourceMappingProceduresJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IWrkJobThreadTable>
    CreateWrkJobThreadTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IWrkJobThreadTable>
    CreatePooledWrkJobThreadTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IWrkJobRunTable>
    CreateWrkJobRunTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IWrkJobRunTable> CreatePooledWrkJobRunTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IInsertImportedSourceMappingsJoin>
    CreateInsertImportedSourceMappingsJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IInsertImportedSourceMappingsJoin>
    CreatePooledInsertImportedSourceMappingsJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IDbcTargetTable>
    CreateDbcTargetTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IDbcTargetTable> CreatePooledDbcTargetTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IListLoadTablesLoadingFromDwJoin>
    CreateListLoadTablesLoadingFromDwJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IListLoadTablesLoadingFromDwJoin>
    CreatePooledListLoadTablesLoadingFromDwJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IArtificialKeyJoin>
    CreateArtificialKeyJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IArtificialKeyJoin>
    CreatePooledArtificialKeyJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IListOlapCubeMeasuresWithNameJoin>
    CreateListOlapCubeMeasuresWithNameJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IListOlapCubeMeasuresWithNameJoin>
    CreatePooledListOlapCubeMeasuresWithNameJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IListOlapDimAttribSourcesWithNameJoin>
    CreateListOlapDimAttribSourcesWithNameJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IListOlapDimAttribSourcesWithNameJoin>
    CreatePooledListOlapDimAttribSourcesWithNameJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IGetSourceColumnJoin>
    CreateGetSourceColumnJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IGetSourceColumnJoin>
    CreatePooledGetSourceColumnJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IGetSourceTableJoin>
    CreateGetSourceTableJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IGetSourceTableJoin>
    CreatePooledGetSourceTableJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IStageTabKeys>
    CreateStageTabKeys(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IStageTabKeys> CreatePooledStageTabKeys(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IGetColumnsJoin>
    CreateGetColumnsJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IGetColumnsJoin> CreatePooledGetColumnsJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IStageColSourceTables>
    CreateStageColSourceTables(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IStageColSourceTables>
    CreatePooledStageColSourceTables(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IStageColNames>
    CreateStageColNames(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IStageColNames> CreatePooledStageColNames(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISourceMappingSourceCol>
    CreateSourceMappingSourceCol(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISourceMappingSourceCol>
    CreatePooledSourceMappingSourceCol(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjGroupTable>
    CreateObjGroupTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjGroupTable> CreatePooledObjGroupTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IOlapDimAttTable>
    CreateOlapDimAttTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IOlapDimAttTable> CreatePooledOlapDimAttTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IOlapMgpMeaTable>
    CreateOlapMgpMeaTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IOlapMgpMeaTable> CreatePooledOlapMgpMeaTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IOlapDbTable> CreateOlapDbTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IOlapDbTable> CreatePooledOlapDbTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ICubeDbTable> CreateCubeDbTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ICubeDbTable> CreatePooledCubeDbTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ICubeHieTable>
    CreateCubeHieTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ICubeHieTable> CreatePooledCubeHieTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ICubeDimTable>
    CreateCubeDimTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ICubeDimTable> CreatePooledCubeDimTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ICubeTabTable>
    CreateCubeTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ICubeTabTable> CreatePooledCubeTabTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IOlapDimHieTable>
    CreateOlapDimHieTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IOlapDimHieTable> CreatePooledOlapDimHieTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IOlapMgpTable>
    CreateOlapMgpTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IOlapMgpTable> CreatePooledOlapMgpTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IOlapCubeActTable>
    CreateOlapCubeActTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IOlapCubeActTable>
    CreatePooledOlapCubeActTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IOlapCubeDimTable>
    CreateOlapCubeDimTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IOlapCubeDimTable>
    CreatePooledOlapCubeDimTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IGetTableSources>
    CreateGetTableSources(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IGetTableSources> CreatePooledGetTableSources(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IGetExternalTableSources>
    CreateGetExternalTableSources(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IGetExternalTableSources>
    CreatePooledGetExternalTableSources(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IZulCliAuditLogTable>
    CreateZulCliAuditLogTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IZulCliAuditLogTable>
    CreatePooledZulCliAuditLogTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjProjectTable>
    CreateObjProjectTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjProjectTable> CreatePooledObjProjectTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IProGroMapTable>
    CreateProGroMapTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IProGroMapTable> CreatePooledProGroMapTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IListObjectsAndProjectsJoin>
    CreateListObjectsAndProjectsJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IListObjectsAndProjectsJoin>
    CreatePooledListObjectsAndProjectsJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IDssParameterTable>
    CreateDssParameterTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IDssParameterTable>
    CreatePooledDssParameterTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IShortNameJoin>
    CreateShortNameJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IShortNameJoin> CreatePooledShortNameJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IListJobsContainingObjectNameJoin>
    CreateListJobsContainingObjectNameJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IListJobsContainingObjectNameJoin>
    CreatePooledListJobsContainingObjectNameJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IUserAdmTable>
    CreateUserAdmTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IUserAdmTable> CreatePooledUserAdmTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IUserLoginTable>
    CreateUserLoginTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IUserLoginTable> CreatePooledUserLoginTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IAppTable> CreateAppTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IAppTable> CreatePooledAppTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ITaskAndJobControlJoin>
    CreateTaskAndJobControlJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ITaskAndJobControlJoin>
    CreatePooledTaskAndJobControlJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IObjIndexColTable>
    CreateObjIndexColTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IObjIndexColTable>
    CreatePooledObjIndexColTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IHieHeaderTable>
    CreateHieHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IHieHeaderTable> CreatePooledHieHeaderTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IHieLinkTable>
    CreateHieLinkTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IHieLinkTable> CreatePooledHieLinkTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ITableJoinsTable>
    CreateTableJoinsTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ITableJoinsTable> CreatePooledTableJoinsTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IListLoadTablesWithAConnectionJoin>
    CreateListLoadTablesWithAConnectionJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IListLoadTablesWithAConnectionJoin>
    CreatePooledListLoadTablesWithAConnectionJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IVersionSequenceTable>
    CreateVersionSequenceTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IVersionSequenceTable>
    CreatePooledVersionSequenceTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ISysColumnsTable>
    CreateSysColumnsTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ISysColumnsTable> CreatePooledSysColumnsTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IEngineEditionTable>
    CreateEngineEditionTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IEngineEditionTable>
    CreatePooledEngineEditionTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::ITableSpaceTable>
    CreateTableSpaceTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::ITableSpaceTable> CreatePooledTableSpaceTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IGetExternalTargetsJoin>
    CreateGetExternalTargetsJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IGetExternalTargetsJoin>
    CreatePooledGetExternalTargetsJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IViewReplTable>
    CreateViewReplTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IViewReplTable> CreatePooledViewReplTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IViewTabTable>
    CreateViewTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IViewTabTable> CreatePooledViewTabTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IMetaDocTable>
    CreateMetaDocTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IMetaDocTable> CreatePooledMetaDocTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IGetConnectionDbTypeFromTargetKeyJoin>
    CreateGetConnectionDbTypeFromTargetKeyJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IGetConnectionDbTypeFromTargetKeyJoin>
    CreatePooledGetConnectionDbTypeFromTargetKeyJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IScriptLanguageTable>
    CreateScriptLanguageTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IScriptLanguageTable>
    CreatePooledScriptLanguageTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IScriptLanguageUsageJoin>
    CreateScriptLanguageUsageJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IScriptLanguageUsageJoin>
    CreatePooledScriptLanguageUsageJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IWrkTaskScrLineTable>
    CreateWrkTaskScrLineTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IWrkTaskScrLineTable>
    CreatePooledWrkTaskScrLineTable(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IScriptWithScriptLanguageJoin>
    CreateScriptWithScriptLanguageJoin(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IScriptWithScriptLanguageJoin>
    CreatePooledScriptWithScriptLanguageJoin(Rdbms::ConnectionStatementLease& lease) override;
    std::shared_ptr<Dao::IUIConfigurationsTable>
    CreateUIConfigurationsTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IUIConfigurationsTable>
    CreatePooledUIConfigurationsTable(Rdbms::ConnectionStatementLease& lease) override;

    Rdbms::IMetadataRepository* GetMetadataRepository() override;
    std::shared_ptr<Rdbms::IConnection> GetActiveConnection() override;

    // Fills the caller's lease with a pair of the factory's pool (at most PoolCapacity in use), opened with
    // the repository's login; the pair goes back to the pool when the lease is destroyed. A pair whose
    // statement an object of a pooled create still runs on is never handed out again while that object lives.
    void LeasePooledStatement(Rdbms::ConnectionStatementLease& lease);

private:
    // The class that the repository's type picks from the family's variants, on the given statement (a new
    // one when it is empty), as the family's interface.
    template <class Interface, class SqlServer, class Db2, class Teradata, class Oracle, class Other>
    std::shared_ptr<Interface> Create(Dao::Variants<SqlServer, Db2, Teradata, Oracle, Other> family,
                                      const std::shared_ptr<Rdbms::IStatement>& statement);
    // The class that the family's own Create function picks by the repository's type.
    template <class Interface, class Family>
    std::shared_ptr<Interface> Create(Dao::ChosenByFamily<Family> family,
                                      const std::shared_ptr<Rdbms::IStatement>& statement);
    template <class Interface, class Class>
    std::shared_ptr<Interface> Construct(const std::shared_ptr<Rdbms::IStatement>& statement);
    // Leases a pair into the caller's lease, then creates through the interface on the lease's statement.
    template <class Interface>
    std::shared_ptr<Interface>
    CreatePooled(Rdbms::ConnectionStatementLease& lease,
                 std::shared_ptr<Interface> (MetadataDaoFactory::*create)(const std::shared_ptr<Rdbms::IStatement>&));

    std::shared_ptr<Rdbms::IStatement> CreateStatementOnActiveConnection();
    // The given statement, or a new one on the active connection when it is empty.
    std::shared_ptr<Rdbms::IStatement> StatementOrNew(const std::shared_ptr<Rdbms::IStatement>& statement);
    // The statement a lease holds, for the pooled forms that build on it as it is; operation names the caller
    // when the lease holds none.
    static const std::shared_ptr<Rdbms::IStatement>& StatementOfLease(const Rdbms::ConnectionStatementLease& lease,
                                                                      const char* operation);
    bool IsStatementOfLivePooledObject(const std::shared_ptr<Rdbms::IStatement>& statement);

    // Destroyed in reverse order: the pool closes its connections before the connection and environment
    // wrappers go, and the repository goes last.
    Rdbms::MetadataRepository repository;
    std::shared_ptr<Rdbms::IEnvironment> environment;
    std::shared_ptr<Rdbms::IConnection> firstConnection;
    // Held for the factory's lifetime and used by nothing.
    std::shared_ptr<Rdbms::IConnection> secondConnection;
    // Made by the first LeasePooledStatement.
    std::shared_ptr<Rdbms::ConnectionStatementPool> pool;
    // The objects of pooled creates with their statements: the pool takes a pair back when its lease goes,
    // whether or not an object still runs on its statement.
    std::vector<std::pair<std::weak_ptr<const void>, const Rdbms::IStatement*>> pooledObjects;
};
} // namespace Quorvelant
