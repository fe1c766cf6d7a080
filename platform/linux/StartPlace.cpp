// The start-up place of a Linux process: getcwd, the home folder from HOME,
// and the POSIX file services.

#include "platform/StartPlace.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/linux/LinuxFileSystem.h"

namespace twindir::platform {

std::string NativeCurrentDirectory() {
  char* cwd = getcwd(nullptr, 0);
  std::string directory = cwd ? cwd : "/";
  std::free(cwd);
  return directory;
}

DriveMap UserDriveMap(const std::string& native_start_directory) {
  const char* home = std::getenv("HOME");
  return DriveMap::ForUser(home ? home : "/", native_start_directory);
}

std::string UserFolder(const DriveMap& drives) {
  const char* home = std::getenv("HOME");
  return drives.UserFolder(home ? home : "/");
}

std::unique_ptr<FileSystem> OpenFileSystem(DriveMap drives, std::string current_directory) {
  return std::make_unique<LinuxFileSystem>(std::move(drives), std::move(current_directory));
}

}  // namespace twindir::platform
