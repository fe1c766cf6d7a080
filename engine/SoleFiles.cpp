#include "engine/SoleFiles.h"

#include <unordered_map>

#include "engine/EngineTexts.h"
#include "engine/FolderListing.h"
#include "engine/RegisteredFolders.h"
#include "folders/FolderList.h"
#include "platform/PathText.h"
#include "platform/TextFormat.h"

namespace twindir::engine {

namespace {

// Every byte case-folded as if it were an ASCII letter. Names that
// AsciiCaseEqual finds equal get the same key, so the key narrows the search
// to a few candidates that AsciiCaseEqual then decides on.
std::string CoarseKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = platform::AsciiLower(c);
  return key;
}

}  // namespace

std::vector<std::string> FindSoleFiles(platform::FileSystem& fs, const platform::NameOrder& order,
                                       std::string_view first, std::string_view second,
                                       std::vector<std::string>* left_out) {
  if (!fs.DirectoryExists(first) || !fs.DirectoryExists(second)) return {};
  // A folder that cannot be read lists no sole file: a file of first would
  // look sole for want of second's names, and copying it across as sole
  // would replace its twin.
  platform::Result<FolderFileNames> first_read = ReadFolderFiles(fs, order, first);
  platform::Result<FolderFileNames> second_read = ReadFolderFiles(fs, order, second);
  if (!first_read.ok() || !second_read.ok()) return {};
  const FolderFileNames& first_files = first_read.value();
  const FolderFileNames& second_files = second_read.value();

  // A name second holds but cannot use is no sole file of first either.
  std::unordered_multimap<std::string, const std::string*> second_by_key;
  second_by_key.reserve(second_files.names.size() + second_files.left_out.size());
  for (const std::string& name : second_files.names) second_by_key.emplace(CoarseKey(name), &name);
  for (const std::string& name : second_files.left_out)
    second_by_key.emplace(CoarseKey(name), &name);

  std::vector<std::string> sole;
  for (const std::string& name : first_files.names) {
    const auto [begin, end] = second_by_key.equal_range(CoarseKey(name));
    bool found = false;
    for (auto it = begin; it != end && !found; ++it) {
      found = platform::AsciiCaseEqual(name, *it->second);
    }
    if (!found) sole.push_back(platform::JoinPath(second, name));
  }
  if (left_out) {
    for (const std::string& name : first_files.left_out)
      left_out->push_back(platform::JoinPath(second, name));
  }
  return sole;
}

std::string LeftOutRow(std::string_view path_or_name) {
  return std::string(path_or_name) + std::string(texts::CopyFailedMark);
}

bool IsLeftOutRow(std::string_view row) { return row.ends_with(texts::CopyFailedMark); }

SoleFilesInBackup SearchSoleFilesInBackup(const Services& services,
                                          const folders::FolderTable& table,
                                          char backup_drive_letter) {
  std::vector<std::string> paths;
  std::vector<std::string> left_out;
  const int count = RegisteredCount(table);
  for (int i = 0; i < count; ++i) {
    if (!platform::IsDriveFormPath(table.RefFolders[i])) continue;
    std::vector<std::string> sole = FindSoleFiles(
        services.fs, services.order, table.MirrorFolders[i], table.RefFolders[i], &left_out);
    paths.insert(paths.end(), std::make_move_iterator(sole.begin()),
                 std::make_move_iterator(sole.end()));
  }
  // A folder registered twice (in two spellings) finds its files twice; the
  // sorted list keeps each path once, and the count is of the rows shown.
  SoleFilesInBackup result;
  result.rows = platform::SortedNameList(std::move(paths), services.order);
  const int sole_count = static_cast<int>(result.rows.size());
  for (const std::string& path : left_out) result.rows.push_back(LeftOutRow(path));
  if (sole_count == 0) {
    result.rows.emplace_back(texts::NoSoleFilesInBackupRow);
  } else {
    result.rows.push_back(platform::Format(texts::SoleFilesInBackupCountRow.data(), sole_count));
  }
  result.heading = platform::Format(texts::SoleFilesInBackupHeading.data(), backup_drive_letter);
  return result;
}

SoleFilesOnDisk SearchSoleFilesOnDisk(const Services& services, int selected_row,
                                      std::string_view folder_text, char backup_drive_letter) {
  SoleFilesOnDisk result;
  result.folder_row = std::to_string(selected_row);
  result.heading = std::string(texts::SoleFilesOnDiskHeading);
  result.folder = std::string(folder_text);
  if (!folders::FolderExists(services.fs, folder_text)) {
    result.rows.emplace_back(texts::SoleFolderMissingRow);
    return result;
  }
  const std::string mirror = platform::MirrorPath(folder_text, backup_drive_letter);
  std::vector<std::string> left_out;
  for (const std::string& path :
       FindSoleFiles(services.fs, services.order, folder_text, mirror, &left_out)) {
    result.rows.push_back(platform::NameOf(path));
  }
  const int sole_count = static_cast<int>(result.rows.size());
  for (const std::string& path : left_out)
    result.rows.push_back(LeftOutRow(platform::NameOf(path)));
  if (sole_count == 0) {
    result.rows.emplace_back(texts::NoSoleFilesOnDiskRow);
  } else {
    result.rows.push_back(platform::Format(texts::SoleFilesOnDiskCountRow.data(), sole_count));
  }
  return result;
}

}  // namespace twindir::engine
