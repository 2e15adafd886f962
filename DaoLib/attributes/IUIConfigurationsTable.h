#pragma once

#include "DaoLib/attributes/UIConfigurationsJsonTableRow.h"
#include "DaoLib/attributes/UIConfigurationsTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The named user-interface configurations of qv_ui_config; the JSON document is opaque text. Names are
// compared without regard to letter case; the changes answer false when no row matched.
class IUIConfigurationsTable
{
public:
    virtual ~IUIConfigurationsTable() = default;
    // In key order, without the documents.
    virtual RowSet<UIConfigurationsTableRow> GetAll() = 0;
    virtual std::optional<UIConfigurationsJsonTableRow> GetByNameWithJson(const std::wstring& name) = 0;
    virtual std::optional<UIConfigurationsTableRow> GetByName(const std::wstring& name) = 0;
    // Replaces type, description and document of the configuration of that name.
    virtual bool UpdateByName(const std::wstring& name, const std::wstring& type, const std::wstring& description,
                              const std::wstring& configJson) = 0;
    // The database assigns the key, which is not read back; the document is left to the database.
    virtual void Insert(const std::wstring& name, const std::wstring& type, const std::wstring& description) = 0;
    // std::runtime_error when another configuration already has the name.
    virtual bool UpdateByKey(std::int32_t key, const std::wstring& name, const std::wstring& type,
                             const std::wstring& description) = 0;
    virtual bool DeleteByKey(std::int32_t key) = 0;
};
} // namespace Quorvelant::Dao
