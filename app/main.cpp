#include "app/CyvdApp.h"
#include "loader/CommandLineMask.h"
#include "platform/ProcessLocale.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    Quorvelant::Platform::InitialiseProcessLocale();
    CyvdApp app(std::vector<std::string>(argv, argv + argc));
    // The run reads the copy; the process list must not show the repository password while it runs.
    Quorvelant::WipeArgumentPasswords(argc, argv);
    return app.WinMain();
}
