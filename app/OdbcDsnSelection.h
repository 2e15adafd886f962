#pragma once

#include "platform/CString.h"

// One ODBC data source as the picker offers it.
struct OdbcDsnSelection
{
    CString name;
    // The description the driver manager reports for the data source.
    CString driver;
    // An Architecture: 0 32-bit, 1 64-bit.
    int architecture = 0;

    // "Name (64-bit)".
    CString GetDisplayText() const;
};

// The order of the picker's sets: 64-bit before 32-bit, then by name without regard to case. The driver
// takes no part, so names that differ only in case are one data source.
struct OdbcDsnSelectionLess
{
    bool operator()(const OdbcDsnSelection& a, const OdbcDsnSelection& b) const;
};
