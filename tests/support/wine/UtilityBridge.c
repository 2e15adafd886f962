/* A console program for Wine that stands for a Linux program: started by Wine's cmd as NAME.exe, it runs
 * $STANDIN_LINUX_DIR/NAME with its own arguments (a "Z:\" path turned back into a Linux path), copies the
 * program's output and error output to its standard handles (a Linux program started by cmd directly would
 * run detached, without them) and ends with the program's exit code. */
#include <windows.h>

#include <ctype.h>
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

static char* LinuxPath(const char* argument)
{
    char* copy = strdup(argument);
    if ((copy[0] == 'Z' || copy[0] == 'z') && copy[1] == ':' && copy[2] == '\\')
    {
        memmove(copy, copy + 2, strlen(copy + 2) + 1);
        for (char* c = copy; *c; ++c)
            if (*c == '\\')
                *c = '/';
    }
    return copy;
}

// Copies what is there; false at the end of the stream.
static int Pump(int from, HANDLE to)
{
    char buffer[4096];
    ssize_t got;
    do
        got = read(from, buffer, sizeof buffer);
    while (got < 0 && errno == EINTR);
    if (got <= 0)
        return 0;
    DWORD written = 0;
    WriteFile(to, buffer, (DWORD)got, &written, NULL);
    return 1;
}

int main(int argc, char** argv)
{
    char folder[2048];
    if (!GetEnvironmentVariableA("STANDIN_LINUX_DIR", folder, sizeof folder))
    {
        fprintf(stderr, "STANDIN_LINUX_DIR is not set\n");
        return 127;
    }
    // The program gets the Windows environment (the variables the caller set), with a Linux PATH.
    char* block = GetEnvironmentStringsA();
    size_t count = 0;
    for (char* entry = block; *entry; entry += strlen(entry) + 1)
        ++count;
    char** environment = calloc(count + 2, sizeof *environment);
    size_t used = 0;
    environment[used++] = "PATH=/usr/local/bin:/usr/bin:/bin";
    for (char* entry = block; *entry; entry += strlen(entry) + 1)
        if (strncasecmp(entry, "PATH=", 5) != 0 && entry[0] != '=')
            environment[used++] = entry;
    char name[MAX_PATH];
    GetModuleFileNameA(NULL, name, sizeof name);
    char* base = strrchr(name, '\\');
    base = base ? base + 1 : name;
    char* dot = strrchr(base, '.');
    if (dot)
        *dot = '\0';
    char program[4096];
    snprintf(program, sizeof program, "%s/%s", folder, base);
    for (char* c = program + strlen(folder); *c; ++c)
        *c = (char)tolower((unsigned char)*c);

    char** arguments = calloc((size_t)argc + 1, sizeof *arguments);
    arguments[0] = program;
    for (int i = 1; i < argc; ++i)
        arguments[i] = LinuxPath(argv[i]);

    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return 127;
    const pid_t child = fork();
    if (child == 0)
    {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        execve(program, arguments, environment);
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    struct pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    while (open > 0)
    {
        if (poll(fds, 2, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i)
        {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            if (!Pump(fds[i].fd, GetStdHandle(i == 0 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE)))
            {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
        ;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
