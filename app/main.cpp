#include "app/CyvdApp.h"
#include "platform/ProcessLocale.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    Quorvelant::Platform::InitialiseProcessLocale();
    CyvdApp app(std::vector<std::string>(argv, argv + argc));
    return app.WinMain();
}
