#pragma once
// File Add: the chosen hard-disk files of one folder are put under the
// program's care. Their folder is registered in the list file, and the files
// are copied into its mirror folder on the backup drive, which is created
// with every missing parent folder when needed. A file is copied only where
// the medium has none or an older one: a newer medium copy (edited on the
// other machine) is kept and named in the box.

#include <vector>

#include "engine/NotCopied.h"
#include "engine/Services.h"
#include "folders/FolderList.h"
#include "folders/FolderTable.h"

namespace twindir::engine {

// Shows what the list file operations of File Add leave, when they happen:
// a load's table, folder grid and too-many-folders box go to the
// main window before the command goes on.
class FolderListSink {
 public:
  virtual ~FolderListSink() = default;
  // The folder table and folder grid from now on, and the box when too_many.
  virtual void ApplyLoad(const folders::LoadResult& load) = 0;
  // A rewrite that did not reload: its box (the table is full, or the list
  // file could not be written, naming it).
  virtual void ShowRewriteFailure(const folders::RewriteResult& rewrite) = 0;
};

// The files failed and kept are told in one OK box with their reasons when
// there are any; a medium copy of the same time is left as it is, as done.
struct FileAddOutcome : CopyTally {
  enum class Stage {
    Cancelled,       // the dialog was cancelled; only the reload happened
    OnBackupDrive,   // the files chosen lie on the backup drive: refused in a box
    NotRegistered,   // the list file could not be written: nothing else was done
    NoMirrorFolder,  // the mirror folder cannot be made (CannotCreateDirectory); the
                     // folder stays registered
    Copied,          // the copies were attempted
  };
  FileAddOutcome(Stage reached = Stage::Cancelled)
      : stage(reached) {}  // NOLINT: implicit on purpose, `return {Stage::Cancelled};`
  Stage stage;
};

// current is the folder table the main window holds now; every table that
// follows reaches the window through sink.
[[nodiscard]] FileAddOutcome AddFilesToBackup(const Services& services, folders::FolderList& list,
                                              const folders::FolderTable& current,
                                              FolderListSink& sink);

}  // namespace twindir::engine
