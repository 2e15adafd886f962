#pragma once

#include <string>

// Takes standard output and standard error aside into private temporary files while the terminal screen
// is up (the run's result protocol and messages would tear the screen), and writes them to the real
// descriptors when it ends, in that order.
class OutputCapture
{
public:
    OutputCapture() = default;
    ~OutputCapture();
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    // False, with the reason in GetError, when the descriptors cannot be taken aside.
    bool Start();
    // What standard output received since the last call.
    std::string TakeNewOutput();
    // Gives the descriptors back and writes out what they received; also done by the destructor.
    void Stop();
    const std::string& GetError() const { return error; }

private:
    struct Stream
    {
        int descriptor = -1;
        int saved = -1;
        int file = -1;
    };
    bool TakeAside(Stream& stream, int descriptor);
    void GiveBack(Stream& stream);

    Stream output;
    Stream errorStream;
    long long outputRead = 0;
    std::string error;
};
