#pragma once

namespace Quorvelant
{
// The repository's object type number (oo_type_key); the names are the built-in type names.
enum ObjectType : int
{
    // No type: the object was not found.
    ObjectNone = 0,
    ObjectProcedure = 1,
    ObjectKpiFactTable = 2,
    ObjectHostScript = 3,
    ObjectTemplate = 4,
    ObjectFactTable = 5,
    ObjectDimension = 6,
    ObjectStageTable = 7,
    ObjectLoadTable = 8,
    ObjectAggregate = 9,
    ObjectIndex = 10,
    ObjectConnection = 11,
    ObjectDimensionView = 12,
    ObjectExport = 13,
    ObjectGroup = 14,
    ObjectCube = 15,
    ObjectCubeVirtual = 16,
    ObjectReport = 17,
    ObjectView = 18,
    ObjectFile = 19,
    ObjectJoinIndex = 20,
    ObjectRetro = 21,
    ObjectRetroCopy = 22,
    ObjectOlapCube = 23,
    ObjectOlapDimension = 24,
    ObjectOlapRole = 25,
    ObjectDataStore = 26,
    ObjectEdw3nf = 27,
    ObjectHub = 28,
    ObjectSatellite = 29,
    ObjectLink = 30,
    ObjectCustom1 = 31,
    ObjectCustom2 = 32,
    // Not stored as a type: an object reached through its source mapping.
    ObjectSourceMapping = 69,
};
} // namespace Quorvelant
