#include "OdbcClientLib/SystemErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace Quorvelant::Testing
{
namespace
{
TEST(SystemErrorText, GivesTheSystemsTextWithoutLineEnd)
{
    const std::pair<uint32_t, const char*> cases[] = {
        {ENOENT, "No such file or directory"},
        {EACCES, "Permission denied"},
        {0, ""},          // no error, without asking the system
        {99999, ""},      // a number the system does not know
        {0x80000002, ""}, // beyond the system's numbers
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(GetSystemErrorText(number), text) << number;
    int module = 0;
    EXPECT_EQ(GetSystemErrorText(ENOENT, &module), "");
}

TEST(SystemErrorText, LastErrorIsTheThreadsErrno)
{
    errno = EPIPE;
    EXPECT_EQ(GetLastErrorText(), "Broken pipe");
    errno = 0;
    EXPECT_EQ(GetLastErrorText(), "");
}
} // namespace
} // namespace Quorvelant::Testing
