#pragma once

#include <string>

namespace Quorvelant::Dao
{
// A column relationship type is one letter, digit or "#"; throws std::invalid_argument naming the type
// otherwise.
void CheckRelationshipType(const std::wstring& relType);
} // namespace Quorvelant::Dao
