/*
 * Turns what a copy only over older files did into counts and a list of the files not copied, each
 * with a reason in the user's words, and writes that list as the text of a box. CopyTally::Count
 * sorts each copy outcome into a count, and Fail records a file that was never tried.
 * NotCopiedText then names at most kNamedFiles of the collected files and gives the number of the
 * rest.
 */
#include "engine/NotCopied.h"

#include <algorithm>
#include <utility>

#include "engine/EngineTexts.h"
#include "platform/TextFormat.h"

namespace twindir::engine {

namespace {

// More lines would make a box taller than a screen.
constexpr std::size_t kNamedFiles = 10;

}  // namespace

std::string_view ReasonText(platform::Error error) {
  using platform::Error;
  switch (error) {
    case Error::NotFound:
      return texts::NotFoundReason;
    case Error::NotAFile:
      return texts::NotAFileReason;
    case Error::NotADirectory:
      return texts::NotADirectoryReason;
    case Error::AccessDenied:
      return texts::AccessDeniedReason;
    case Error::NoSpace:
      return texts::NoSpaceReason;
    case Error::DriveGone:
      return texts::DriveGoneReason;
    case Error::Changed:
      return texts::ChangedReason;
    case Error::InUse:
      return texts::InUseReason;
    // BadPath and Ambiguous share one reason, and any error not named here, None included, falls
    // to IoReason.
    case Error::BadPath:  // a name without a code page 932 form
    case Error::Ambiguous:
      return texts::LeftOutReason;
    default:
      return texts::IoReason;
  }
}

std::string_view ReasonText(const NotCopied& file) {
  // kept_newer is checked first: a kept file's error is left at None, which alone would read as
  // IoReason.
  return file.kept_newer ? texts::KeptNewerReason : ReasonText(file.error);
}

void CopyTally::Count(std::string name, const Copier::OverOlder& done) {
  switch (done.outcome) {
    case Copier::Outcome::Copied:
    // Same adds nothing to not_copied; only TargetNewer and Failed produce an entry that
    // NotCopiedText will name.
    case Copier::Outcome::Same:
      ++copied;
      break;
    case Copier::Outcome::TargetNewer:
      ++kept;
      not_copied.push_back({std::move(name), true});
      break;
    case Copier::Outcome::Failed:
      Fail(std::move(name), done.error);
      break;
  }
}

void CopyTally::Fail(std::string name, platform::Error error) {
  ++failed;
  not_copied.push_back({std::move(name), false, error});
}

std::string NotCopiedText(std::string_view count_line, const std::vector<NotCopied>& files) {
  // The count line gets the number of all files, not only of those named below.
  std::string text =
      platform::Format(std::string(count_line).c_str(), static_cast<int>(files.size()));
  text += "\n";
  const std::size_t named = std::min(files.size(), kNamedFiles);
  for (std::size_t i = 0; i < named; ++i) {
    text += "\n";
    text += platform::Format(texts::NotCopiedLine.data(), files[i].name.c_str(),
                             std::string(ReasonText(files[i])).c_str());
  }
  if (files.size() > named) {
    text += "\n";
    text +=
        platform::Format(texts::MoreNotCopiedLine.data(), static_cast<int>(files.size() - named));
  }
  return text;
}

}  // namespace twindir::engine
