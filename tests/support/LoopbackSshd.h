#pragma once

// A throw-away OpenSSH daemon on 127.0.0.1 for tests: its own host key, a client key in a temporary
// authorized_keys, a known_hosts and an ssh config of its own; nothing under /etc or ~/.ssh is read or
// changed. The "host" is this machine and the user the one running the tests.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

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
        port = FreePort();
        user = ::getpwuid(::geteuid())->pw_name;
        Run("ssh-keygen -q -t ed25519 -N '' -f " + dir + "/host_key");
        Run("ssh-keygen -q -t ed25519 -N '' -f " + dir + "/client_key");
        Run("cp " + dir + "/client_key.pub " + dir + "/authorized_keys && chmod 600 " + dir + "/authorized_keys");
        // The privilege-separation folder sshd insists on when it runs as root.
        if (::geteuid() == 0)
            std::filesystem::create_directories("/run/sshd");
        // Root may log on with a key to this daemon only; passwords are never accepted.
        WriteFile(dir + "/sshd_config", "ListenAddress 127.0.0.1\nPort " + std::to_string(port) + "\nHostKey " + dir
                                            + "/host_key\nPidFile " + dir + "/sshd.pid\nAuthorizedKeysFile " + dir
                                            + "/authorized_keys\nPermitRootLogin prohibit-password\n"
                                              "PasswordAuthentication no\nKbdInteractiveAuthentication no\n"
                                              "UsePAM no\nStrictModes no\nPrintMotd no\nPrintLastLog no\n"
                                              "Banner none\nLogLevel ERROR\n"
                                            + HostEnvironment());
        WriteKnownHosts(dir + "/host_key.pub");
        WriteFile(
            dir + "/ssh_config",
            "Host *\n  IdentityFile " + dir + "/client_key\n  IdentitiesOnly yes\n  UserKnownHostsFile " + dir
                + "/known_hosts\n  GlobalKnownHostsFile /dev/null\n  KexAlgorithms curve25519-sha256\n  LogLevel ERROR\n");
        // sshd listens before it detaches, so it takes connections once this returns.
        Run("/usr/sbin/sshd -f " + dir + "/sshd_config -E " + dir + "/sshd.log");
    }

    ~LoopbackSshd()
    {
        std::ifstream pidFile(dir + "/sshd.pid");
        pid_t pid = 0;
        if (pidFile >> pid && pid > 0)
            ::kill(pid, SIGTERM);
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

    // The host's shell finds programs in the folder first: the key's logon runs an interactive bash with the
    // folder before the host's own PATH (a login shell would set PATH anew from the system profile).
    void PrependRemotePath(const std::string& folder)
    {
        std::ifstream key(dir + "/client_key.pub");
        std::stringstream text;
        text << key.rdbuf();
        WriteFile(dir + "/authorized_keys", "command=\"PATH=" + folder
                                                + ":$PATH; export PATH; exec /bin/bash --noprofile --norc -i\" "
                                                + text.str());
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

private:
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
};
