#pragma once

#include <cstdio>
#include <memory>

namespace Quorvelant::Platform
{
// Closes a C file when its owner goes, dropping the close's result. Where that result matters (a file that
// was written: a full disk may show only at the close), close it first with std::fclose(file.release()).
struct FileCloser
{
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// The one owner of a C file: what std::fopen, fdopen or CreateWorkFile opened.
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;
} // namespace Quorvelant::Platform
