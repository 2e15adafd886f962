#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <string>
#include <vector>

// The command of an export's file action for a POSIX shell. The connection's host, user name and password
// never become text of the command: "$HOST$", "$USERNAME$" and "$PASSWORD$" turn into references to three
// environment variables, quoted for the place where the token stands (outside quotes, inside double or
// inside single quotes), so the values arrive as data and the password stays out of every script file and
// argument list. Date, time and sequence tokens are expanded as in file names.
class FileActionCommand
{
public:
    static constexpr const char* HostVariable = "YVD_ACTION_HOST";
    static constexpr const char* UserVariable = "YVD_ACTION_USER";
    static constexpr const char* PasswordVariable = "YVD_ACTION_PASSWORD";

    // The action's text ready for "sh -c" or a script line.
    static CString Build(const CString& action, int32_t sequence);
    // The "NAME=value" entries that the command's process needs besides its inherited environment.
    static std::vector<std::string> Environment(const CString& host, const CString& user, const CString& password);
    // The text with every occurrence of the password shown as "********", for a line that is logged.
    static CString MaskPassword(const CString& text, const CString& password);
};
