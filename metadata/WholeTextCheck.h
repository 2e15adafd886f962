#pragma once

#include "metadata/MetaColumn.h"
#include "platform/CString.h"

#include <initializer_list>

// A repository text that becomes SQL, a path or a command is used whole or not at all: a cut statement
// can run and return the wrong rows with success.
struct WholeTextField
{
    // How the message names the field; never its value, which may be a secret.
    const char* name;
    const MetaTextColumn* column;
};

// Empty when every field was read whole; otherwise the message naming the first cut field and its owner
// (for example "load table 1000").
CString CheckWholeTexts(std::initializer_list<WholeTextField> fields, const CString& owner);
