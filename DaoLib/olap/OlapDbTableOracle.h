/*
 * Defines the Oracle variant of qv_olap_db. It keeps the base class's name comparison and only
 * names its database type.
 */
#pragma once

#include "DaoLib/olap/OlapDbTable.h"

namespace Quorvelant::Dao
{
// qv_olap_db on a Oracle repository.
class OlapDbTableOracle : public OlapDbTable
{
public:
    using OlapDbTable::OlapDbTable;

    std::int32_t Insert(const std::wstring& name, const std::wstring& description) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao
