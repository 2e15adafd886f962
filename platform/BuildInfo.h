#pragma once

// Texts fixed when the build was configured.
namespace Quorvelant::Platform
{
// Four dotted numbers: major.minor.patch.build.
const char* GetBuildFileVersion();
// The product version: the file version with its last number 0.
const char* GetBuildProductVersion();
// yymmdd-hhmmss
const char* GetBuildStamp();
const char* GetBuildCopyright();
} // namespace Quorvelant::Platform
