#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <sys/types.h>

namespace Quorvelant::Platform
{
// How a stop request (SIGTERM from a scheduler, SIGINT, SIGHUP) ends the process: the signals are blocked in
// every thread and taken by one thread of their own with sigwait, so nothing runs in a signal handler. On
// a stop that thread ends the process groups of the children it knows (SIGKILL, then waits for their
// leaders), removes the private files it knows, has the reporter write the result and ends the process
// with code 0. From the moment a stop begins no child is started and no work file is created any more:
// the thread that tries waits until the process has ended.
class RunStop
{
public:
    // Writes the result of a stopped run; called on the stop thread with the text that says why.
    using Reporter = std::function<void(const std::string& reason)>;

    // Blocks the stop signals in the calling thread, so in every thread started after it, and starts the
    // thread that takes them. Call it before anything else of the process runs (a constructor that runs
    // before any other), before any other thread exists; later calls do nothing. A signal that the process
    // was started with ignored (nohup) stays ignored.
    static void TakeStopSignals();

    // The reporter of the stop; an empty one reports nothing (the run has given its result). Until one is
    // set, a stop writes "-2" and the reason on standard output.
    static void SetReporter(Reporter reporter);

    // Held while a child is started or a work file is created, so that no stop begins in between; once a
    // stop has begun it blocks until the process ends.
    static std::unique_lock<std::recursive_mutex> HoldOff();

    // The process group of a started child (its leader's pid). The group must be forgotten before its
    // leader is reaped, so that a stop never signals a group id that was given away again.
    static void AddProcessGroup(pid_t leader);
    static void ForgetProcessGroup(pid_t leader);

    // A file that holds a secret while it exists, or the run's work-file lock; a stop removes it.
    static void AddPrivateFile(const std::string& path);
    static void ForgetPrivateFile(const std::string& path);

    // A shared-memory object or semaphore (its system name, "/" + name) that this process created; a stop
    // removes it.
    static void AddIpcObject(const std::string& path, bool semaphore);
    static void ForgetIpcObject(const std::string& path, bool semaphore);

    // The text of a stop by that signal: "The run was stopped: the process received SIGTERM."
    static std::string StopReason(int signal);
};
} // namespace Quorvelant::Platform
