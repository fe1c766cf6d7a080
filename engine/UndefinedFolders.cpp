/*
 * Lists and recounts the registered folders that are not directories now, creates a missing
 * folder, fills it from its other side, and finds the reference folder of a mirror folder.
 * MissingFolders is shared by the listing and both recounts, and each appends its own summary row
 * after it. Only RecountMissingOnBackup writes into the table, clearing MissingOnBackupCount when
 * nothing is missing. CopyFolderFiles counts through CopyTally, so its not_copied list has the
 * form NotCopiedText takes.
 */
#include "engine/UndefinedFolders.h"

#include "engine/Copier.h"
#include "engine/EngineTexts.h"
#include "engine/FolderListing.h"
#include "engine/RegisteredFolders.h"
#include "engine/UndefinedFoldersTexts.h"
#include "folders/FolderList.h"
#include "platform/PathText.h"
#include "platform/TextFormat.h"

namespace twindir::engine {

namespace {

std::vector<std::string> MissingFolders(platform::FileSystem& fs,
                                        const std::vector<std::string>& folders, int count) {
  std::vector<std::string> missing;
  // folders must hold at least count entries; the table order is kept.
  for (int i = 0; i < count; ++i) {
    if (!folders::FolderExists(fs, folders[i])) missing.push_back(folders[i]);
  }
  return missing;
}

// What follows a drive letter and its colon; empty for a shorter text.
std::string_view AfterDrive(std::string_view path) {
  // "D:" and "D" both give an empty view.
  return path.size() < 2 ? std::string_view() : path.substr(2);
}

}  // namespace

UndefinedFolders ListUndefinedFolders(platform::FileSystem& fs,
                                      const std::vector<std::string>& folders, int count) {
  // The summary counts rows before it is pushed: two missing folders a and b give rows a, b, then
  // FoldersMissingRow with 2. Unlike the recounts, none missing still gives that row with 0.
  UndefinedFolders missing{MissingFolders(fs, folders, count), {}};
  missing.rows.push_back(
      platform::Format(texts::FoldersMissingRow.data(), static_cast<int>(missing.rows.size())));
  return missing;
}

std::vector<std::string> RecountMissingOnHdd(platform::FileSystem& fs,
                                             const folders::FolderTable& table) {
  std::vector<std::string> rows = MissingFolders(fs, table.RefFolders, RegisteredCount(table));
  const int missing = static_cast<int>(rows.size());
  if (missing == 0) {
    rows.emplace_back(undefined_texts::NoFolderMissingOnHddRow);
  } else {
    rows.push_back(platform::Format(texts::FoldersMissingRow.data(), missing));
  }
  return rows;
}

std::vector<std::string> RecountMissingOnBackup(platform::FileSystem& fs,
                                                folders::FolderTable& table) {
  std::vector<std::string> rows = MissingFolders(fs, table.MirrorFolders, RegisteredCount(table));
  const int missing = static_cast<int>(rows.size());
  if (missing == 0) {
    rows.emplace_back(undefined_texts::NoFolderMissingOnBackupRow);
    // Only the backup side resets its table count; RecountMissingOnHdd leaves MissingOnHddCount as
    // it was.
    table.MissingOnBackupCount = 0;
  } else if (missing == 1) {
    // The singular text still receives the number, as the plural one does.
    rows.push_back(platform::Format(undefined_texts::OneFolderMissingOnBackupRow.data(), missing));
  } else {
    rows.push_back(platform::Format(undefined_texts::FoldersMissingOnBackupRow.data(), missing));
  }
  return rows;
}

bool CreateMissingFolder(platform::FileSystem& fs, std::string_view folder) {
  // Whether the folder is there afterwards is what counts, not how the
  // creation went: it may have been made meanwhile by someone else. A row
  // that is not a drive-form path names no folder to create.
  if (!platform::IsDriveFormPath(folder)) return false;
  (void)fs.ForceDirectories(folder);
  return fs.DirectoryExists(folder);
}

FolderFill CopyFolderFiles(platform::FileSystem& fs, const platform::NameOrder& order,
                           std::string_view source, std::string_view target) {
  FolderFill fill;
  const platform::Result<FolderFileNames> files = ReadFolderFiles(fs, order, source);
  if (!files.ok()) {
    // All counts stay at zero here, so this flag is the only sign that nothing was tried.
    fill.source_unreadable = true;
    return fill;
  }
  // A file that cannot take part is one the fill could not copy.
  for (const std::string& name : files.value().left_out) fill.Fail(name, platform::Error::BadPath);
  Copier copier(fs);
  for (const std::string& name : files.value().names) {
    fill.Count(name, copier.CopyOverOlder(platform::JoinPath(source, name),
                                          platform::JoinPath(target, name)));
  }
  // One flush after every copy, not after each file.
  copier.FlushTargets();
  return fill;
}

std::optional<std::string> ReferenceFolderOf(const folders::FolderTable& table,
                                             std::string_view mirror_folder) {
  const int count = RegisteredCount(table);
  for (int i = 0; i < count; ++i) {
    const std::string& reference = table.RefFolders[i];
    // The comparison starts after the drive letter and colon, so reference C:\Work matches mirror
    // E:\work; a reference shorter than two characters is skipped.
    if (reference.size() >= 2 &&
        platform::AsciiCaseEqual(AfterDrive(reference), AfterDrive(mirror_folder))) {
      return reference;
    }
  }
  return std::nullopt;
}

}  // namespace twindir::engine
