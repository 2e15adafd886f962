#include "app/CyvdApp.h"
#include "platform/ProcessLocale.h"
#include "platform/RunStop.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
// Before any other code of this program (static objects included) runs: a stop from here on ends the run
// with its status line. Every thread then leaves the stop signals to the stop thread.
__attribute__((constructor(101))) void TakeStopSignalsFirst()
{
    Quorvelant::Platform::RunStop::TakeStopSignals();
}
} // namespace

int main(int argc, char** argv)
{
    // First of all: until this step other local users can read the repository password in the process list.
    std::vector<std::string> arguments = CyvdApp::TakeArguments(argc, argv);
    Quorvelant::Platform::InitialiseProcessLocale();
    CyvdApp app(std::move(arguments));
    return app.WinMain();
}
