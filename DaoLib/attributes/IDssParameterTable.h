#pragma once

#include "DaoLib/attributes/DssParameterTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The named parameters of dss_parameter, always addressed by name without regard to letter case. An absent
// value or comments leaves its column out; the changes answer false when no parameter has the name.
class IDssParameterTable
{
public:
    virtual ~IDssParameterTable() = default;
    virtual void Insert(const std::wstring& name, const std::optional<std::wstring>& value,
                        const std::optional<std::wstring>& comments) = 0;
    // In name order.
    virtual RowSet<DssParameterTableRow> GetAll() = 0;
    virtual RowSet<DssParameterTableRow> GetByName(const std::wstring& name) = 0;
    // At least one of value and comments; std::invalid_argument otherwise.
    virtual bool UpdateValueAndCommentsByName(const std::wstring& name, const std::optional<std::wstring>& value,
                                              const std::optional<std::wstring>& comments) = 0;
    // std::runtime_error when another parameter already has the new name.
    virtual bool UpdateNameByName(const std::wstring& name, const std::wstring& newName) = 0;
    virtual bool DeleteByName(const std::wstring& name) = 0;
};
} // namespace Quorvelant::Dao
