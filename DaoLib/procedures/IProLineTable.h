#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/procedures/ProLineTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The numbered text lines of procedures in qv_pro_line and their version copies in qv_pro_line_v.
class IProLineTable
{
public:
    virtual ~IProLineTable() = default;
    virtual void Insert(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line) = 0;
    virtual void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) = 0;
    // In line order.
    virtual RowSet<ProLineTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // False when the database reports that no line matched.
    virtual bool UpdateLineByObjKeyAndLineNo(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line) = 0;
    // Every line of the procedure; false when the database reports that it had none.
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao
