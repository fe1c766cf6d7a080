/*
 * Builds and inspects the scenario's files on the host: a drive-form path such as C:\a\b is mapped
 * under the folder given for its drive letter, and folders, files and appended lines are made
 * there. PrintListing and PrintContents report a folder's plain files or a file's text as Ls and
 * Cat records through a RecordPrinter. Every failure is thrown as a ScenarioError naming the
 * action and the drive-form path, while a missing folder or file is only a record with Exists 0.
 */
#include "scenario/ScenarioFiles.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/FileClock.h"
#include "platform/NativeFileTime.h"
#include "platform/TextFormat.h"
#include "platform/Utf8Paths.h"
#include "scenario/RecordPrinter.h"
#include "scenario/ScenarioError.h"

namespace twindir::scenario {
namespace fs = std::filesystem;

namespace {

// The message joins what, the drive-form path and the system's text, e.g. "cannot write C:\a.txt:
// " followed by the error's message.
[[noreturn]] void Fail(std::string_view what, std::string_view path, const std::error_code& error) {
  throw ScenarioError(std::string(what) + " " + std::string(path) + ": " + error.message());
}

// Wraps errno in the generic category, for stream failures that give no error_code of their own.
std::error_code LastError() { return {errno, std::generic_category()}; }

void SetLastWriteTime(const fs::path& native, platform::FileTime time,
                      std::string_view drive_path) {
  const std::error_code error = platform::SetNativeLastWriteTime(native, time);
  if (error) Fail("cannot set the time of", drive_path, error);
}

void WriteBytes(const fs::path& native, std::string_view bytes, std::ios::openmode mode,
                std::string_view drive_path) {
  std::ofstream out(native, std::ios::binary | mode);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the check makes a failure to flush the written bytes count as a write failure.
  out.close();
  if (!out) Fail("cannot write", drive_path, LastError());
}

void MakeParentFolders(const fs::path& native, std::string_view drive_path) {
  std::error_code error;
  // create_directories reports no error when the folders already exist, so a file in an existing
  // folder passes.
  fs::create_directories(native.parent_path(), error);
  if (error) Fail("cannot create the folder of", drive_path, error);
}

}  // namespace

// E.g. 2026-01-02 03:04:05 with nanosecond 5 gives 2026-01-02T03:04:05.000000005; a zero
// nanosecond leaves the fraction out, the form ParseDateTime reads back.
std::string FormatDateTime(const DateTime& time) {
  std::string text = platform::Format("%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month,
                                      time.day, time.hour, time.minute, time.second);
  if (time.nanosecond != 0) text += platform::Format(".%09d", time.nanosecond);
  return text;
}

std::string ScenarioFiles::NativePath(std::string_view drive_path) const {
  // Needs a letter and a colon; the letter is passed to drives_.Root as written.
  if (drive_path.size() < 2 || drive_path[1] != ':') {
    throw ScenarioError("not a drive-form path: " + std::string(drive_path));
  }
  const std::string* root = drives_.Root(drive_path[0]);
  if (root == nullptr) throw ScenarioError("no drive " + std::string(drive_path.substr(0, 2)));
  std::string native = *root;
  std::string_view rest = drive_path.substr(2);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\\'), rest.size());
    const std::string_view name = rest.substr(0, end);
    // end is rest.size() when no backslash remains, so the min keeps remove_prefix within the
    // view.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (name.empty() || name == ".") continue;
    if (name == "..")
      throw ScenarioError("a path may not go up with ..: " + std::string(drive_path));
    // Adds a slash only where the root or the last name does not end in one, so a root of /tmp/c/
    // gives no double slash.
    if (native.empty() || native.back() != '/') native += '/';
    native += name;
  }
  return native;
}

void ScenarioFiles::MakeFolder(std::string_view drive_path) const {
  std::error_code error;
  fs::create_directories(platform::PathFromUtf8(NativePath(drive_path)), error);
  if (error) Fail("cannot create", drive_path, error);
}

void ScenarioFiles::MakeFile(std::string_view drive_path, std::string_view bytes,
                             const DateTime& utc) const {
  const fs::path native = platform::PathFromUtf8(NativePath(drive_path));
  MakeParentFolders(native, drive_path);
  WriteBytes(native, bytes, std::ios::trunc, drive_path);
  SetLastWriteTime(native, platform::FileTimeFromUtc(utc), drive_path);
}

void ScenarioFiles::AppendToFile(std::string_view drive_path, std::string_view bytes) const {
  const fs::path native = platform::PathFromUtf8(NativePath(drive_path));
  std::error_code error;
  // Any error reading the old time counts as the file not existing: its folders are made and it
  // keeps the time of the write; an existing file gets its old time back after the append.
  const platform::FileTime before = platform::NativeLastWriteTime(native, error);
  const bool existed = !error;
  if (!existed) MakeParentFolders(native, drive_path);
  WriteBytes(native, bytes, std::ios::app, drive_path);
  if (existed) SetLastWriteTime(native, before, drive_path);
}

void ScenarioFiles::PrintListing(std::string_view drive_path, RecordPrinter& printer) const {
  const fs::path native = platform::PathFromUtf8(NativePath(drive_path));
  std::error_code error;
  // A missing path, one that cannot be checked, or one that is not a folder prints Ls.Exists=0
  // instead of failing.
  if (!fs::is_directory(native, error)) {
    printer.PrintUtf8("Ls.Exists", "0");
    return;
  }
  struct Listed {
    std::string name;
    platform::FileTime time;
    std::uintmax_t size;
  };
  std::vector<Listed> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(native, error)) {
    std::error_code entry_error;
    // Only regular files that are not symbolic links are listed; an entry whose kind, time or size
    // cannot be read is skipped and does not fail the listing.
    if (!entry.is_regular_file(entry_error) || entry.is_symlink(entry_error)) continue;
    const platform::FileTime time = platform::NativeLastWriteTime(entry.path(), entry_error);
    if (entry_error) continue;
    const std::uintmax_t size = entry.file_size(entry_error);
    if (!entry_error)
      files.push_back({platform::Utf8FromPath(entry.path().filename()), time, size});
  }
  // error is set only by opening the iterator, in which case the loop has run zero times.
  if (error) Fail("cannot list", drive_path, error);
  // Sorted by the bytes of the UTF-8 names, so the order does not depend on the order the host
  // lists entries in.
  std::sort(files.begin(), files.end(),
            [](const Listed& a, const Listed& b) { return a.name < b.name; });
  printer.PrintUtf8("Ls.Count", std::to_string(files.size()));
  for (const Listed& file : files) {
    // E.g. a 12-byte a.txt gives Ls[a.txt]=2026-01-02T03:04:05 12, its time in UTC.
    printer.PrintUtf8(
        "Ls[" + file.name + "]",
        FormatDateTime(platform::UtcFromFileTime(file.time)) + " " + std::to_string(file.size));
  }
}

void ScenarioFiles::PrintContents(std::string_view drive_path, RecordPrinter& printer) const {
  const fs::path native = platform::PathFromUtf8(NativePath(drive_path));
  std::error_code error;
  if (!fs::is_regular_file(native, error)) {
    printer.PrintUtf8("Cat.Exists", "0");
    return;
  }
  std::ifstream in(native, std::ios::binary);
  // Reads the whole file as bytes; Print then treats them as code page 932.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Only bad() fails: reading to the end always sets eof and fail, which are expected here.
  if (in.bad()) Fail("cannot read", drive_path, LastError());
  printer.Print("Cat.Text", bytes);
}

}  // namespace twindir::scenario
