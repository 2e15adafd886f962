/*
 * Defines the DB2 variant of qv_olap_db.
 */
#pragma once

#include "DaoLib/olap/OlapDbTable.h"

namespace Quorvelant::Dao
{
// qv_olap_db on a DB2 repository.
class OlapDbTableDb2 : public OlapDbTable
{
public:
    using OlapDbTable::OlapDbTable;

    std::int32_t Insert(const std::wstring& name, const std::wstring& description) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
    // Wraps the name column in CHAR() before UPPER and still ends with the open UPPER( that
    // GetByDbName closes.
    const wchar_t* GetNameComparison() const override { return L"WHERE UPPER(CHAR(odb_db_name)) = UPPER("; }
};
} // namespace Quorvelant::Dao
