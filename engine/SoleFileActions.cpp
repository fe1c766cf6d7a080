#include "engine/SoleFileActions.h"

#include "engine/Copier.h"
#include "engine/EngineTexts.h"
#include "platform/PathText.h"
#include "platform/TextFormat.h"

namespace twindir::engine {

namespace {

// source over target where target is missing or older; the drive flushed.
SoleCopy CopyOverOlderAndFlush(platform::FileSystem& fs, std::string_view source,
                               std::string_view target) {
  Copier copier(fs);
  const Copier::OverOlder done = copier.CopyOverOlder(source, target);
  copier.FlushTargets();
  switch (done.outcome) {
    case Copier::Outcome::Copied:
    case Copier::Outcome::Same:
      return {true};
    case Copier::Outcome::TargetNewer:
      return {false, {std::string(target), true}};
    case Copier::Outcome::Failed:
      break;
  }
  return {false, {std::string(target), false, done.error}};
}

}  // namespace

SoleCopy RestoreSoleFileFromBackup(platform::FileSystem& fs, std::string_view hard_disk_path,
                                   char backup_drive_letter) {
  // The rows of an update run also name twins that were there but could not
  // be read; such a file may have been written since, and is not replaced by
  // an older backup copy.
  const std::string backup_path = platform::MirrorPath(hard_disk_path, backup_drive_letter);
  const std::string folder = platform::FolderOf(hard_disk_path);
  if (!fs.DirectoryExists(folder)) {
    (void)fs.ForceDirectories(folder);
    if (!fs.DirectoryExists(folder)) {
      return {false, {std::string(hard_disk_path), false, platform::Error::NotADirectory}};
    }
  }
  return CopyOverOlderAndFlush(fs, backup_path, hard_disk_path);
}

SoleCopy CopySoleFileToBackup(platform::FileSystem& fs, std::string_view folder,
                              std::string_view name, char backup_drive_letter) {
  // The list may be older than the medium: a backup file that appeared
  // since and is newer than the hard-disk file is not replaced.
  const std::string source = platform::JoinPath(folder, name);
  const std::string target = platform::MirrorPath(source, backup_drive_letter);
  const std::string mirror = platform::MirrorPath(folder, backup_drive_letter);
  // A mirror folder that cannot be made makes the copy fail; it is tried
  // all the same, and the refreshed list then still shows the file.
  if (!fs.DirectoryExists(mirror)) (void)fs.ForceDirectories(mirror);
  return CopyOverOlderAndFlush(fs, source, target);
}

std::string SoleFileNotCopiedText(const NotCopied& file) {
  return platform::Format(texts::SoleFileNotCopied.data(), file.name.c_str(),
                          std::string(ReasonText(file)).c_str());
}

std::string SoleFileNotDeletedText(std::string_view path, platform::Error error) {
  return platform::Format(texts::SoleFileNotDeleted.data(), std::string(path).c_str(),
                          std::string(ReasonText(error)).c_str());
}

}  // namespace twindir::engine
