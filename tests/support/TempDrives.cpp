/*
 * Gives each test a set of drive letters, each backed by a folder inside a new temporary folder,
 * and file services opened over that letter-to-folder map. Tests name files in drive form such as
 * C:\a\b.txt, and Native turns that into the backing folder's path. The helpers write, read,
 * time-stamp, list and remove files there directly, outside the file services. The services are
 * opened through RebuildFileSystem, by the maker a test gives or else by the platform's own. The
 * destructor drops them before deleting the whole temporary folder.
 */
#include "tests/support/TempDrives.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/Cp932.h"
#include "platform/NativeFileTime.h"
#include "platform/StartPlace.h"
#include "platform/Utf8Paths.h"

namespace twindir::test_support {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path,
                       const std::error_code& error) {
  throw std::runtime_error(what + " " + path + ": " + error.message());
}

// A new folder of a name no other test has taken, in the temporary folder.
std::string MakeUniqueFolder() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const fs::path temp = fs::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    // A random number below one billion names the folder. create_directory returns false without
    // an error when the name is taken, which makes the loop try another name, up to 100 times.
    const fs::path folder = temp / ("twindir-test-" + std::to_string(random() % 1'000'000'000));
    std::error_code error;
    if (fs::create_directory(folder, error)) return platform::Utf8FromPath(folder);
    // Any other failure, such as an unwritable temporary folder, stops at once.
    if (error) Fail("cannot create", platform::Utf8FromPath(folder), error);
  }
  throw std::runtime_error("no free name for a temporary folder");
}

}  // namespace

// Converts UTF-8 test text to code page 932 bytes and throws for any character that code page
// cannot hold.
std::string Sjis(std::string_view utf8) {
  auto converted = platform::Utf8ToCp932(utf8);
  if (!converted) throw std::invalid_argument("not code page 932: " + std::string(utf8));
  return *converted;
}

TempDrives::TempDrives() : TempDrives(Options{}) {}

TempDrives::TempDrives(Options options, FileSystemMaker make_fs)
    : options_(std::move(options)), make_fs_(std::move(make_fs)), base_(MakeUniqueFolder()) {
  // Each letter gets a subfolder named after it, e.g. letter C gives base/C, and the letter is
  // mapped to that folder.
  for (char letter : options_.letters) {
    const std::string root = base_ + "/" + letter;
    std::error_code error;
    fs::create_directory(platform::PathFromUtf8(root), error);
    if (error) Fail("cannot create", root, error);
    map_.Map(letter, root);
  }
  RebuildFileSystem();
}

TempDrives::~TempDrives() {
  // The file services are dropped before the folders they were opened over are removed, and errors
  // while removing are ignored.
  fs_.reset();
  std::error_code ignored;
  fs::remove_all(platform::PathFromUtf8(base_), ignored);
}

void TempDrives::RebuildFileSystem() {
  // The old services are released before the new ones are opened, so the two never exist at once.
  fs_.reset();
  fs_ = make_fs_ ? make_fs_(map_, options_.current_directory)
                 : platform::OpenFileSystem(map_, options_.current_directory);
}

std::string TempDrives::Root(char letter) const {
  const std::string* root = map_.Root(letter);
  if (!root) throw std::invalid_argument(std::string("drive not mapped: ") + letter);
  return *root;
}

std::string TempDrives::Native(std::string_view path) const {
  // Drive form needs a letter and a colon; a letter that is not mapped throws from Root.
  if (path.size() < 2 || path[1] != ':')
    throw std::invalid_argument("not drive form: " + std::string(path));
  std::string native = Root(path[0]);
  std::string_view rest = path.substr(2);
  // Both backslash and slash separate, and empty pieces from doubled or leading separators are
  // skipped. For example, C:\a\\b.txt with C at base/C gives base/C/a/b.txt, and C: alone gives
  // base/C.
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find_first_of("\\/"), rest.size());
    if (end > 0) native.append("/").append(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return native;
}

void TempDrives::WriteFile(std::string_view path, std::string_view contents) {
  const std::string native = Native(path);
  std::ofstream out(platform::PathFromUtf8(native), std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  // The flush reports a failed open or write, but the error passed on is a generic I/O code, not
  // the system's own.
  if (!out.flush()) Fail("cannot write", native, std::make_error_code(std::errc::io_error));
}

void TempDrives::WriteFile(std::string_view path, std::string_view contents,
                           platform::FileTime mtime) {
  WriteFile(path, contents);
  // The time is set after the write, since writing changes it.
  SetTime(path, mtime);
}

void TempDrives::SetTime(std::string_view path, platform::FileTime mtime) {
  const std::string native = Native(path);
  const std::error_code error =
      platform::SetNativeLastWriteTime(platform::PathFromUtf8(native), mtime);
  if (error) Fail("cannot set the time of", native, error);
}

std::string TempDrives::ReadFile(std::string_view path) const {
  const std::string native = Native(path);
  std::ifstream in(platform::PathFromUtf8(native), std::ios::binary);
  if (!in) Fail("cannot open", native, std::make_error_code(std::errc::no_such_file_or_directory));
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

platform::FileTime TempDrives::ReadTime(std::string_view path) const {
  const std::string native = Native(path);
  std::error_code error;
  const platform::FileTime time =
      platform::NativeLastWriteTime(platform::PathFromUtf8(native), error);
  if (error) Fail("cannot read the time of", native, error);
  return time;
}

void TempDrives::MakeFolder(std::string_view path) {
  // Creates any missing parent folders. A failure throws std::filesystem's own error, not the
  // runtime_error the other helpers use.
  fs::create_directories(platform::PathFromUtf8(Native(path)));
}

bool TempDrives::Exists(std::string_view path) const {
  std::error_code error;
  // symlink_status does not follow links, so a dangling link counts as existing, and a failed
  // status check reads as not existing.
  return fs::exists(fs::symlink_status(platform::PathFromUtf8(Native(path)), error));
}

void TempDrives::Remove(std::string_view path) {
  const std::string native = Native(path);
  std::error_code error;
  // remove returns false both for a missing path and on an error, and either way this throws.
  if (!fs::remove(platform::PathFromUtf8(native), error)) Fail("cannot remove", native, error);
}

std::vector<std::string> TempDrives::NativeNames(std::string_view folder) const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(platform::PathFromUtf8(Native(folder)))) {
    names.push_back(platform::Utf8FromPath(entry.path().filename()));
  }
  // Sorted by the bytes of the UTF-8 names, so the result does not depend on the order of the
  // directory listing.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace twindir::test_support
