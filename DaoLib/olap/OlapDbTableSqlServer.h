/*
 * SQL Server flavour of qv_olap_db: it reports DatabaseSqlServer and matches names by upper-casing
 * odb_db_name after a VARCHAR(4000) cast.
 */
#pragma once

#include "DaoLib/olap/OlapDbTable.h"

namespace Quorvelant::Dao
{
// qv_olap_db on a SQL Server repository.
class OlapDbTableSqlServer : public OlapDbTable
{
public:
    using OlapDbTable::OlapDbTable;

    std::int32_t Insert(const std::wstring& name, const std::wstring& description) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
    const wchar_t* GetNameComparison() const override
    {
        // The text ends right after UPPER(, so whoever uses it must append the compared value and
        // a closing parenthesis.
        return L"WHERE UPPER(CAST(odb_db_name AS VARCHAR(4000))) = UPPER(";
    }
};
} // namespace Quorvelant::Dao
