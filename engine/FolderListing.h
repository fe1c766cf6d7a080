#pragma once
// The two operations every command stands on: the sorted list of the plain
// files of a folder, and the comparison of two files by last-write time.

#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/NameOrder.h"

namespace twindir::engine {

// True for the errors that say a path names nothing to read: nothing is
// there, or something else than what was looked for (a folder where a file
// was expected, a link, a name no file may have).
[[nodiscard]] bool NamesNothing(platform::Error error);

// The plain files of a folder (no subfolders, hidden or system entries),
// as the commands see them.
struct FolderFileNames {
  // The bare names of the files that take part, as a sorted name list.
  std::vector<std::string> names;
  // The shown names of the files that cannot, in name order: a name code
  // page 932 has no form for (with its stand-in character), a name whose
  // form another entry shares, and every name of a set that the name order
  // finds equal (a.txt beside A.TXT on a case-sensitive file system). A
  // lookup of either spelling in the other folder of a pair could land on
  // the file of the other: none of them is copied, compared or deleted.
  std::vector<std::string> left_out;
};

// The files of folder. A folder that is not there has no files; a folder
// that is there but cannot be read (an I/O error, no access, its medium
// gone) gives the error, for the commands that show it. There is no limit
// on the count.
[[nodiscard]] platform::Result<FolderFileNames> ReadFolderFiles(platform::FileSystem& fs,
                                                                const platform::NameOrder& order,
                                                                std::string_view folder);

// The names of ReadFolderFiles, a folder that cannot be read giving none.
[[nodiscard]] std::vector<std::string> ListFolderFiles(platform::FileSystem& fs,
                                                       const platform::NameOrder& order,
                                                       std::string_view folder);

// True when path cannot stand for one file: a shown name holding the
// stand-in character, or a name whose form several files of its folder
// share. Copy and delete refuse such a path with a box.
[[nodiscard]] bool NamesNoOneFile(platform::FileSystem& fs, std::string_view path);

enum ComparisonResult : int {
  NoCopy = 10,       // equal times, or one of the two is not there or cannot be opened
  FirstNewer = 11,   // the first file was written last
  SecondNewer = 12,  // the second file was written last
  // A file that is there could not be read (an I/O error, its medium gone;
  // for the first file also no access): not copied, and shown as a failure.
  CannotCompare = 13,
};

// Receives the second file of a comparison whose first file could be opened
// and whose second could not: in an update run, a backup file's hard-disk
// twin that is missing or cannot be opened.
class SoleInBackupSink {
 public:
  virtual ~SoleInBackupSink() = default;
  virtual void AppendSoleInBackup(const std::string& hard_disk_path) = 0;
};

[[nodiscard]] ComparisonResult CompareTimeStamps(platform::FileSystem& fs, std::string_view first,
                                                 std::string_view second, SoleInBackupSink& sink);

// The same comparison of the files of one name in two folders, each folder
// found once for all its names; second_folder is the second folder's path,
// for the sink.
[[nodiscard]] ComparisonResult CompareTimeStamps(platform::FolderFiles& first,
                                                 platform::FolderFiles& second,
                                                 std::string_view second_folder,
                                                 std::string_view name, SoleInBackupSink& sink);

}  // namespace twindir::engine
