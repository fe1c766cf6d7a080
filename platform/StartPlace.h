#pragma once
// What a program learns from the system it runs on when it starts: the
// folder it was started in, the user's drive map, and the file services
// over a drive map. Each system's folder implements these.

#include <memory>
#include <string>

#include "platform/DriveMap.h"
#include "platform/FileSystem.h"

namespace twindir::platform {

// The process's current directory as a native path (UTF-8).
[[nodiscard]] std::string NativeCurrentDirectory();

// The drive map of the user running the program, started in
// native_start_directory: TWINDIR_DRIVES when set and well formed, otherwise
// the system's default map.
[[nodiscard]] DriveMap UserDriveMap(const std::string& native_start_directory);

// The folder where the user keeps their own files (home on Linux, the
// documents folder on Windows) in drive form, where file dialogs open
// before the user has chosen a file; empty when no drive holds it.
[[nodiscard]] std::string UserFolder(const DriveMap& drives);

// The system's real file services over drives; current_directory is what
// CurrentDirectory() reports (drive form, code page 932).
[[nodiscard]] std::unique_ptr<FileSystem> OpenFileSystem(DriveMap drives,
                                                         std::string current_directory);

}  // namespace twindir::platform
