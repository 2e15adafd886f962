#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/procedures/ScrLineTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The numbered text lines of host scripts in qv_scr_line and their version copies in qv_scr_line_v.
class IScrLineTable
{
public:
    virtual ~IScrLineTable() = default;
    virtual void Insert(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line) = 0;
    virtual void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) = 0;
    // In line order.
    virtual RowSet<ScrLineTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // Every line of the script; false when the database reports that it had none.
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao
