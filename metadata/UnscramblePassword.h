#pragma once

#include "platform/CString.h"

// Name of the environment variable, and of the file in the user's settings folder (readable by its owner
// only), that hold the 32-character key with which the repository scrambled its stored credentials.
inline constexpr const char* UnscrambleKeyVariable = "YVD_UNSCRAMBLE_KEY";
inline constexpr const char* UnscrambleKeyFileName = "yvd/unscramble-key";

// The clear text of a credential that the repository keeps scrambled. A stored text of 250 characters or
// more is taken as plain. Without a usable key, or for a text too short for its form, the result is empty.
CString UnscramblePassword(const CString& stored);

// The same with the key given (32 characters).
CString UnscramblePasswordWithKey(const CString& stored, const CString& key);
