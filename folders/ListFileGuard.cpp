/*
 * Guard stores the list file's folder with its drive dropped and its backslashes normalised, so
 * that each later check matches a path on any drive by comparing that stored form and the file
 * name, ignoring ASCII case. Until Guard runs, folder_ is empty and every call passes straight
 * through to the inner services.
 */
#include "folders/ListFileGuard.h"

#include <algorithm>

#include "platform/PathText.h"

namespace twindir::folders {

namespace {

// A drive-form path after its drive letter and colon, every run of
// backslashes read as one (the file services do) and without a trailing
// one; empty for a path not in drive form. A trail byte of 0x5C is kept.
std::string AfterDrive(std::string_view path) {
  if (!platform::IsDriveFormPath(path)) return {};
  std::string out;
  bool after_backslash = false;
  // For `C:\\a\\\b\` the runs collapse to single backslashes and the trailing one is dropped,
  // giving `\a\b`.
  for (std::size_t i = 2; i < path.size(); ++i) {
    const char c = path[i];
    if (platform::IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < path.size()) {
      out += c;
      out += path[++i];
      after_backslash = false;
      continue;
    }
    if (c == '\\' && after_backslash) continue;
    out += c;
    after_backslash = c == '\\';
  }
  // The size check keeps a drive root's lone backslash: `C:\` gives `\`, not an empty string.
  if (after_backslash && out.size() > 1) out.pop_back();
  return out;
}

}  // namespace

void ListFileGuard::Guard(const StartupPaths& paths) {
  folder_ = AfterDrive(platform::FolderOf(paths.ListFilePath));
}

bool ListFileGuard::IsListFileOrTwin(std::string_view path) const {
  if (folder_.empty()) return false;
  const std::string after_drive = AfterDrive(path);
  if (after_drive.empty()) return false;
  // The drive letter is left out of the comparison, which is what makes the same folder on any
  // other drive count as the twin.
  const std::string folder = AfterDrive(platform::FolderOf(path));
  return platform::AsciiCaseEqual(folder, folder_) &&
         platform::AsciiCaseEqual(platform::NameOf(after_drive), ListFileName);
}

platform::Result<std::vector<platform::DirEntry>> ListFileGuard::ListDirectory(
    std::string_view folder) {
  platform::Result<std::vector<platform::DirEntry>> entries = inner().ListDirectory(folder);
  // A failed listing, or a listing of any other folder, is returned unchanged.
  if (!entries.ok() || folder_.empty() || !platform::AsciiCaseEqual(AfterDrive(folder), folder_))
    return entries;
  std::vector<platform::DirEntry> kept = std::move(entries).value();
  std::erase_if(kept, [](const platform::DirEntry& entry) {
    return platform::AsciiCaseEqual(entry.name, ListFileName);
  });
  return kept;
}

platform::Status ListFileGuard::CopyFile(std::string_view source, std::string_view target) {
  if (IsListFileOrTwin(source) || IsListFileOrTwin(target)) return platform::Error::AccessDenied;
  return inner().CopyFile(source, target);
}

platform::Status ListFileGuard::DeleteFile(std::string_view path) {
  if (IsListFileOrTwin(path)) return platform::Error::AccessDenied;
  return inner().DeleteFile(path);
}

}  // namespace twindir::folders
