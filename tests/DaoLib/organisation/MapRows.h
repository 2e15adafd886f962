#pragma once

#include "DaoLib/organisation/ProGroMapTableRow.h"

#include <optional>

// A map row as a caller fills it; an absent key stays NULL.
inline Quorvelant::Dao::ProGroMapTableRow MapRow(std::optional<SQLINTEGER> group, std::optional<SQLINTEGER> project)
{
    Quorvelant::Dao::ProGroMapTableRow row;
    const auto set = [](auto& column, std::optional<SQLINTEGER> value) {
        if (!value)
            return;
        *static_cast<SQLINTEGER*>(column.GetBuffer()) = *value;
        *column.GetIndicator() = sizeof(SQLINTEGER);
    };
    set(row.pgm_group_key, group);
    set(row.pgm_project_key, project);
    return row;
}
