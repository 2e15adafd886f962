#pragma once

#include "metadata/records/structZmxColumn.h"

#include <array>
#include <cstdint>
#include <memory>

// The columns of one object: entries 1 to count in the repository's column order; entry 0 is never
// used, so the list holds at most MaxColumns.
struct structZmxColumnList
{
    static constexpr int32_t MaxColumns = 2048;

    bool valid = false;
    int32_t objKey = 0;        // read input
    int32_t objType = 0;       // read input; 69 reads a source mapping's columns
    int32_t databaseType = -1; // read input: the object's effective database type
    int32_t count = 0;
    std::array<structZmxColumn, MaxColumns + 1> columns;
};

// The list is large (2049 entries), so it lives on the heap.
std::unique_ptr<structZmxColumnList> CreateColumnList();
