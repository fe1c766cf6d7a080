#pragma once
// Copying one sole file across, for the sole-file windows: the folder it
// goes into is made first, with every missing parent. Copies are the file
// services' safe copy, and the receiving drive is flushed afterwards.

#include <string_view>

#include "engine/NotCopied.h"
#include "platform/FileSystem.h"

namespace twindir::engine {

// Whether a sole file was copied (or found already there in the same
// version); when not, which file and why, for the box that says so.
struct SoleCopy {
  bool copied = false;
  NotCopied why{};  // its name is the target's full path
  explicit operator bool() const { return copied; }
};

// The backup copy of hard_disk_path (its first byte replaced by the backup
// drive letter) to hard_disk_path. Nothing is copied when the hard-disk
// folder cannot be made, nor over a hard-disk file that is newer than the
// backup copy (or whose time cannot be read).
SoleCopy RestoreSoleFileFromBackup(platform::FileSystem& fs, std::string_view hard_disk_path,
                                   char backup_drive_letter);

// folder\name to the same place on the backup drive, unless a backup file
// is there that is newer (or whose time cannot be read). The copy is tried
// also when the mirror folder cannot be made (it then fails).
SoleCopy CopySoleFileToBackup(platform::FileSystem& fs, std::string_view folder,
                              std::string_view name, char backup_drive_letter);

// The box for a sole file that was not copied, or not deleted, naming the
// file and the reason.
[[nodiscard]] std::string SoleFileNotCopiedText(const NotCopied& file);
[[nodiscard]] std::string SoleFileNotDeletedText(std::string_view path, platform::Error error);

}  // namespace twindir::engine
