/*
 * Builds an application object row in memory for text tests, writing the ODBC buffers and
 * indicators directly.
 */
#pragma once

#include "DaoLib/stage/ApplicationObjectTableRow.h"

#include <algorithm>
#include <optional>
#include <string>

// An entry as a caller fills it; an absent value stays NULL.
inline Quorvelant::Dao::ApplicationObjectTableRow ApplicationObjectRow(std::optional<SQLINTEGER> key,
                                                                       std::optional<std::wstring> object,
                                                                       std::optional<std::wstring> action)
{
    Quorvelant::Dao::ApplicationObjectTableRow row;
    // An indicator set to the byte size of an integer marks the key as present.
    if (key)
    {
        *static_cast<SQLINTEGER*>(row.ao_app_key.GetBuffer()) = *key;
        *row.ao_app_key.GetIndicator() = sizeof(SQLINTEGER);
    }
    // Copies each character into the buffer and sets the indicator to the length in bytes; 'run'
    // gives 3 * sizeof(SQLWCHAR).
    const auto set = [](auto& column, const std::optional<std::wstring>& text) {
        if (!text)
            return;
        column.Allocate(64, 0);
        // The buffer holds UTF-16 units, as the driver writes them.
        std::transform(text->begin(), text->end(), static_cast<SQLWCHAR*>(column.GetBuffer()),
                       [](wchar_t c) { return static_cast<SQLWCHAR>(c); });
        *column.GetIndicator() = static_cast<SQLLEN>(text->size() * sizeof(SQLWCHAR));
    };
    set(row.ao_object, object);
    set(row.ao_action, action);
    return row;
}
