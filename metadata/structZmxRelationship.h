#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <vector>

// One join part of a relationship: the pair of columns it joins on.
struct structZmxJoinColumn
{
    int32_t joinKey = 0;
    int32_t parentColumnKey = 0;
    int32_t childColumnKey = 0;
    CString parentColumn;
    CString childColumn;
};

// A join relationship between a parent and a child object, keyed by the first join key of its parts.
struct structZmxRelationship
{
    int32_t relationshipKey = 0;
    int32_t joinType = 0;
    bool priority = false;
    int32_t parentObjectType = 0;
    int32_t parentObjectKey = 0;
    int32_t childObjectType = 0;
    int32_t childObjectKey = 0;
    CString parentTable;
    CString childTable;
    // In join-key order.
    std::vector<structZmxJoinColumn> joinColumns;
};
