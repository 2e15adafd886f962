#pragma once

#include "platform/CString.h"

// Statements of the storage-property readers, built for the repository of MetadataConnectionSettings.

// The storage columns of a table's (or view's) header row, in the tables of its object type.
CString BuildStoragePropertiesQuery(int objectKey, int objectType);
// The object's 'T' row of qv_table_attributes.
CString BuildTableAttributeQuery(int objectKey);
