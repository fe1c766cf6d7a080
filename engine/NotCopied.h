#pragma once
// The files a command did not copy, and why, for the box that tells the
// user: each name with its reason, so that nothing is left out silently.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Copier.h"
#include "platform/Status.h"

namespace twindir::engine {

struct NotCopied {
  std::string name;                               // the file's bare name
  bool kept_newer = false;                        // the target is newer and was kept
  platform::Error error = platform::Error::None;  // otherwise: why the copy failed
};

// What a command that copies files only over older ones did with them: the
// counts, and each file not copied named with why.
struct CopyTally {
  int copied = 0;
  int failed = 0;
  int kept = 0;                         // the target is newer: not replaced
  std::vector<NotCopied> not_copied{};  // the files failed and kept, with why

  // Counts what CopyOverOlder did with the file name; a target of the same
  // time, left as it is, counts as copied.
  void Count(std::string name, const Copier::OverOlder& done);
  // Counts the file name as failed for error, without a copy tried.
  void Fail(std::string name, platform::Error error);
};

// Why a file was not copied, or not deleted, in the user's words.
[[nodiscard]] std::string_view ReasonText(platform::Error error);
[[nodiscard]] std::string_view ReasonText(const NotCopied& file);

// count_line (a "%d ..." text given the number of files), a blank line, and
// "name : reason" for the first ten files, then "ほか %d 個" for the rest.
[[nodiscard]] std::string NotCopiedText(std::string_view count_line,
                                        const std::vector<NotCopied>& files);

}  // namespace twindir::engine
