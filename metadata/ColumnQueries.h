#pragma once

#include "platform/CString.h"

// Statements of the column and relationship readers, built for the repository of
// MetadataConnectionSettings.

// The columns of one object. listObjectType 69 reads a source mapping: the column definitions come from
// the column table of tableObjectType (the mapping's parent) and the source columns from the mapping's
// own column rows (listObjectKey).
CString BuildColumnInfoQuery(int listObjectType, int listObjectKey, int tableObjectType, int tableObjectKey);

// The rows of qv_table_joins, each with the key of the relationship it is a part of: the smallest join
// key among the parts of its group with the same parent and child object.
CString BuildJoinPartQuery();
// The join parts of every relationship in which the object is parent or child, by relationship and
// join key.
CString BuildRelationshipsQuery(int objectKey);
