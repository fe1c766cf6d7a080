#include "engine/Copier.h"

#include "platform/PathText.h"

namespace twindir::engine {

bool Copier::Copy(std::string_view source, std::string_view target) {
  return CopyReporting(source, target).ok();
}

platform::Status Copier::CopyReporting(std::string_view source, std::string_view target) {
  const platform::Status status = fs_.CopyFile(source, target);
  const bool done = status.ok();
  // A failed copy leaves its target as it was: nothing there to flush.
  if (done && target.size() >= 2 && target[1] == ':') {
    const char drive = platform::AsciiUpper(target[0]);
    if (target_drives_.find(drive) == std::string::npos) target_drives_ += drive;
  }
  return status;
}

Copier::OverOlder Copier::CopyOverOlder(std::string_view source, std::string_view target) {
  using platform::Error;
  const platform::Result<platform::FileTime> source_time = fs_.ReadableFileTime(source);
  if (!source_time.ok()) return {Outcome::Failed, source_time.error()};
  const platform::Result<platform::FileTime> target_time = fs_.ReadableFileTime(target);
  if (target_time.ok()) {
    if (target_time.value() > source_time.value()) return {Outcome::TargetNewer};
    if (target_time.value() == source_time.value()) return {Outcome::Same};
  } else if (target_time.error() != Error::NotFound &&
             target_time.error() != Error::NotADirectory) {
    // Something is there that cannot be compared (or is no file): it is not
    // replaced.
    return {Outcome::Failed, target_time.error()};
  }
  const platform::Status copied = CopyReporting(source, target);
  if (!copied.ok()) return {Outcome::Failed, copied.error()};
  return {Outcome::Copied};
}

void Copier::FlushTargets() {
  for (const char drive : target_drives_) {
    const std::string root{drive, ':', '\\'};
    // The copies are done whatever the flush says; there is nothing a
    // command could undo or retry, so its result is not shown.
    (void)fs_.Flush(root);
  }
  target_drives_.clear();
}

}  // namespace twindir::engine
