#pragma once

#include "DaoLib/core/StatementText.h"

#include <cstdint>
#include <optional>

namespace Quorvelant::Dao
{
// "eps_con_type <test> AND eps_db_type <test> AND eps_obj_type <test>": a given part is compared with its
// column, an absent one requires the column to be NULL. The letter goes in as a literal like any text.
void WriteScopeCondition(StatementText& sql, std::optional<wchar_t> connectionType, std::optional<std::int32_t> dbType,
                         std::optional<std::int32_t> objectType);
// The same up to "eps_obj_type ", for a caller that writes the object-type test itself.
void WriteScopeConditionUpToObjectType(StatementText& sql, std::optional<wchar_t> connectionType,
                                       std::optional<std::int32_t> dbType);
} // namespace Quorvelant::Dao
