#pragma once

#include "platform/CString.h"

#include <cstdint>

// The users and passwords of a connection as stored, their storage modes (1: kept scrambled in the
// repository), and the clear values the engine connects with.
struct structZmxConnectionLogins
{
    CString extractUser;
    CString extractPassword;
    CString adminUser;
    CString adminPassword;
    CString walletUser;
    CString walletString;
    CString jdbcUser;
    CString jdbcPassword;
    CString authentication;
    int32_t defaultOdbcUser = 0;
    int32_t extractUserMode = 0;
    int32_t extractPasswordMode = 0;
    int32_t adminUserMode = 0;
    int32_t adminPasswordMode = 0;
    int32_t walletUserMode = 0;
    int32_t walletStringMode = 0;
    int32_t jdbcUserMode = 0;
    int32_t jdbcPasswordMode = 0;
    CString odbcUser;
    CString odbcPassword;
    CString plainExtractUser;
    CString plainExtractPassword;
    CString plainAdminUser;
    CString plainAdminPassword;
    CString plainWalletUser;
    CString plainWalletString;
    CString walletReference;
    CString plainJdbcUser;
    CString plainJdbcPassword;
};
