#pragma once
// The files a command did not copy, and why, for the box that tells the
// user: each name with its reason, so that nothing is left out silently.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"

namespace twindir::engine {

struct NotCopied {
  std::string name;                               // the file's bare name
  bool kept_newer = false;                        // the target is newer and was kept
  platform::Error error = platform::Error::None;  // otherwise: why the copy failed
};

// Why a file was not copied, or not deleted, in the user's words.
[[nodiscard]] std::string_view ReasonText(platform::Error error);
[[nodiscard]] std::string_view ReasonText(const NotCopied& file);

// count_line (a "%d ..." text given the number of files), a blank line, and
// "name : reason" for the first ten files, then "ほか %d 個" for the rest.
[[nodiscard]] std::string NotCopiedText(std::string_view count_line,
                                        const std::vector<NotCopied>& files);

}  // namespace twindir::engine
