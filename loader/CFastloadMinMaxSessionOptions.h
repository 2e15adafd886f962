#pragma once

#include "loader/CTeradataMinMaxSessionOptions.h"

namespace Quorvelant::Teradata
{
// The maximum session count from the AMP count and the number of rows to load: the fewer the rows, the
// more AMPs share a session.
class CFastloadMinMaxSessionOptions : public CTeradataMinMaxSessionOptions
{
public:
    CFastloadMinMaxSessionOptions(SQLHDBC connection, SQLHENV environment, SQLHSTMT statement, CString& failureText,
                                  CString& failedStatement, int rowCount);

    bool GetMaxSessions(CString& text) override;

protected:
    int rowCount;
};
} // namespace Quorvelant::Teradata
