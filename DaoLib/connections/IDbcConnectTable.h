#pragma once

#include "DaoLib/connections/DbcConnectTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The connections of qv_dbc_connect and their version copies in qv_dbc_connect_v.
class IDbcConnectTable
{
public:
    // The columns an insert or update writes when the caller gives a value; the rest are left alone.
    struct OptionalColumns
    {
        std::optional<std::wstring> type;
        std::optional<std::wstring> method;
        std::optional<std::wstring> hostId;
        std::optional<std::wstring> dblinkId;
        std::optional<std::wstring> databaseId;
        std::optional<std::wstring> odbcSource;
        std::optional<std::wstring> extractUserid;
        std::optional<std::wstring> extractPwd;
        std::optional<std::wstring> adminUserid;
        std::optional<std::wstring> adminPwd;
        std::optional<std::wstring> workDir;
        std::optional<std::wstring> databaseHome;
        std::optional<std::wstring> preLoginAct;
        std::optional<std::wstring> loginPrompt;
        std::optional<std::wstring> passwordPrompt;
        std::optional<std::wstring> postLoginAct;
        std::optional<std::wstring> commandPrompt;
        std::optional<std::wstring> telnetAttributes;
        std::optional<std::wstring> attributes;
        std::optional<std::wstring> connectString;
        std::optional<std::wstring> server;
        std::optional<std::wstring> doc1;
        std::optional<std::wstring> doc2;
        std::optional<std::wstring> doc3;
        std::optional<std::wstring> doc4;
        std::optional<std::wstring> doc5;
        std::optional<std::wstring> doc6;
        std::optional<std::wstring> doc7;
        std::optional<std::wstring> doc8;
        std::optional<std::wstring> doc9;
        std::optional<std::wstring> doc10;
        std::optional<std::wstring> doc11;
        std::optional<std::wstring> doc12;
        std::optional<std::wstring> doc13;
        std::optional<std::wstring> doc14;
        std::optional<std::wstring> doc15;
        std::optional<std::wstring> doc16;
        std::optional<std::int32_t> wizardSetKey;
        std::optional<std::int32_t> dbTypeInd;
        std::optional<std::wstring> authentication;
    };

    virtual ~IDbcConnectTable() = default;
    // The caller gives the object key; the two passwords are sent as parameters, never in the text.
    virtual void Insert(std::int32_t objKey, const std::wstring& name, const OptionalColumns& columns) = 0;
    virtual RowSet<DbcConnectTableRow> GetAll() = 0;
    virtual RowSet<DbcConnectTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // Names are compared without regard to letter case.
    virtual RowSet<DbcConnectTableRow> GetByName(const std::wstring& name) = 0;
    // An empty set finds nothing.
    virtual RowSet<DbcConnectTableRow> GetByTypes(const std::set<std::wstring>& types) = 0;
    virtual RowSet<DbcConnectTableRow> GetByWizardSetKey(std::int32_t wizardSetKey) = 0;
    // Only connections of the types D, O and M.
    virtual RowSet<DbcConnectTableRow> GetByNameTypeAndDbType(const std::wstring& name, std::int32_t dbType) = 0;
    // An empty list is an error of the database.
    virtual RowSet<DbcConnectTableRow> GetByTypesOrderedByName(const std::vector<std::wstring>& types) = 0;
    virtual std::int32_t CountByWizardSetKey(std::int32_t wizardSetKey) = 0;
    virtual RowSet<DbcConnectTableRow> GetDataWarehouseConnections() = 0;
    // Nothing set: no statement.
    virtual void UpdateByObjKey(std::int32_t objKey, const OptionalColumns& columns) = 0;
    virtual void Rename(const std::wstring& oldName, const std::wstring& newName) = 0;
    virtual void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) = 0;
    // False when no connection used the set.
    virtual bool ClearWizardSetKey(std::int32_t wizardSetKey) = 0;
    virtual void DeleteByObjKey(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao
