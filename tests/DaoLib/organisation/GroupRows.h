#pragma once

#include "DaoLib/core/ColumnValues.h"
#include "DaoLib/organisation/ObjGroupTableRow.h"

#include <cstdint>
#include <optional>
#include <string>

// A group row as a caller fills it; an absent key or active text stays NULL.
inline Quorvelant::Dao::ObjGroupTableRow GroupRow(std::optional<std::int32_t> key, std::optional<std::wstring> active)
{
    Quorvelant::Dao::ObjGroupTableRow row;
    if (key)
        Quorvelant::Dao::SetColumnNumber(row.og_group_key, *key);
    if (active)
        Quorvelant::Dao::SetColumnText(row.og_active, *active, 4);
    return row;
}
