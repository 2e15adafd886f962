#pragma once

#include "DaoLib/organisation/ObjProjectTableRow.h"

#include <optional>

// A project row as a caller fills it: its key (absent: NULL) and its active flag "Y" or "N".
inline Quorvelant::Dao::ObjProjectTableRow ProjectRow(std::optional<SQLINTEGER> key, bool active)
{
    Quorvelant::Dao::ObjProjectTableRow row;
    if (key)
    {
        *static_cast<SQLINTEGER*>(row.op_project_key.GetBuffer()) = *key;
        *row.op_project_key.GetIndicator() = sizeof(SQLINTEGER);
    }
    row.op_active.Allocate(1, 0);
    *static_cast<SQLWCHAR*>(row.op_active.GetBuffer()) = active ? u'Y' : u'N';
    *row.op_active.GetIndicator() = sizeof(SQLWCHAR);
    return row;
}
