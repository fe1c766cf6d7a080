#pragma once
// The file services on Windows, over a drive map.

#include <memory>
#include <string>

#include "platform/DriveMap.h"
#include "platform/FileSystem.h"

namespace twindir::platform {

class Win32Calls;

class WindowsFileSystem : public FileSystem {
 public:
  // current_directory is what CurrentDirectory() reports: the start-up
  // directory in drive form (or network form), code page 932. Each drive's
  // root is remembered as the volume and folder it is now; when a later
  // call finds another there (another medium in the drive, another folder
  // at a mapped root), the drive counts as gone: nothing is created or
  // written there. Every Win32 call goes through calls (tests pass calls
  // that fail on cue; null: Windows itself).
  //
  // Not thread-safe: one object serves one thread, reusing its buffers.
  WindowsFileSystem(DriveMap drives, std::string current_directory, Win32Calls* calls = nullptr);
  ~WindowsFileSystem() override;

  std::string CurrentDirectory() override;
  bool FileExists(std::string_view path) override;
  bool DirectoryExists(std::string_view path) override;
  Status CreateDirectory(std::string_view path) override;
  Status ForceDirectories(std::string_view path) override;
  Result<FileTime> ReadableFileTime(std::string_view path) override;
  Result<std::vector<DirEntry>> ListDirectory(std::string_view folder) override;
  Status CopyFile(std::string_view source, std::string_view target) override;
  Status DeleteFile(std::string_view path) override;
  Result<std::uint64_t> FreeBytes(std::string_view root) override;
  Result<std::string> ReadWholeFile(std::string_view path) override;
  Status WriteWholeFile(std::string_view path, std::string_view bytes) override;
  Status Flush(std::string_view path) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace twindir::platform
