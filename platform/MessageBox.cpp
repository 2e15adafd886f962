#include "platform/MessageBox.h"

#include <cstdio>

namespace Quorvelant::Platform
{
int ShowMessageBox(const std::string& text, MessageBoxIcon icon)
{
    // The icon has no text of its own: the box's text says what happened.
    (void)icon;
    std::string line = text;
    if (line.empty() || line.back() != '\n')
        line += '\n';
    // Standard output carries the run's result for the scheduler; nothing else may go there.
    std::fflush(stderr);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return 1;
}
} // namespace Quorvelant::Platform
