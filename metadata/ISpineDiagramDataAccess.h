#pragma once

#include "metadata/structZmxRelationship.h"

#include <vector>

struct structZmxColumnList;
struct structZmxObject;

namespace Quorvelant
{
// The column and relationship questions that the engine and the export-script writer ask of the
// repository.
class ISpineDiagramDataAccess
{
public:
    virtual ~ISpineDiagramDataAccess() = default;

    // The join relationships in which the object is parent or child.
    virtual bool GetRelationships(int objectKey, std::vector<structZmxRelationship>& relationships) = 0;
    // Every column of the list's object, in column order; the list's object key, type and database
    // type are set by the caller. The flag is not used.
    virtual bool GetColumnInfo(const structZmxObject& object, structZmxColumnList* list, bool unused) = 0;
};
} // namespace Quorvelant
