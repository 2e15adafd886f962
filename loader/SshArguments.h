#pragma once

#include "platform/CString.h"
#include "scripts/ScriptValueCheck.h"

#include <functional>
#include <string>
#include <vector>

// The SSH client's argument vector from a connection's command line as written: the line is split into words
// first (blanks and tabs separate them, double quotes group blanks into one), then replace fills in the
// tokens of each word, showing each value to the check, so that a token's value is always part of exactly one
// argument. The words are read as ssh reads them: options, the destination, the remote command.
//
// False when replace fails (its own message stands, refusal stays empty), or with refusal naming the owner
// ("connection dw1") when a value would make an argument begin with "-" (the client would read an option) or
// bring a control character into it, would choose an option (a letter after "-", the keyword of "-o"), the
// program, the program that a command runs (the first word of ProxyCommand, LocalCommand, KnownHostsCommand,
// RemoteCommand and of the remote command, and of any later command in them), or a file that the client reads
// as its configuration, runs or loads as code, or writes its log to ("-F", "-E", "-I"; Include, PKCS11Provider,
// SecurityKeyProvider, XAuthLocation), would be run as a command in those commands (inside a command
// substitution, or anywhere in a command whose program is a shell or a launcher: "sh", "env", "nohup"...), or
// holds anything but
// letters, digits and "._-@+=:,/" where a shell parses it: in the remote command (the host's shell), in "-o"
// arguments that are commands (ProxyCommand, LocalCommand, RemoteCommand, KnownHostsCommand) and in the values
// that ssh puts into them (the destination, "-l", "-J", HostName, HostKeyAlias, User and ProxyJump).
bool BuildSshArguments(const CString& owner, const std::string& commandLine,
                       const std::function<bool(CString&, Quorvelant::ScriptValueCheck&)>& replace,
                       std::vector<std::string>& arguments, CString& refusal);
