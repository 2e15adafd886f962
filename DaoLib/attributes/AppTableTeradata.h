#pragma once

#include "DaoLib/attributes/AppTable.h"

namespace Quorvelant::Dao
{
// qv_app on a Teradata repository (and PostgreSQL, read as one): the table has no key generator, so the
// insert takes the largest key plus one, with the table locked until the key is read back.
class AppTableTeradata : public AppTable
{
public:
    using AppTable::AppTable;

    std::int32_t Insert(const std::wstring& identifier, const std::wstring& version, const std::wstring& name,
                        const std::wstring& description, const std::wstring& status) override;

    // The largest key plus one (1 for an empty table); -1 when the query gives no row.
    std::int32_t GetNextAppKey();
    // The largest key of the rows with these texts, letter case ignored; -1 when there is none.
    std::int32_t FindAppKey(const std::wstring& identifier, const std::wstring& version, const std::wstring& name);
};
} // namespace Quorvelant::Dao
