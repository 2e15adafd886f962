#pragma once

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The column table and header table of an object type, with their column prefixes; empty where the
// object-type tables have none (the OLAP types and the unknown ones), whose query branches name what they read themselves.
struct ObjectKindTables
{
    std::wstring columnTable;
    std::wstring columnPrefix;
    std::wstring headerTable;
    std::wstring headerPrefix;
};

ObjectKindTables GetObjectKindTables(std::int32_t objectType);
} // namespace Quorvelant::Dao
