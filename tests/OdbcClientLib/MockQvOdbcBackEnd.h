/*
 * Declares a gMock implementation of IQvOdbcBackEnd, so that dispatcher tests can script each
 * back-end call with ON_CALL and EXPECT_CALL and can check which handles and arguments the
 * dispatcher forwards. Every method is an override generated by MOCK_METHOD, so a new pure virtual
 * in the interface needs a matching line here, or the class stays abstract and the tests no longer
 * compile. A call with no scripted action returns a value-initialised result: zero for SQLRETURN,
 * which is SQL_SUCCESS, FALSE for BOOL, and an empty optional for GetMaxRowSize.
 */
#pragma once

#include "OdbcClientLib/IQvOdbcBackEnd.h"

#include <gmock/gmock.h>

namespace Quorvelant::Testing
{
// Keeps only gMock's call records, so a test can hand ownership of an instance to a dispatcher and
// still inspect it through a raw pointer while that dispatcher lives.
class MockQvOdbcBackEnd : public IQvOdbcBackEnd
{
public:
    // The dispatcher picks a back end by this number, so a test gives it a default that matches
    // the architecture it passes to Connect.
    MOCK_METHOD(int, GetArchitecture, (), (override));
    // An empty optional means no row size limit, which is what the direct back end answers.
    MOCK_METHOD(std::optional<size_t>, GetMaxRowSize, (SQLUSMALLINT), (override));
    MOCK_METHOD(SQLRETURN, FreeEnv, (QvOdbcHandle), (override));
    MOCK_METHOD(SQLRETURN, FreeConnect, (QvOdbcHandle), (override));
    // The allocators report through an out pointer, so a scripted action must write *out itself,
    // as the dispatcher fixture's defaults do; otherwise the caller keeps whatever value it had
    // put there.
    MOCK_METHOD(SQLRETURN, AllocEnv, (QvOdbcHandle*), (override));
    MOCK_METHOD(SQLRETURN, AllocConnect, (QvOdbcHandle, QvOdbcHandle*), (override));
    // The texts are const pointers, so a plain value matcher compares addresses; that lets a test
    // prove that the dispatcher passes the caller's own buffers through.
    MOCK_METHOD(SQLRETURN, ConnectW, (QvOdbcHandle, const SQLWCHAR*, const SQLWCHAR*, const SQLWCHAR*), (override));
    MOCK_METHOD(SQLRETURN, Disconnect, (QvOdbcHandle), (override));
    MOCK_METHOD(SQLRETURN, FreeStmt, (QvOdbcHandle, SQLUSMALLINT), (override));
    MOCK_METHOD(SQLRETURN, DataSourcesW,
                (QvOdbcHandle, SQLUSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*, SQLWCHAR*, SQLSMALLINT,
                 SQLSMALLINT*),
                (override));
    MOCK_METHOD(SQLRETURN, AllocStmt, (QvOdbcHandle, QvOdbcHandle*), (override));
    MOCK_METHOD(SQLRETURN, Fetch, (QvOdbcHandle), (override));
    MOCK_METHOD(SQLRETURN, RowCount, (QvOdbcHandle, SQLLEN*), (override));
    MOCK_METHOD(SQLRETURN, MoreResults, (QvOdbcHandle), (override));
    MOCK_METHOD(SQLRETURN, Cancel, (QvOdbcHandle), (override));
    MOCK_METHOD(SQLRETURN, NumResultCols, (QvOdbcHandle, SQLSMALLINT*), (override));
    MOCK_METHOD(SQLRETURN, SetConnectOptionW, (QvOdbcHandle, SQLUSMALLINT, SQLULEN), (override));
    // ErrorW and ErrorA take environment, connection and statement positions; the dispatcher tests
    // expect only the position for the queried handle's kind to be filled and the other two to be
    // null.
    MOCK_METHOD(SQLRETURN, ErrorW,
                (QvOdbcHandle, QvOdbcHandle, QvOdbcHandle, SQLWCHAR*, SQLINTEGER*, SQLWCHAR*, SQLSMALLINT,
                 SQLSMALLINT*),
                (override));
    MOCK_METHOD(SQLRETURN, ErrorA,
                (QvOdbcHandle, QvOdbcHandle, QvOdbcHandle, SQLCHAR*, SQLINTEGER*, SQLCHAR*, SQLSMALLINT, SQLSMALLINT*),
                (override));
    MOCK_METHOD(SQLRETURN, ExecDirectA, (QvOdbcHandle, SQLCHAR*, SQLINTEGER), (override));
    MOCK_METHOD(SQLRETURN, ExecDirectW, (QvOdbcHandle, SQLWCHAR*, SQLINTEGER), (override));
    MOCK_METHOD(SQLRETURN, BindCol, (QvOdbcHandle, SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*), (override));
    MOCK_METHOD(SQLRETURN, BindParameter,
                (QvOdbcHandle, SQLUSMALLINT, SQLSMALLINT, SQLSMALLINT, SQLSMALLINT, SQLULEN, SQLSMALLINT, SQLPOINTER,
                 SQLLEN, SQLLEN*),
                (override));
    MOCK_METHOD(SQLRETURN, GetInfoA, (QvOdbcHandle, SQLUSMALLINT, SQLPOINTER, SQLSMALLINT, SQLSMALLINT*), (override));
    MOCK_METHOD(SQLRETURN, GetInfoW, (QvOdbcHandle, SQLUSMALLINT, SQLPOINTER, SQLSMALLINT, SQLSMALLINT*), (override));
    MOCK_METHOD(SQLRETURN, ColumnsW,
                (QvOdbcHandle, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*,
                 SQLSMALLINT),
                (override));
    MOCK_METHOD(SQLRETURN, ColumnsA,
                (QvOdbcHandle, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*,
                 SQLSMALLINT),
                (override));
    MOCK_METHOD(SQLRETURN, DescribeParam,
                (QvOdbcHandle, SQLUSMALLINT, SQLSMALLINT*, SQLULEN*, SQLSMALLINT*, SQLSMALLINT*), (override));
    MOCK_METHOD(SQLRETURN, PrepareW, (QvOdbcHandle, SQLWCHAR*, SQLINTEGER), (override));
    MOCK_METHOD(SQLRETURN, ColAttributesW,
                (QvOdbcHandle, SQLUSMALLINT, SQLUSMALLINT, SQLPOINTER, SQLSMALLINT, SQLSMALLINT*, SQLLEN*), (override));
    MOCK_METHOD(SQLRETURN, DescribeColA,
                (QvOdbcHandle, SQLUSMALLINT, SQLCHAR*, SQLSMALLINT, SQLSMALLINT*, SQLSMALLINT*, SQLULEN*, SQLSMALLINT*,
                 SQLSMALLINT*),
                (override));
    MOCK_METHOD(SQLRETURN, DescribeColW,
                (QvOdbcHandle, SQLUSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*, SQLSMALLINT*, SQLULEN*, SQLSMALLINT*,
                 SQLSMALLINT*),
                (override));
    MOCK_METHOD(SQLRETURN, TablesW,
                (QvOdbcHandle, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*,
                 SQLSMALLINT),
                (override));
    MOCK_METHOD(SQLRETURN, GetDiagRecW,
                (SQLSMALLINT, QvOdbcHandle, SQLSMALLINT, SQLWCHAR*, SQLINTEGER*, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*),
                (override));
    MOCK_METHOD(SQLRETURN, GetDiagRecA,
                (SQLSMALLINT, QvOdbcHandle, SQLSMALLINT, SQLCHAR*, SQLINTEGER*, SQLCHAR*, SQLSMALLINT, SQLSMALLINT*),
                (override));
    MOCK_METHOD(SQLRETURN, GetDiagFieldW,
                (SQLSMALLINT, QvOdbcHandle, SQLSMALLINT, SQLSMALLINT, SQLPOINTER, SQLSMALLINT, SQLSMALLINT*),
                (override));
    MOCK_METHOD(SQLRETURN, GetDiagFieldA,
                (SQLSMALLINT, QvOdbcHandle, SQLSMALLINT, SQLSMALLINT, SQLPOINTER, SQLSMALLINT, SQLSMALLINT*),
                (override));
    MOCK_METHOD(SQLRETURN, SetStmtAttrW, (QvOdbcHandle, SQLINTEGER, SQLPOINTER, SQLINTEGER), (override));
    MOCK_METHOD(SQLRETURN, DriversW,
                (QvOdbcHandle, SQLUSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*, SQLWCHAR*, SQLSMALLINT,
                 SQLSMALLINT*),
                (override));
    // Installer calls use the Windows types HWND, WORD and DWORD in place of SQL types.
    MOCK_METHOD(BOOL, ConfigDataSourceW, (HWND, WORD, const SQLWCHAR*, const SQLWCHAR*), (override));
    MOCK_METHOD(SQLRETURN, InstallerErrorW, (WORD, DWORD*, SQLWCHAR*, WORD, WORD*), (override));
    MOCK_METHOD(SQLRETURN, EndTran, (SQLSMALLINT, QvOdbcHandle, SQLSMALLINT), (override));
    MOCK_METHOD(SQLRETURN, GetConnectAttrW, (QvOdbcHandle, SQLINTEGER, SQLPOINTER, SQLINTEGER, SQLINTEGER*),
                (override));
    MOCK_METHOD(SQLRETURN, SetConnectAttrW, (QvOdbcHandle, SQLINTEGER, SQLPOINTER, SQLINTEGER), (override));
    MOCK_METHOD(SQLRETURN, NumParams, (QvOdbcHandle, SQLSMALLINT*), (override));
};
} // namespace Quorvelant::Testing
