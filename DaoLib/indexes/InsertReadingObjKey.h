#pragma once

#include "DaoLib/core/StatementText.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <cstdint>
#include <functional>

namespace Quorvelant::Dao
{
// Inserts one index column row and reads back its ic_obj_key from that same insert: SQL Server's OUTPUT,
// DB2's FINAL TABLE and RETURNING on the fourth kind; Oracle reads the row back by every key it was given.
// Gives -1 when nothing comes back.
struct InsertReadingObjKey
{
    std::function<StatementText()> newText;
    DatabaseType dialect;
    const wchar_t* table;
    // "(ic_obj_key, ...) ", with its closing blank.
    const wchar_t* columnList;
    // "(values)".
    std::function<void(StatementText&)> writeValues;
    // The row's keys for Oracle's read-back, without WHERE.
    std::function<void(StatementText&)> writeRowKeys;

    std::int32_t Run(Rdbms::IStatement& statement) const;
};
} // namespace Quorvelant::Dao
