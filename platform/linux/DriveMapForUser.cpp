// The default drive map of a Linux user: home, the root, and the medium the
// program is started from.

#include <sys/stat.h>

#include <cstdlib>

#include "platform/DriveMap.h"

namespace twindir::platform {

namespace {

// The mount point holding path: the highest folder on the same device.
std::string MountPointOf(const std::string& path) {
  std::string current = path;
  struct stat st {};
  if (stat(current.c_str(), &st) != 0) return "/";
  while (current != "/") {
    const std::size_t slash = current.rfind('/');
    std::string parent = slash == 0 ? "/" : current.substr(0, slash);
    struct stat parent_st {};
    if (stat(parent.c_str(), &parent_st) != 0 || parent_st.st_dev != st.st_dev) break;
    current = std::move(parent);
  }
  return current;
}

// True when both folders lie on one file system (one that cannot be
// examined counts as the same, so that it gets no letter of its own).
bool OnSameFileSystem(const std::string& a, const std::string& b) {
  struct stat a_st {};
  struct stat b_st {};
  if (stat(a.c_str(), &a_st) != 0 || stat(b.c_str(), &b_st) != 0) return true;
  return a_st.st_dev == b_st.st_dev;
}

}  // namespace

DriveMap DriveMap::ForUser(const std::string& home, const std::string& start_dir) {
  if (const char* map_text = std::getenv("TWINDIR_DRIVES")) {
    if (auto parsed = Parse(map_text)) return *std::move(parsed);
  }
  DriveMap map;
  const std::string home_root = NormalizeRoot(home);
  map.Map('C', home_root);
  map.Map('Z', "/");
  char* real = realpath(start_dir.c_str(), nullptr);
  const std::string start = real ? real : NormalizeRoot(start_dir);
  std::free(real);
  // The start-up folder's file system gets a letter of its own wherever it
  // is mounted (a medium mounted at ~/usb included), unless it is the file
  // system of C: or Z: itself.
  const std::string mount = MountPointOf(start);
  if (!OnSameFileSystem(mount, home_root) && !OnSameFileSystem(mount, "/")) {
    for (char letter = 'D'; letter < 'Z'; ++letter) {
      if (!map.Root(letter)) {
        map.Map(letter, mount);
        break;
      }
    }
  }
  return map;
}

}  // namespace twindir::platform
