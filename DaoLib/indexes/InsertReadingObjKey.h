#pragma once

#include "DaoLib/core/StatementText.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvelant::Dao
{
// Inserts one index column row and reads back its ic_obj_key by the key rule of the repository's database
// (the key is the caller's, so no database makes one). Teradata reads the row back by its index and place;
// Oracle by every key it was given. Gives -1 when nothing comes back.
struct InsertReadingObjKey
{
    const std::wstring& tablePrefix;
    const std::wstring& terminator;
    DatabaseType repositoryType;
    const wchar_t* table;
    // "ic_obj_key, ...", joined with ", ".
    const wchar_t* columns;
    // Their values in that order, joined with ", ".
    std::function<void(StatementText&)> writeValues;
    // The conditions of the read-back, after WHERE.
    std::function<void(StatementText&)> writeTeradataCondition;
    std::function<void(StatementText&)> writeOracleCondition;

    std::int32_t Run(Rdbms::IStatement& statement) const;
};
} // namespace Quorvelant::Dao
