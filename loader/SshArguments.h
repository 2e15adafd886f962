#pragma once

#include "platform/CString.h"

#include <functional>
#include <string>
#include <vector>

// The SSH client's argument vector from a connection's command line as written: the line is split into words
// first (blanks and tabs separate them, double quotes group blanks into one), then replace fills in the
// tokens of each word, so that a token's value is always part of exactly one argument. False when replace
// fails (its own message stands, refusal stays empty) or when a value would make an argument begin with "-"
// (the client would read an option, and a ProxyCommand runs a program on this machine) or bring a control
// character into it; refusal then says which word, as written.
bool BuildSshArguments(const std::string& commandLine, const std::function<bool(CString&)>& replace,
                       std::vector<std::string>& arguments, CString& refusal);
