#pragma once
// File services for the commands, under which the list file the program was
// started with never takes part in a command: it and its twin (the file of
// its name in the folder of the same path on any other drive, which the
// mirror-path rule pairs with it) are left out of their folders' listings,
// and copying onto or from either, or deleting either, is refused with
// AccessDenied. Everything else passes through. The list file operations
// read and write the list file through the services underneath.

#include <string>
#include <string_view>
#include <vector>

#include "folders/StartupPaths.h"
#include "platform/ProxyFileSystem.h"

namespace twindir::folders {

class ListFileGuard final : public platform::ProxyFileSystem {
 public:
  using ProxyFileSystem::ProxyFileSystem;

  // The list file to keep out, from now on; until then nothing is kept out.
  void Guard(const StartupPaths& paths);

  // True when path names the list file or its twin on another drive.
  [[nodiscard]] bool IsListFileOrTwin(std::string_view path) const;

  platform::Result<std::vector<platform::DirEntry>> ListDirectory(std::string_view folder) override;
  platform::Status CopyFile(std::string_view source, std::string_view target) override;
  platform::Status DeleteFile(std::string_view path) override;

 private:
  std::string folder_;  // the list file's folder after its drive, one backslash between names
};

}  // namespace twindir::folders
