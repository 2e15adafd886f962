/*
 * Teradata flavour of qv_olap_db: it reports DatabaseTeradata and, unlike the SQL Server class,
 * does not override GetNameComparison.
 */
#pragma once

#include "DaoLib/olap/OlapDbTable.h"

namespace Quorvelant::Dao
{
// qv_olap_db on a Teradata repository.
class OlapDbTableTeradata : public OlapDbTable
{
public:
    using OlapDbTable::OlapDbTable;

    std::int32_t Insert(const std::wstring& name, const std::wstring& description) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
