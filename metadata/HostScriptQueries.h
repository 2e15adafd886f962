#pragma once

#include "platform/CString.h"

// Every host script object (type 3), whole rows: the key is the first column and the name the second.
CString BuildHostScriptObjectsQuery();
