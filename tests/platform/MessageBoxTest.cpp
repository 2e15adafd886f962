/*
 * ShowMessageBox, with or without an icon, returns 1, writes its text to standard error with a
 * newline added only where the text lacks one, and writes nothing to standard output.
 */
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

using namespace Quorvelant::Platform;

TEST(ShowMessageBox, WritesTheTextToStandardErrorOnly)
{
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox("YVD - Failed to determine Program details."), 1);
    EXPECT_EQ(ShowMessageBox("two\nlines\n", MessageBoxIcon::Error), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(err, "YVD - Failed to determine Program details.\ntwo\nlines\n");
}
