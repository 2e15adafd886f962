#pragma once

#include "platform/CString.h"

// Statements of the reader's text substitutions, built for the repository of MetadataConnectionSettings
// (schema prefix, terminator, and on Teradata its own trimming). Outside text has its single quotes
// doubled.

// The value of one extended-property variable for an object name, from the first of five places that
// has one: the object, the source connection of its load table, the connection of its target, and the
// connections of the script and the procedure of that name.
CString BuildExtendedPropertyQuery(const CString& variableName, const CString& objectName);

// One parameter of dss_parameter, matched without regard to case and surrounding blanks.
CString BuildParameterValueQuery(const CString& name);

// Names and values of the parameters whose name is LIKE the pattern, compared as above.
CString BuildParametersLikeQuery(const CString& pattern);

// The repository's object-type names.
CString BuildObjectTypeNamesQuery();
