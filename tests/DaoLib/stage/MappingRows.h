/*
 * Test helper that builds one mapping row from four optional integers.
 */
#pragma once

#include "DaoLib/stage/DisabledLoadTypeMappingsTableRow.h"

#include <optional>

// A mapping row as a caller fills it; an absent value stays NULL.
inline Quorvelant::Dao::DisabledLoadTypeMappingsTableRow MappingRow(std::optional<SQLINTEGER> a,
                                                                    std::optional<SQLINTEGER> b,
                                                                    std::optional<SQLINTEGER> c,
                                                                    std::optional<SQLINTEGER> d)
{
    Quorvelant::Dao::DisabledLoadTypeMappingsTableRow row;
    // Writes the integer into the column's buffer and sets its indicator to sizeof(SQLINTEGER),
    // the length that marks the column as holding a value; an empty optional leaves the column
    // untouched.
    auto set = [](auto& column, std::optional<SQLINTEGER> value) {
        if (!value)
            return;
        *static_cast<SQLINTEGER*>(column.GetBuffer()) = *value;
        *column.GetIndicator() = sizeof(SQLINTEGER);
    };
    set(row.ta_val_1, a);
    set(row.ta_val_2, b);
    set(row.ta_val_3, c);
    set(row.ta_val_4, d);
    return row;
}
