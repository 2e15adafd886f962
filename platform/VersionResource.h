#pragma once

#include "platform/CString.h"
#include "platform/VersionBlock.h"

namespace Quorvelant::Util
{
// Reads the program's texts from a version block (this executable's own unless another is given): the
// first translation with a company name supplies them all; a text the block lacks reads as empty.
// Returns an empty text on success, else why it failed; outputs written before a failure keep their values.
CString GetOEMStringsFromVersionResource(CString& modulePath, CString& companyName, CString& privateBuild,
                                         CString& productName, CString& internalName, CString& fileDescription,
                                         CString& fileVersion, CString& specialBuild, CString& legalCopyright,
                                         const Platform::VersionBlock* block = &Platform::GetModuleVersionBlock());
} // namespace Quorvelant::Util
