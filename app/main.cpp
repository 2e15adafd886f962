#include "app/CyvdApp.h"
#include "platform/ProcessLocale.h"
#include "platform/RunStop.h"

#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    // First of all: until this step other local users can read the repository password in the process list.
    std::vector<std::string> arguments = CyvdApp::TakeArguments(argc, argv);
    Quorvelant::Platform::InitialiseProcessLocale();
    // Before any thread starts: every thread then leaves the stop signals to the stop thread.
    Quorvelant::Platform::RunStop::TakeStopSignals();
    CyvdApp app(std::move(arguments));
    return app.WinMain();
}
