#pragma once
// File services that pass every call to other file services: the base of
// every decorator and test double, which overrides only the calls it
// changes. A method added to FileSystem is forwarded here once.
//
// OpenFolderFiles goes to the inner services too, so that their fast reads
// by name are kept; a proxy that changes ReadableFileTime also overrides
// OpenFolderFiles with FileSystem::OpenFolderFiles, whose reads by name come
// back through the proxy.

#include "platform/FileSystem.h"

namespace twindir::platform {

class ProxyFileSystem : public FileSystem {
 public:
  explicit ProxyFileSystem(FileSystem& inner) : inner_(inner) {}

  std::string CurrentDirectory() override { return inner_.CurrentDirectory(); }
  bool FileExists(std::string_view path) override { return inner_.FileExists(path); }
  bool DirectoryExists(std::string_view path) override { return inner_.DirectoryExists(path); }
  Status CreateDirectory(std::string_view path) override { return inner_.CreateDirectory(path); }
  Status ForceDirectories(std::string_view path) override { return inner_.ForceDirectories(path); }
  Result<FileTime> ReadableFileTime(std::string_view path) override {
    return inner_.ReadableFileTime(path);
  }
  std::unique_ptr<FolderFiles> OpenFolderFiles(std::string_view folder) override {
    return inner_.OpenFolderFiles(folder);
  }
  Result<std::vector<DirEntry>> ListDirectory(std::string_view folder) override {
    return inner_.ListDirectory(folder);
  }
  Status CopyFile(std::string_view source, std::string_view target) override {
    return inner_.CopyFile(source, target);
  }
  Status DeleteFile(std::string_view path) override { return inner_.DeleteFile(path); }
  Result<std::uint64_t> FreeBytes(std::string_view root) override { return inner_.FreeBytes(root); }
  Result<std::string> ReadWholeFile(std::string_view path) override {
    return inner_.ReadWholeFile(path);
  }
  Status WriteWholeFile(std::string_view path, std::string_view bytes) override {
    return inner_.WriteWholeFile(path, bytes);
  }
  Status Flush(std::string_view path) override { return inner_.Flush(path); }

 protected:
  FileSystem& inner() { return inner_; }

 private:
  FileSystem& inner_;
};

}  // namespace twindir::platform
