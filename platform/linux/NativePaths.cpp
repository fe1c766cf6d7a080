#include "platform/linux/NativePaths.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <unordered_map>

#include "platform/Cp932.h"
#include "platform/NativeName.h"
#include "platform/PathText.h"
#include "platform/linux/DirectoryReader.h"
#include "platform/linux/UniqueFd.h"

namespace twindir::platform {

namespace {

// Where the names begin in a native path of the drive: "/" roots are not
// written, so that "/" + "a" gives "/a".
std::size_t NamesStart(const Drive& drive) { return drive.root == "/" ? 0 : drive.root.size(); }

}  // namespace

Error ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return Error::NotFound;
    case ENOTDIR:
      return Error::NotADirectory;
    case EACCES:
    case EPERM:
    case EROFS:
      return Error::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Error::NoSpace;
    case ELOOP:
    case EISDIR:
      return Error::NotAFile;
    case EEXIST:
      return Error::AlreadyExists;
    case ENAMETOOLONG:
      return Error::BadPath;
    default:
      return Error::Io;
  }
}

NativePaths::NativePaths(const DriveMap& map, Syscalls& sys) : sys_(sys) {
  for (const auto& [letter, root] : map.Drives()) {
    Drive drive;
    drive.letter = letter;
    drive.root = root;
    struct stat st {};
    drive.present = sys_.FStatAt(AT_FDCWD, root.c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode);
    drive.device = st.st_dev;
    drive.inode = st.st_ino;
    drives_.push_back(std::move(drive));
  }
}

Status NativePaths::ToNative(std::string_view path, std::string& native, const Drive*& drive) {
  if (path.size() < 2 || !IsAsciiLetter(path[0]) || path[1] != ':') return Error::BadPath;
  const char letter = AsciiUpper(path[0]);
  const auto found = std::find_if(drives_.begin(), drives_.end(),
                                  [&](const Drive& d) { return d.letter == letter; });
  if (found == drives_.end()) return Error::NotFound;
  drive = &*found;
  utf8_.clear();
  if (!AppendCp932AsUtf8(path.substr(2), utf8_)) return Error::BadPath;
  native.assign(drive->root, 0, NamesStart(*drive));
  const std::size_t names_start = native.size();
  std::string_view rest = utf8_;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find_first_of("\\/"), rest.size());
    const std::string_view name = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (native.size() > names_start) native.resize(native.rfind('/'));
      continue;
    }
    if (std::any_of(name.begin(), name.end(), IsForbiddenInName)) return Error::BadPath;
    native.push_back('/');
    native.append(name);
  }
  if (native.empty()) native = "/";
  return {};
}

bool NativePaths::IsGone(const Drive& drive) {
  if (!drive.present) return true;
  struct stat st {};
  if (sys_.FStatAt(AT_FDCWD, drive.root.c_str(), &st, 0) != 0) return true;
  return st.st_dev != drive.device || st.st_ino != drive.inode;
}

// The remembered folder is checked only in the folders where it took a
// caseless match; a folder below them matched exactly may since have been
// renamed or removed. A walk from it that fails is therefore tried again
// from the root, and the memory dropped.
Status NativePaths::FindCaseless(const Drive& drive, std::string& native, Missing missing) {
  const FoundFolder& remembered = found_folder_;
  const bool resumable = missing != Missing::RestMayBeMissing && remembered.drive == &drive &&
                         native.size() > remembered.asked.size() &&
                         native.starts_with(remembered.asked) &&
                         native[remembered.asked.size()] == '/' && StillHolds(remembered);
  if (resumable) {
    if (Walk(drive, native, missing, true).ok()) return {};
    found_folder_ = FoundFolder();
  }
  const Status walked = Walk(drive, native, missing, false);
  // A name missing from a medium that was there and is gone now is gone
  // with it: the commands show that as a failure, a missing name they pass over.
  if (walked.error() == Error::NotFound && drive.present && IsGone(drive)) return Error::DriveGone;
  return walked;
}

