#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/objects/MetaNamesTableRow.h"

#include <string>

namespace Quorvelant::Dao
{
// The naming of the object kinds, qv_meta_names. Objects and names are compared without regard to letter
// case; the operations that return bool return false when no row matched.
class IMetaNamesTable
{
public:
    virtual ~IMetaNamesTable() = default;
    virtual void Insert(const std::wstring& object, const std::wstring& defaultFlag, const std::wstring& namePrefix,
                        const std::wstring& namePostfix, const std::wstring& name) = 0;
    virtual RowSet<MetaNamesTableRow> GetAll() = 0;
    virtual RowSet<MetaNamesTableRow> GetByObject(const std::wstring& object) = 0;
    virtual RowSet<MetaNamesTableRow> GetByName(const std::wstring& name) = 0;
    virtual bool UpdateByName(const std::wstring& name, const std::wstring& object, const std::wstring& defaultFlag,
                              const std::wstring& namePrefix, const std::wstring& namePostfix) = 0;
    virtual bool UpdateByObject(const std::wstring& object, const std::wstring& name, const std::wstring& namePrefix,
                                const std::wstring& namePostfix) = 0;
    virtual bool UpdateNameByObject(const std::wstring& object, const std::wstring& name) = 0;
    virtual bool DeleteByName(const std::wstring& name) = 0;
};
} // namespace Quorvelant::Dao
