#pragma once
// The sole-file search: plain files that lie in one folder of a pair and
// have no file of the same name in the other.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Services.h"
#include "folders/FolderTable.h"
#include "platform/FileSystem.h"
#include "platform/NameOrder.h"

namespace twindir::engine {

// second\name for every name of first's file name list that second's
// files do not hold (neither among the names that take part nor among those
// left out), in first's list order; names are equal when they differ only
// in the case of single-byte ASCII letters. Empty unless both folders are
// directories that can be read. left_out, when given, receives second\name
// for each file of first that cannot take part, in name order.
[[nodiscard]] std::vector<std::string> FindSoleFiles(platform::FileSystem& fs,
                                                     const platform::NameOrder& order,
                                                     std::string_view first,
                                                     std::string_view second,
                                                     std::vector<std::string>* left_out = nullptr);

// A row of a sole-file window that names a file that cannot take part: its
// path or name followed by the failed mark. Copy and delete refuse it.
[[nodiscard]] std::string LeftOutRow(std::string_view path_or_name);
[[nodiscard]] bool IsLeftOutRow(std::string_view row);

// Backup mode, for the sole-files-in-backup window.
struct SoleFilesInBackup {
  // The hard-disk paths where a mirror folder's file is missing, over every
  // registered pair, sorted and each once, then a LeftOutRow for each file
  // of a mirror folder that cannot take part, then the count row of the
  // sole files (or NoSoleFilesInBackupRow when there is none).
  std::vector<std::string> rows;
  std::string heading;  // SoleFilesInBackupHeading with the backup drive
};

[[nodiscard]] SoleFilesInBackup SearchSoleFilesInBackup(const Services& services,
                                                        const folders::FolderTable& table,
                                                        char backup_drive_letter);

// Hard-disk mode, for the sole-files-on-disk window.
struct SoleFilesOnDisk {
  std::string folder_row;  // the folder grid row searched, as decimal text
  std::string heading;     // SoleFilesOnDiskHeading
  std::string folder;      // the reference folder searched
  // The bare names of the folder's files missing from its mirror folder,
  // then a LeftOutRow for each of its files that cannot take part, then the
  // count row of the sole files (or the row saying there is none); or the
  // one row saying the folder is missing.
  std::vector<std::string> rows;
};

// folder_text is the folder grid's text in selected_row: a reference folder,
// or a line of the empty-list notice when none is registered.
[[nodiscard]] SoleFilesOnDisk SearchSoleFilesOnDisk(const Services& services, int selected_row,
                                                    std::string_view folder_text,
                                                    char backup_drive_letter);

}  // namespace twindir::engine
