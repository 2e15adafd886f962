#pragma once

#include "platform/CString.h"

// What the load engine reports to: the results view of the main frame.
class IChildView
{
public:
    // Asks the main frame to close; the close happens once start-up has returned.
    virtual void CloseMainFrame() = 0;
    // Appends the text as the last line of the results list; returns the new line's index.
    virtual int AddResultLine(const CString& text) = 0;

protected:
    // The engine never owns its view, so it never deletes one through this interface.
    ~IChildView() = default;
};
