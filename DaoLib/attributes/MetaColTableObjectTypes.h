#pragma once

#include <map>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// For each repository column table, named in upper case as database catalogues report it, the object types
// that keep their column definitions in it. Complete before main and never changed.
extern const std::map<std::wstring, std::vector<int>> MetaColTableObjectTypes;
} // namespace Quorvelant::Dao
