#pragma once
// File services that pass every call to real ones but fail the calls a test
// chooses, the way the file services report a failing medium: a failed copy
// or write leaves the old target as it was (the file services' own tests
// show that the real ones do), a refused read or listing changes nothing.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProxyFileSystem.h"

namespace twindir::test_support {

class FaultyFileSystem : public platform::ProxyFileSystem {
 public:
  using ProxyFileSystem::ProxyFileSystem;

  // Paths are code page 932 drive form, as the callers give them.
  std::set<std::string> failing_copy_targets;  // CopyFile to these fails: Io
  bool fail_copies = false;                    // every CopyFile fails: Io
  // Every CopyFile and WriteWholeFile fails with this, when not None: a
  // full (NoSpace) or write-protected (AccessDenied) medium.
  platform::Error write_error = platform::Error::None;
  std::set<std::string> failing_write_paths;  // WriteWholeFile of these fails: AccessDenied
  bool fail_reads = false;                    // every ReadWholeFile fails: Io
  // ReadableFileTime of these is refused, as for a file that another program
  // holds open for writing; the files are there all the same.
  std::set<std::string> unreadable_files;
  std::set<std::string> unlistable_folders;  // ListDirectory of these fails: AccessDenied

  platform::Result<platform::FileTime> ReadableFileTime(std::string_view path) override {
    if (unreadable_files.count(std::string(path)) != 0) return platform::Error::AccessDenied;
    return inner().ReadableFileTime(path);
  }
  std::unique_ptr<platform::FolderFiles> OpenFolderFiles(std::string_view folder) override {
    return FileSystem::OpenFolderFiles(folder);  // reads by name come back through this proxy
  }
  platform::Result<std::vector<platform::DirEntry>> ListDirectory(
      std::string_view folder) override {
    if (unlistable_folders.count(std::string(folder)) != 0) return platform::Error::AccessDenied;
    return inner().ListDirectory(folder);
  }
  platform::Status CopyFile(std::string_view source, std::string_view target) override {
    if (write_error != platform::Error::None) return write_error;
    if (fail_copies || failing_copy_targets.count(std::string(target)) != 0)
      return platform::Error::Io;
    return inner().CopyFile(source, target);
  }
  platform::Result<std::string> ReadWholeFile(std::string_view path) override {
    if (fail_reads) return platform::Error::Io;
    return inner().ReadWholeFile(path);
  }
  platform::Status WriteWholeFile(std::string_view path, std::string_view bytes) override {
    if (write_error != platform::Error::None) return write_error;
    if (failing_write_paths.count(std::string(path)) != 0) return platform::Error::AccessDenied;
    return inner().WriteWholeFile(path, bytes);
  }
};

}  // namespace twindir::test_support
