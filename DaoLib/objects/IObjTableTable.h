#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/objects/ObjTableTableRow.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The table record of table objects of any kind and its five keys of other objects. The object type picks
// the kind's table table and column prefix from the fixed object-type table; an unknown type throws
// std::logic_error before anything is sent.
class IObjTableTable
{
public:
    virtual ~IObjTableTable() = default;

    virtual RowSet<ObjTableScriptKeyProcedureKeyRow> GetScriptKeyProcedureKeyByObjKey(std::int32_t objKey,
                                                                                      int objectType) = 0;
    virtual RowSet<ObjTableBuildKeyUpdateKeyRow> GetBuildKeyUpdateKeyByObjKey(std::int32_t objKey, int objectType) = 0;
    virtual RowSet<ObjTableBuildKeyUpdateKeyGetKeyRow> GetBuildKeyUpdateKeyGetKeyByObjKey(std::int32_t objKey,
                                                                                          int objectType) = 0;
    virtual RowSet<ObjTableTableRow> GetByObjKey(std::int32_t objKey, int objectType) = 0;
    // In any letter case.
    virtual RowSet<ObjTableTableRow> GetByTableName(const std::wstring& tableName, int objectType) = 0;
    // Each writes only the keys given; with none, nothing is sent.
    virtual void UpdateScriptKeyProcedureKey(std::int32_t objKey, int objectType, std::optional<std::int32_t> scriptKey,
                                             std::optional<std::int32_t> procedureKey) = 0;
    virtual void UpdateBuildKeyUpdateKey(std::int32_t objKey, int objectType, std::optional<std::int32_t> buildKey,
                                         std::optional<std::int32_t> updateKey) = 0;
    virtual void UpdateBuildKeyUpdateKeyGetKey(std::int32_t objKey, int objectType,
                                               std::optional<std::int32_t> buildKey,
                                               std::optional<std::int32_t> updateKey,
                                               std::optional<std::int32_t> getKey) = 0;
};
} // namespace Quorvelant::Dao
