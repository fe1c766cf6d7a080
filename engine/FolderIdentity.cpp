/*
 * Merges a registered reference folder with its mirror on the backup drive. Two passes each copy
 * newer or missing files from one folder into the other, sharing one Copier, then the report rows
 * are built and end with the drive row. MakeFoldersIdentical checks the selection and asks the
 * user. MergeFolderPass does the work for each file and returns rows and a copy count to the
 * report. The drives written are flushed once, after both passes.
 */
#include "engine/FolderIdentity.h"

#include <string>
#include <vector>

#include "engine/DriveRow.h"
#include "engine/EngineTexts.h"
#include "engine/RegisteredFolders.h"
#include "engine/SoleInBackupCounter.h"
#include "platform/PathText.h"
#include "platform/TextFormat.h"

namespace twindir::engine {

int MergeFolderPass(const Services& services, std::string_view first, std::string_view second,
                    SoleInBackupSink& sole_in_backup, Copier& copier, ReportRows& rows) {
  platform::FileSystem& fs = services.fs;
  int copied = 0;
  // Every attempted copy adds exactly one row, with mark on success and IdentityCopyFailedMark
  // otherwise.
  auto copy = [&](const std::string& name, const std::string& source, const std::string& target,
                  std::string_view receiving_folder, std::string_view mark) {
    const bool done = copier.Copy(source, target);
    if (done) ++copied;
    rows.push_back({name, std::string(done ? mark : texts::IdentityCopyFailedMark),
                    std::string(receiving_folder)});
  };

  auto failed = [&](const std::string& name, std::string_view folder) {
    rows.push_back({name, std::string(texts::IdentityCopyFailedMark), std::string(folder)});
  };

  // An unreadable first folder gives one failed row and no copies; a missing one gives no rows,
  // since ReadFolderFiles treats it as empty.
  const platform::Result<FolderFileNames> files = ReadFolderFiles(fs, services.order, first);
  if (!files.ok()) {
    failed(std::string(texts::FolderUnreadableRow), first);
    return 0;
  }
  for (const std::string& name : files.value().names) {
    const std::string a = platform::JoinPath(first, name);
    const std::string b = platform::JoinPath(second, name);
    // Only a file that is surely not there is copied as new: a copy as new
    // replaces whatever it finds, and a twin that an I/O error hid would be
    // lost under an older file.
    const platform::Result<platform::FileTime> twin = fs.ReadableFileTime(b);
    // AccessDenied counts as a twin that is there, so CompareTimeStamps decides: it reports the
    // twin as sole in backup instead of overwriting it as new.
    if (twin.ok() || twin.error() == platform::Error::AccessDenied) {
      switch (CompareTimeStamps(fs, a, b, sole_in_backup)) {
        case FirstNewer:
          copy(name, a, b, second, texts::ReplacedMark);
          break;
        case SecondNewer:
          copy(name, b, a, first, texts::ReplacedMark);
          break;
        case CannotCompare:
          failed(name, first);
          break;
        default:
          break;
      }
    } else if (!NamesNothing(twin.error())) {
      failed(name, second);
    } else {
      // A folder that cannot be created shows as the copy's failure.
      if (!fs.DirectoryExists(second)) (void)fs.CreateDirectory(second);
      copy(name, a, b, second, texts::AddedMark);
    }
  }
  for (const std::string& name : files.value().left_out) failed(name, first);
  return copied;
}

std::optional<IdentityReport> MakeFoldersIdentical(const Services& services,
                                                   folders::FolderTable& table, int selected_row,
                                                   std::string_view backup_drive,
                                                   SoleInBackupSink& sole_in_backup) {
  if (!table.ListLoaded || selected_row < 0 || selected_row >= RegisteredCount(table)) {
    return std::nullopt;
  }
  // F is a drive-form folder, "C:\..." at least: its drive, and the path
  // below the drive's root, go into the question and the mirror folder.
  const std::string& reference = table.RefFolders[selected_row];
  if (!platform::IsDriveFormPath(reference)) return std::nullopt;

  // For "C:\Data\Work", hard_disk_drive is "C:" and below_root is "Data\Work".
  const std::string hard_disk_drive = reference.substr(0, 2);
  const std::string below_root = reference.substr(3);
  const std::string drive(backup_drive);
  const std::string question = platform::Format(texts::IdentityQuestion.data(), drive.c_str(),
                                                hard_disk_drive.c_str(), below_root.c_str());
  if (!services.questions.Confirm(question, texts::IdentityCaption, BoxIcon::Question)) {
    return std::nullopt;
  }

  // With a backup_drive of "E:" and a reference of "C:\Data", mirror is "E:\Data".
  const std::string mirror = drive + reference.substr(2);
  SoleInBackupCounter sole(table, sole_in_backup);
  Copier copier(services.fs);
  IdentityReport report;
  // The mirror pass runs first so its rows lead the report; a copy gives the target the source's
  // time, so the second pass finds those pairs equal and skips them.
  report.copied += MergeFolderPass(services, mirror, reference, sole, copier, report.rows);
  report.copied += MergeFolderPass(services, reference, mirror, sole, copier, report.rows);
  // Each row so far is one copy or one failure, so the difference is the failure count, taken
  // before the summary rows are added.
  report.failed = static_cast<int>(report.rows.size()) - report.copied;
  copier.FlushTargets();

  if (report.rows.empty()) {
    report.rows.push_back({std::string(texts::IdenticalRowName),
                           std::string(texts::IdenticalRowMark),
                           std::string(texts::IdenticalRowFolder)});
    report.rows.push_back({});
  } else {
    report.rows.push_back({});
    report.rows.push_back({platform::Format(texts::FilesCopiedRow.data(), report.copied), "", ""});
  }
  report.free_megabytes = FreeMegabytes(services.fs, backup_drive);
  report.rows.push_back(DriveRow(backup_drive, report.free_megabytes));
  return report;
}

}  // namespace twindir::engine