// FindCaseless from the drive's root, or from the remembered folder.
Status NativePaths::Walk(const Drive& drive, std::string& native, Missing missing, bool resumed) {
  std::size_t start = NamesStart(drive);
  walked_.assign(native, 0, start);
  if (resumed) {
    walked_ = found_folder_.found;
    start = found_folder_.asked.size();
  }
  stamps_.clear();
  std::size_t folder_stamps = 0;  // stamps taken for folders, not for the last name
  std::string_view rest = std::string_view(native).substr(start);
  bool past_missing = false;  // a name was missing: it and the names below it stay as given
  while (!rest.empty()) {
    rest.remove_prefix(1);  // the '/' before each name
    const std::size_t end = std::min(rest.find('/'), rest.size());
    const std::string_view name = rest.substr(0, end);
    rest.remove_prefix(end);
    const bool last = rest.empty();
    const std::size_t parent_size = walked_.size();
    walked_.push_back('/');
    walked_.append(name);
    struct stat st {};
    if (!past_missing) {
      if (sys_.FStatAt(AT_FDCWD, walked_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
      if (errno != ENOENT) return ErrorFromErrno(errno);
      walked_.resize(parent_size);
      Stamp stamp;
      stamp.folder = walked_.empty() ? std::string("/") : walked_;
      const Result<int> matches = MatchesInFolder(stamp.folder, name, match_, stamp);
      if (!matches.ok()) return matches.error();
      if (matches.value() == 1) {
        walked_.push_back('/');
        walked_.append(match_);
        stamps_.push_back(std::move(stamp));
        if (!last) folder_stamps = stamps_.size();
        continue;
      }
      walked_.push_back('/');
      walked_.append(name);
      if (missing == Missing::Fail) return Error::NotFound;
      if (missing == Missing::LastMayBeMissing) {
        if (!last) return Error::NotFound;
        continue;
      }
      past_missing = true;
    }
  }
  if (!resumed && missing != Missing::RestMayBeMissing && folder_stamps > 0) {
    found_folder_.drive = &drive;
    found_folder_.asked.assign(native, 0, native.rfind('/'));
    found_folder_.found.assign(walked_, 0, walked_.rfind('/'));
    stamps_.resize(folder_stamps);
    found_folder_.stamps.swap(stamps_);
  }
  native.swap(walked_);
  if (native.empty()) native = "/";
  return {};
}

bool NativePaths::StillHolds(const FoundFolder& found) {
  for (const Stamp& stamp : found.stamps) {
    struct stat st {};
    if (sys_.FStatAt(AT_FDCWD, stamp.folder.c_str(), &st, 0) != 0 || st.st_ino != stamp.inode ||
        st.st_mtim.tv_sec != stamp.modified.tv_sec ||
        st.st_mtim.tv_nsec != stamp.modified.tv_nsec) {
      return false;
    }
  }
  return true;
}

// The number of entries of folder that name stands for, and the last of
// them in match, with the folder's stamp as it was read: the entries whose
// form is name's (several are Ambiguous), or where there is none, those
// whose form equals it without regard to case (counting stops at two: more
// than one is as good as none). A folder that cannot be read gives its
// error, not "no such name": a name missing for a failed read would be
// created anew over the entry it has.
Result<int> NativePaths::MatchesInFolder(const std::string& folder, std::string_view name,
                                         std::string& match, Stamp& stamp) {
  UniqueFd dir(sys_, sys_.OpenAt(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (!dir.valid()) return ErrorFromErrno(errno);
  struct stat st {};
  if (sys_.FStat(dir.get(), &st) != 0) return ErrorFromErrno(errno);
  stamp.inode = st.st_ino;
  stamp.modified = st.st_mtim;
  asked_form_.clear();
  if (AppendNameForm(name, asked_form_) == NameForm::None) return 0;
  int same_form = 0;
  int caseless = 0;
  const int failed =
      ForEachEntry(sys_, dir.get(), dents_, [&](std::string_view entry, unsigned char) {
        form_.clear();
        const NameForm kind = AppendNameForm(entry, form_);
        if (kind == NameForm::None) return;
        if (form_ == asked_form_) {
          if (same_form++ == 0) match.assign(entry);
          return;
        }
        if (same_form > 0 || caseless > 1) return;
        // A respelled name is compared by its form's own spelling.
        std::string_view spelled = entry;
        if (kind == NameForm::Respelled) {
          spelled_.clear();
          if (!AppendCp932AsUtf8(form_, spelled_)) return;
          spelled = spelled_;
        }
        if (!CaselessEqual(spelled, name)) return;
        if (caseless++ == 0) caseless_match_.assign(entry);
      });
  if (failed) return ErrorFromErrno(failed);
  if (same_form > 1) return Error::Ambiguous;
  if (same_form == 1) return 1;
  if (caseless == 1) match = caseless_match_;
  return caseless;
}

Status NativePaths::CheckOneSpelling(std::string_view native) {
  const std::size_t slash = native.rfind('/');
  const std::string_view name = native.substr(slash + 1);
  if (!HasOtherSpellings(name)) return {};
  census_folder_.assign(native, 0, slash == 0 ? 1 : slash);
  struct stat st {};
  if (sys_.FStatAt(AT_FDCWD, census_folder_.c_str(), &st, 0) != 0) return ErrorFromErrno(errno);
  if (census_.folder != census_folder_ || census_.inode != st.st_ino ||
      census_.modified.tv_sec != st.st_mtim.tv_sec ||
      census_.modified.tv_nsec != st.st_mtim.tv_nsec) {
    if (Status s = TakeCensus(census_folder_); !s.ok()) return s;
  }
  form_.clear();
  if (AppendNameForm(name, form_) == NameForm::None) return {};
  return census_.shared.count(form_) != 0 ? Error::Ambiguous : Status();
}

Status NativePaths::TakeCensus(const std::string& folder) {
  census_ = Census();
  UniqueFd dir(sys_, sys_.OpenAt(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (!dir.valid()) return ErrorFromErrno(errno);
  struct stat st {};
  if (sys_.FStat(dir.get(), &st) != 0) return ErrorFromErrno(errno);
  std::unordered_map<std::string, int> forms;
  const int failed =
      ForEachEntry(sys_, dir.get(), dents_, [&](std::string_view entry, unsigned char) {
        form_.clear();
        if (AppendNameForm(entry, form_) != NameForm::None) ++forms[form_];
      });
  if (failed) return ErrorFromErrno(failed);
  for (auto& [form, count] : forms) {
    if (count > 1) census_.shared.insert(form);
  }
  census_.folder = folder;
  census_.inode = st.st_ino;
  census_.modified = st.st_mtim;
  return {};
}

}  // namespace twindir::platform
