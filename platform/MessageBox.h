#pragma once

#include <string>

namespace Quorvelant::Platform
{
enum class MessageBoxIcon
{
    None,
    Error,
};

// A message box of a program that may run without a screen: the text goes to standard error. Answers
// OK (1), the only button these boxes have.
int ShowMessageBox(const std::string& text, MessageBoxIcon icon = MessageBoxIcon::None);
} // namespace Quorvelant::Platform
