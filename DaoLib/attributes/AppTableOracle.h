/*
 * Oracle variant of AppTable: it inherits the constructor and shared statements and replaces only
 * Insert, which picks the key itself.
 */
#pragma once

#include "DaoLib/attributes/AppTable.h"

namespace Quorvelant::Dao
{
// qv_app on an Oracle repository.
class AppTableOracle : public AppTable
{
public:
    using AppTable::AppTable;

    std::int32_t Insert(const std::wstring& identifier, const std::wstring& version, const std::wstring& name,
                        const std::wstring& description, const std::wstring& status) override;
};
} // namespace Quorvelant::Dao
