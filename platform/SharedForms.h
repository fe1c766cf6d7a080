#pragma once
// A listing's entries that share one code page 932 form: each of them could
// be meant by that name, so none may be looked up by it.

#include <vector>

#include "platform/FileSystem.h"

namespace twindir::platform {

// Marks Ambiguous every entry whose form another entry of the listing has.
void MarkSharedForms(std::vector<DirEntry>& entries);

}  // namespace twindir::platform
