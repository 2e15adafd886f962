#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/objects/MetaDbFunctionsDatabaseName.h"
#include "DaoLib/objects/MetaDbFunctionsSetName.h"
#include "DaoLib/objects/MetaDbFunctionsTableRow.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// What a database function holds besides its key.
struct MetaDbFunction
{
    std::wstring name;
    std::wstring setName;
    std::wstring dbName;
    std::wstring group;
    std::int32_t groupOrder = 0;
    std::int32_t funcOrder = 0;
    std::wstring description;
    std::wstring syntax;
    std::wstring model;
    std::int32_t defColStart = 0;
    std::int32_t defColEnd = 0;
    TIMESTAMP_STRUCT updated{};
};

// The database function sets, qv_meta_db_functions. Names are compared without regard to letter case; the
// changes return false when no function matched.
class IMetaDbFunctionsTable
{
public:
    virtual ~IMetaDbFunctionsTable() = default;
    // The key the database gave the new function; -1 when none comes back.
    virtual std::int32_t Insert(const MetaDbFunction& function) = 0;
    virtual RowSet<MetaDbFunctionsSetName> GetSetNames() = 0;
    virtual RowSet<MetaDbFunctionsDatabaseName> GetDatabaseNames() = 0;
    virtual RowSet<MetaDbFunctionsTableRow> GetByFuncKey(std::int32_t funcKey) = 0;
    // By group order, then function order.
    virtual RowSet<MetaDbFunctionsTableRow> GetBySetName(const std::wstring& setName) = 0;
    virtual RowSet<MetaDbFunctionsTableRow> GetByDbSetGroupAndName(const std::wstring& name, const std::wstring& group,
                                                                   const std::wstring& setName,
                                                                   const std::wstring& dbName) = 0;
    virtual bool UpdateByFuncKey(std::int32_t funcKey, const MetaDbFunction& function) = 0;
    virtual bool RenameSet(const std::wstring& oldName, const std::wstring& newName) = 0;
    virtual bool DeleteBySetName(const std::wstring& setName) = 0;
};
} // namespace Quorvelant::Dao
