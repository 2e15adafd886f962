#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/procedures/TemLineTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The numbered text lines of templates in qv_tem_line and their version copies in qv_tem_line_v.
class ITemLineTable
{
public:
    virtual ~ITemLineTable() = default;
    virtual void Insert(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line) = 0;
    virtual void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) = 0;
    // In line order.
    virtual RowSet<TemLineTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // False when the database reports that no line matched.
    virtual bool UpdateLineByObjKeyAndLineNo(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line) = 0;
    // Every line of the template; false when the database reports that it had none.
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao
