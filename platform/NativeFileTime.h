#pragma once
// The last-write time of a native file, read and set to the 100 ns without
// the file services: for what prepares and inspects files apart from them
// (test fixtures, the scenario runner's files). The standard library's
// std::filesystem::last_write_time keeps whole seconds alone on some
// systems. Links are followed.

#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"

namespace twindir::platform {

[[nodiscard]] FileTime NativeLastWriteTime(const std::filesystem::path& path,
                                           std::error_code& error);
[[nodiscard]] std::error_code SetNativeLastWriteTime(const std::filesystem::path& path,
                                                     FileTime time);

}  // namespace twindir::platform
