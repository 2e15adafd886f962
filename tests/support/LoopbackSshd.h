#pragma once

// A throw-away OpenSSH daemon on 127.0.0.1 for tests: its own host key, a client key in a temporary
// authorized_keys, a known_hosts and an ssh config of its own; nothing under /etc or ~/.ssh is read or
// changed. The "host" is this machine and the user the one running the tests.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/ConditionWait.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

class LoopbackSshd
{
public:
    LoopbackSshd()
    {
        char pattern[] = "/tmp/yvd-sshd-XXXXXX";
        if (::mkdtemp(pattern) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        user = ::getpwuid(::geteuid())->pw_name;
        Run("ssh-keygen -q -t ed25519 -N '' -f " + dir + "/host_key");
        Run("ssh-keygen -q -t ed25519 -N '' -f " + dir + "/client_key");
        Run("cp " + dir + "/client_key.pub " + dir + "/authorized_keys && chmod 600 " + dir + "/authorized_keys");
        // The privilege-separation folder sshd insists on when it runs as root.
        if (::geteuid() == 0)
            std::filesystem::create_directories("/run/sshd");
        WriteFile(
            dir + "/ssh_config",
            "Host *\n  IdentityFile " + dir + "/client_key\n  IdentitiesOnly yes\n  UserKnownHostsFile " + dir
                + "/known_hosts\n  GlobalKnownHostsFile /dev/null\n  KexAlgorithms curve25519-sha256\n  LogLevel ERROR\n");
        // A free port may be taken again before sshd binds it (tests run in parallel): then another one.
        for (int attempt = 1;; ++attempt)
        {
            port = FreePort();
            // Root may log on with a key to this daemon only; passwords are never accepted. INFO level, for
            // the line that tells that it listens.
            WriteFile(dir + "/sshd_config", "ListenAddress 127.0.0.1\nPort " + std::to_string(port) + "\nHostKey " + dir
                                                + "/host_key\nPidFile none\nAuthorizedKeysFile " + dir
                                                + "/authorized_keys\nPermitRootLogin prohibit-password\n"
                                                  "PasswordAuthentication no\nKbdInteractiveAuthentication no\n"
                                                  "UsePAM no\nStrictModes no\nPrintMotd no\nPrintLastLog no\n"
                                                  "Banner none\nLogLevel INFO\n"
                                                + HostEnvironment());
            WriteKnownHosts(dir + "/host_key.pub");
            if (StartDaemon())
                break;
            if (attempt == 5 || Log().find("Address already in use") == std::string::npos)
            {
                const std::string log = Log();
                std::error_code ignored;
                std::filesystem::remove_all(dir, ignored);
                throw std::runtime_error("sshd did not start listening on port " + std::to_string(port) + ":\n" + log);
            }
        }
    }

    ~LoopbackSshd()
    {
        StopDaemon();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    LoopbackSshd(const LoopbackSshd&) = delete;
    LoopbackSshd& operator=(const LoopbackSshd&) = delete;

    // The client's command line, with the engine's login tokens for the user and the host.
    std::string SshCommand() const
    {
        return "ssh -F " + dir + "/ssh_config -p " + std::to_string(port) + " $USER$@$HOST$";
    }

    // The login's interactive shell on the host: its own login shell with its profile, or bash or dash
    // (/bin/sh) without any, started by the key's logon.
    enum class Shell
    {
        Login,
        Bash,
        Dash,
    };

    void UseRemoteShell(Shell chosen)
    {
        shell = chosen;
        WriteAuthorizedKeys();
    }

    // The host's shell finds programs in the folder first: the key's logon runs an interactive shell (bash
    // unless another is chosen) with the folder before the host's own PATH (a login shell would set PATH anew
    // from the system profile).
    void PrependRemotePath(const std::string& folder)
    {
        remotePath = folder;
        WriteAuthorizedKeys();
    }

    // A line of the login's profile, run by the key's logon before the interactive shell starts (bash unless
    // another is chosen), which inherits what it exports; a line without double quotes.
    void SetRemoteProfile(const std::string& line)
    {
        remoteProfile = line;
        WriteAuthorizedKeys();
    }

    // Makes the known_hosts file hold another key for the host, as after a changed host key.
    void ReplaceKnownHostKey()
    {
        Run("ssh-keygen -q -t ed25519 -N '' -f " + dir + "/other_key");
        WriteKnownHosts(dir + "/other_key.pub");
    }

    std::string dir;
    int port = 0;
    std::string user;

    // Whether a connection to the port on 127.0.0.1 is taken.
    static bool Accepts(int listeningPort)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(listeningPort));
        const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }

private:
    void WriteAuthorizedKeys()
    {
        std::ifstream key(dir + "/client_key.pub");
        std::stringstream text;
        text << key.rdbuf();
        std::string command = shell == Shell::Dash ? "exec /bin/sh -i" : "exec /bin/bash --noprofile --norc -i";
        if (!remotePath.empty())
            command = "PATH=" + remotePath + ":$PATH; export PATH; " + command;
        if (!remoteProfile.empty())
            command = remoteProfile + "; " + command;
        const bool ownShell = shell == Shell::Login && remotePath.empty() && remoteProfile.empty();
        WriteFile(dir + "/authorized_keys", (ownShell ? "" : "command=\"" + command + "\" ") + text.str());
    }

