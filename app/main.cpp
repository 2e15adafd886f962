#include "app/CyvdApp.h"
#include "loader/CommandLineMask.h"
#include "platform/ProcessLocale.h"
#include "platform/RunStop.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    Quorvelant::Platform::InitialiseProcessLocale();
    // Before any thread starts: every thread then leaves the stop signals to the stop thread.
    Quorvelant::Platform::RunStop::TakeStopSignals();
    CyvdApp app(std::vector<std::string>(argv, argv + argc));
    // The run reads the copy; the process list must not show the repository password while it runs.
    Quorvelant::WipeArgumentPasswords(argc, argv);
    return app.WinMain();
}
