#pragma once
// The copies of one command. Each copy is the file services' safe copy (a
// temporary file, made durable, renamed over the target if the target is
// still the file it was), so an interrupted command leaves every file in its
// old or its new version. The drives that received a copy are flushed once,
// at the end of the command, so that the renames too are on the media when
// the report appears.

#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace twindir::engine {

class Copier {
 public:
  explicit Copier(platform::FileSystem& fs) : fs_(fs) {}

  // Copies source over target, the target getting the source's last-write
  // time; true when the copy is done.
  [[nodiscard]] bool Copy(std::string_view source, std::string_view target);
  // The same, with the file services' answer.
  [[nodiscard]] platform::Status CopyReporting(std::string_view source, std::string_view target);

  // Copies source over target only where there is no target or an older
  // one: a target written at the same time is left as it is (Same), a
  // newer one is kept (TargetNewer). A target whose time cannot be read is
  // not replaced (Failed).
  enum class Outcome { Copied, Same, TargetNewer, Failed };
  struct OverOlder {
    Outcome outcome = Outcome::Failed;
    platform::Error error = platform::Error::None;  // Failed: why
  };
  [[nodiscard]] OverOlder CopyOverOlder(std::string_view source, std::string_view target);

  // Flushes each drive that received a copy since the last flush.
  void FlushTargets();

 private:
  platform::FileSystem& fs_;
  std::string target_drives_;  // upper-case drive letters, each once
};

}  // namespace twindir::engine