    // Starts sshd in the foreground as a child and waits until it says that it listens and its port takes a
    // connection; false, with the daemon reaped, when it ends or does not listen within the test's time.
    bool StartDaemon()
    {
        const std::string log = dir + "/sshd.log";
        std::filesystem::remove(log);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const std::string config = dir + "/sshd_config";
        const char* arguments[] = {"/usr/sbin/sshd", "-D", "-f", config.c_str(), "-E", log.c_str(), nullptr};
        const int failed =
            ::posix_spawn(&sshdProcess, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
        ::posix_spawn_file_actions_destroy(&actions);
        if (failed != 0)
        {
            sshdProcess = 0;
            throw std::runtime_error("cannot start /usr/sbin/sshd");
        }
        const std::string listening = "Server listening on 127.0.0.1 port " + std::to_string(port) + ".";
        const auto deadline = std::chrono::steady_clock::now() + ConditionWaitLimit();
        while (std::chrono::steady_clock::now() < deadline)
        {
            int status = 0;
            if (::waitpid(sshdProcess, &status, WNOHANG) == sshdProcess)
            {
                sshdProcess = 0;
                return false;
            }
            if (Log().find(listening) != std::string::npos && Accepts(port))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        StopDaemon();
        return false;
    }

    void StopDaemon()
    {
        if (sshdProcess <= 0)
            return;
        ::kill(sshdProcess, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (::waitpid(sshdProcess, nullptr, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                ::kill(sshdProcess, SIGKILL);
                ::waitpid(sshdProcess, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        sshdProcess = 0;
    }

    std::string Log() const
    {
        std::ifstream file(dir + "/sshd.log");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static void Run(const std::string& command)
    {
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("failed: " + command);
    }

    static void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    // The test cluster's port for psql on the host: the shell there does not inherit this environment.
    static std::string HostEnvironment()
    {
        const char* port = std::getenv("PGPORT");
        return port != nullptr && *port != '\0' ? std::string("SetEnv PGPORT=") + port + "\n" : std::string();
    }

    void WriteKnownHosts(const std::string& publicKeyFile)
    {
        std::ifstream key(publicKeyFile);
        std::stringstream text;
        text << key.rdbuf();
        WriteFile(dir + "/known_hosts", "[127.0.0.1]:" + std::to_string(port) + " " + text.str());
    }

    static int FreePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        {
            ::close(fd);
            throw std::runtime_error("no free port");
        }
        ::close(fd);
        return ntohs(address.sin_port);
    }

    pid_t sshdProcess = 0;
    Shell shell = Shell::Login;
    std::string remotePath;
    std::string remoteProfile;
};
