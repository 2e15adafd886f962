#pragma once

#include "platform/CString.h"

#include <sql.h>

namespace Quorvelant::Teradata
{
// The session counts of a FastLoad or MultiLoad run that a load table's options leave open: the AMPs of the
// target system are counted once, on a statement of an open target connection, when the object is made.
// It reports only through its fields and the two caller's texts; it never throws.
class CTeradataMinMaxSessionOptions
{
public:
    CTeradataMinMaxSessionOptions(SQLHDBC connection, SQLHENV environment, SQLHSTMT statement, CString& failureText,
                                  CString& failedStatement);

    // The maximum in decimal; false, with the text untouched, when there is none.
    virtual bool GetMaxSessions(CString& text) = 0;
    // The minimum in decimal: always "1".
    virtual bool GetMinSessions(CString& text);

    int AmpCount() const { return ampCount; }

protected:
    SQLHDBC connection;
    SQLHENV environment;
    SQLHSTMT statement;
    CString& failureText;
    CString& failedStatement;
    // 0 before counting (and for a NULL count), -1 when counting failed.
    int ampCount = 0;
    int minimumSessions = 1;

private:
    void CountAmps();
    void Release();
};
} // namespace Quorvelant::Teradata
