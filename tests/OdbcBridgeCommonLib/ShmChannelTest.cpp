/*
 * Drives ShmChannel against the POSIX objects it makes under /dev/shm: two named semaphores and a
 * shared mapping, all named from one channel name. Each test builds its name from the process id
 * and a random number, so parallel or repeated runs never share objects. The tests check the
 * permissions and size of created objects and that reuse of a taken name is refused. They also
 * check that Open rejects objects failing those checks, that Unlink and an exiting forked child
 * act as expected, and that a semaphore wait also ends when a watched thread ends.
 */
#include "OdbcBridgeCommonLib/ShmChannel.h"

#include "platform/NamedSemaphore.h"
#include "platform/ProcessWatch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <random>
#include <thread>

using namespace Quorvelant;

namespace
{
// Joins the label, the process id and a random number with underscores. This keeps names apart
// across processes and across runs in one process.
std::wstring UniqueName(const char* what)
{
    std::random_device random;
    return std::wstring(what, what + std::strlen(what)) + L"_" + std::to_wstring(Platform::CurrentProcessId()) + L"_"
           + std::to_wstring(random());
}

std::filesystem::path ShmFile(const std::wstring& name)
{
    // Linux keeps POSIX shared memory here, and named semaphores with a "sem." prefix, so
    // std::filesystem can inspect the channel's objects.
    return std::filesystem::path("/dev/shm") / std::filesystem::path(name);
}
} // namespace

TEST(ShmChannelTest, CreatedObjectsAreOwnerOnlyAndNamedAsTheProtocolSays)
{
    const std::wstring name = UniqueName("ChannelTest");
    auto channel = ShmChannel::Create(name, 1024);
    namespace fs = std::filesystem;
    for (const std::wstring& file :
         {L"sem." + name + L"_RequestEvent", L"sem." + name + L"_ResponseEvent", name + L"_Mapping"})
    {
        const fs::path path = ShmFile(file);
        ASSERT_TRUE(fs::exists(path)) << path;
        // Masking with perms::all compares only permission bits; they must be exactly 0600.
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    // The mapping is sized to the byte count passed to Create.
    EXPECT_EQ(fs::file_size(ShmFile(name + L"_Mapping")), 1024u);

    auto peer = ShmChannel::Open(name, 1024);
    channel->View()[10] = 0x5A;
    // A byte written through one mapping is seen through the other, so both views share one
    // memory.
    EXPECT_EQ(peer->View()[10], 0x5A);
    peer->RequestEvent().Post();
    // One post allows exactly one successful TryWait; the second finds the count back at zero.
    EXPECT_TRUE(channel->RequestEvent().TryWait());
    EXPECT_FALSE(channel->RequestEvent().TryWait());

    // Once both sides hold it, the names go and the channel still works.
    channel->Unlink();
    // The mapping's name is gone, yet the semaphores opened earlier still pass posts between the
    // two sides.
    EXPECT_FALSE(fs::exists(ShmFile(name + L"_Mapping")));
    channel->ResponseEvent().Post();
    EXPECT_TRUE(peer->ResponseEvent().TryWait());
}

TEST(ShmChannelTest, AnExistingNameIsNeverTakenOver)
{
    const std::wstring name = UniqueName("ChannelTaken");
    auto first = ShmChannel::Create(name, 1024);
    try
    {
        ShmChannel::Create(name, 1024);
        FAIL() << "a second channel of the same name was created";
    }
    catch (const std::runtime_error& error)
    {
        // The error carries errno EEXIST and names the request event, so the second Create fails
        // at that event.
        EXPECT_STREQ(error.what(),
                     ("Unable to create/open thread management request event: " + std::to_string(EEXIST)).c_str());
    }
    // The failed attempt removed nothing of the first channel.
    EXPECT_NO_THROW(ShmChannel::Open(name, 1024));
}

TEST(ShmChannelTest, AForkedChildThatEndsLeavesItsParentsNamesInPlace)
{
    const std::wstring name = UniqueName("ChannelForked");
    auto channel = ShmChannel::Create(name, 1024);
    // The child ends normally, closing its inherited copy as a static object would at exit.
    EXPECT_EXIT(
        {
            channel.reset();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // This Open would throw if the child's reset had removed the parent's names.
    EXPECT_NO_THROW(ShmChannel::Open(name, 1024));
}

TEST(ShmChannelTest, OpeningRefusesMissingForeignOrWrongSizedObjects)
{
    const std::wstring missing = UniqueName("ChannelMissing");
    // A name that was never created cannot be opened.
    EXPECT_THROW(ShmChannel::Open(missing, 1024), std::runtime_error);

    const std::wstring name = UniqueName("ChannelMode");
    auto channel = ShmChannel::Create(name, 1024);
    try
    {
        ShmChannel::Open(name, 2048);
        FAIL() << "a mapping of another size was opened";
    }
    catch (const std::runtime_error& error)
    {
        // The size mismatch surfaces as EINVAL for the mapping; the events opened fine before it.
        EXPECT_STREQ(error.what(),
                     ("Unable to create/open file mapping object for thread: " + std::to_string(EINVAL)).c_str());
    }

    // An object that others may use is not trusted.
    std::filesystem::permissions(ShmFile(name + L"_Mapping"), std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::add);
    // group_read stays on the mapping for the rest of the test.
    EXPECT_THROW(ShmChannel::Open(name, 1024), std::runtime_error);
    std::filesystem::permissions(ShmFile(L"sem." + name + L"_RequestEvent"), std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::add);
    try
    {
        ShmChannel::Open(name, 1024);
        FAIL() << "an event open to others was opened";
    }
    catch (const std::runtime_error& error)
    {
        // The mapping is still group-readable here, yet the error names the request event with
        // EACCES, so Open checks the request event before the mapping.
        EXPECT_STREQ(error.what(),
                     ("Unable to create/open thread management request event: " + std::to_string(EACCES)).c_str());
    }

    // Names that could leave the shared folder are refused before any system call.
    EXPECT_THROW(ShmChannel::Open(L"../etc/passwd", 1024), std::runtime_error);
    // Create refuses a name with a slash just as Open does.
    EXPECT_THROW(ShmChannel::Create(L"a/b", 1024), std::runtime_error);
}

TEST(ShmChannelTest, AWaitEndsWhenTheWatchedPeerEnds)
{
    const std::wstring name = UniqueName("ChannelWait");
    auto channel = ShmChannel::Create(name, 1024);
    std::promise<uint32_t> started;
    std::promise<void> release;
    // The thread publishes its id and then blocks until release, so it stays alive through the
    // first two waits.
    std::thread live([&] {
        started.set_value(Platform::CurrentThreadId());
        release.get_future().wait();
    });
    // Blocks until the thread has reported its id, so the watch targets the live thread.
    auto watch = Platform::ProcessWatch::ForThread(started.get_future().get());
    const int handles[] = {watch->Handle()};
    auto result = channel->ResponseEvent().Wait(handles, std::chrono::milliseconds(120));
    // No post and a live thread, so only the 120 ms timeout can end the wait.
    EXPECT_EQ(result.kind, Platform::NamedSemaphore::WaitResult::Kind::TimedOut);

    channel->ResponseEvent().Post();
    result = channel->ResponseEvent().Wait(handles, std::nullopt);
    // With no timeout, the pending post ends the wait and uses up the count.
    EXPECT_EQ(result.kind, Platform::NamedSemaphore::WaitResult::Kind::Posted);

    release.set_value();
    // After join the thread has ended, and the count is zero again, so the wait below can only end
    // as Ended.
    live.join();
    result = channel->ResponseEvent().Wait(handles, std::nullopt);
    EXPECT_EQ(result.kind, Platform::NamedSemaphore::WaitResult::Kind::Ended);
    // The index is the position of the ended watch in the handles array.
    EXPECT_EQ(result.index, 0u);
}
