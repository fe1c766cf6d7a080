#include "platform/windows/WindowsPaths.h"

#include <algorithm>
#include <unordered_map>

#include "platform/NativeName.h"
#include "platform/PathText.h"
#include "platform/windows/NativeNameWin32.h"
#include "platform/windows/UniqueHandle.h"
#include "platform/windows/WideText.h"

namespace twindir::platform {

namespace {

constexpr std::wstring_view kPrefix = L"\\\\?\\";
constexpr std::wstring_view kUncPrefix = L"\\\\?\\UNC\\";
// The longest path Windows takes with the prefix.
constexpr DWORD kLongestPath = 32768;

// Looks at a folder (or a file) without reading it and without keeping
// anybody else from anything.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool IsForbiddenWide(wchar_t c) { return c < 0x80 && IsForbiddenInName(static_cast<char>(c)); }

// A mapped root as a full path, with the prefix and without.
void MakeRoot(const std::string& utf8_root, Drive& drive) {
  const std::wstring given = WideFromUtf8(utf8_root);
  std::wstring full(kLongestPath, L'\0');
  const DWORD length =
      GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  full.resize(length > 0 && length < kLongestPath ? length : 0);
  if (full.empty()) full = given;
  const bool drive_root = full.size() == 3 && full[1] == L':';
  if (!drive_root && full.size() > 1 && full.back() == L'\\') full.pop_back();
  drive.plain_root = drive_root ? full : full + L'\\';
  if (full.starts_with(kPrefix)) {
    drive.root = full;
  } else if (full.starts_with(L"\\\\")) {
    drive.root = std::wstring(kUncPrefix) + full.substr(2);
  } else {
    drive.root = std::wstring(kPrefix) + full;
  }
}

bool SameIdentity(const Drive& drive, const BY_HANDLE_FILE_INFORMATION& info) {
  return info.dwVolumeSerialNumber == drive.volume_serial &&
         info.nFileIndexHigh == drive.index_high && info.nFileIndexLow == drive.index_low;
}

// Whether text begins with prefix, letters compared without regard to case.
bool StartsCaseless(std::wstring_view text, std::wstring_view prefix) {
  return text.size() >= prefix.size() && WideCaselessEqual(text.substr(0, prefix.size()), prefix);
}

}  // namespace

Error ErrorFromWin32(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return Error::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
      return Error::AccessDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
      return Error::NoSpace;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return Error::AlreadyExists;
    case ERROR_DIRECTORY:
      return Error::NotADirectory;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return Error::BadPath;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_REMOVED:
    case ERROR_NO_MEDIA_IN_DRIVE:
    case ERROR_MEDIA_CHANGED:
    case ERROR_UNRECOGNIZED_VOLUME:
      return Error::DriveGone;
    case ERROR_CANT_RESOLVE_FILENAME:
      return Error::NotAFile;
    default:
      return Error::Io;
  }
}

WindowsPaths::WindowsPaths(const DriveMap& map, Win32Calls& calls) : calls_(calls) {
  for (const auto& [letter, root] : map.Drives()) {
    Drive drive;
    drive.letter = letter;
    MakeRoot(root, drive);
    drives_.push_back(std::move(drive));
  }
  for (Drive& drive : drives_) (void)IsGone(drive);  // what is there at start-up is the drive
}

Status WindowsPaths::ToNative(std::string_view path, std::wstring& native, Drive*& drive) {
  if (path.size() < 2 || !IsAsciiLetter(path[0]) || path[1] != ':') return Error::BadPath;
  const char letter = AsciiUpper(path[0]);
  const auto found = std::find_if(drives_.begin(), drives_.end(),
                                  [&](const Drive& d) { return d.letter == letter; });
  if (found == drives_.end()) return Error::NotFound;
  drive = &*found;
  thread_local std::wstring rest_text;
  rest_text.clear();
  if (!AppendCp932AsWide(path.substr(2), rest_text)) return Error::BadPath;
  native = drive->root;
  const std::size_t names_start = native.size() + (native.back() == L'\\' ? 0 : 1);
  std::wstring_view rest = rest_text;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find_first_of(L"\\/"), rest.size());
    const std::wstring_view name = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (name.empty() || name == L".") continue;
    if (name == L"..") {
      if (native.size() >= names_start)
        native.resize(std::max(native.rfind(L'\\'), drive->root.size()));
      continue;
    }
    if (std::any_of(name.begin(), name.end(), IsForbiddenWide)) return Error::BadPath;
    if (native.back() != L'\\') native.push_back(L'\\');
    native.append(name);
  }
  return {};
}

bool WindowsPaths::IsGone(Drive& drive) {
  UniqueHandle root(calls_, calls_.Open(drive.root.c_str(), FILE_READ_ATTRIBUTES, kShareAll,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!root.valid() || !calls_.FileInformation(root.get(), &info)) return true;
  if (!drive.seen) See(drive, root.get(), info);
  return !drive.seen || !SameIdentity(drive, info);
}

void WindowsPaths::See(Drive& drive, HANDLE root, const BY_HANDLE_FILE_INFORMATION& info) {
  std::wstring final(kLongestPath, L'\0');
  const DWORD length = calls_.FinalPath(root, final.data(), kLongestPath);
  if (length == 0 || length >= kLongestPath) return;
  final.resize(length);
  drive.final_root = std::move(final);
  drive.volume_serial = info.dwVolumeSerialNumber;
  drive.index_high = info.nFileIndexHigh;
  drive.index_low = info.nFileIndexLow;
  drive.seen = true;
}

Error WindowsPaths::OpenFailed(Drive& drive, DWORD error) {
  const Error mapped = ErrorFromWin32(error);
  if (mapped == Error::NotFound && drive.seen && IsGone(drive)) return Error::DriveGone;
  return mapped;
}

Status WindowsPaths::CheckOpened(Drive& drive, HANDLE handle,
                                 const BY_HANDLE_FILE_INFORMATION& info, std::wstring_view native,
                                 Contents contents) {
  // Another volume than the root's: a volume mounted inside the drive, or
  // another medium in its place.
  if ((!drive.seen || info.dwVolumeSerialNumber != drive.volume_serial) && IsGone(drive))
    return Error::DriveGone;
  final_.resize(kLongestPath);
  const DWORD length = calls_.FinalPath(handle, final_.data(), kLongestPath);
  if (length == 0 || length >= kLongestPath) {
    final_.clear();
    return ErrorFromWin32(GetLastError());
  }
  final_.resize(length);
  if (Status s = CheckNames(drive, native); !s.ok()) return s;
  // A folder spelled exactly as asked is taken as it is; a file may share
  // its form with another entry.
  if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    if (Status s = CheckOneSpelling(native); !s.ok()) return s;
  }
  if (contents == Contents::Touched && !IsUnderRoot(drive)) return Error::AccessDenied;
  return {};
}

// The names below the root, as asked and as found, compared from the last
// one up: where one differs in case alone its folder is looked at for case
// twins; where one differs more, a link or a short name led there and the
// names above it are not compared.
Status WindowsPaths::CheckNames(const Drive& drive, std::wstring_view native) {
  // The backslash before the first name below the root.
  const std::size_t first_slash = drive.root.size() - (drive.root.back() == L'\\' ? 1 : 0);
  std::wstring_view asked = native;
  std::wstring_view found = final_;
  while (asked.size() > first_slash + 1) {
    const std::size_t asked_slash = asked.rfind(L'\\');
    const std::size_t found_slash = found.rfind(L'\\');
    if (asked_slash == std::wstring_view::npos || found_slash == std::wstring_view::npos ||
        asked_slash < first_slash) {
      break;
    }
    const std::wstring_view asked_name = asked.substr(asked_slash + 1);
    const std::wstring_view found_name = found.substr(found_slash + 1);
    asked = asked.substr(0, asked_slash);
    found = found.substr(0, found_slash);
    if (asked_name == found_name) continue;
    if (!WideCaselessEqual(asked_name, found_name)) break;
    const Result<int> matches = CaselessMatches(std::wstring(found), asked_name);
    if (!matches.ok()) return matches.error();
    if (matches.value() != 1) return Error::NotFound;
  }
  return {};
}

// Counting stops at two: more than one is as good as none.
Result<int> WindowsPaths::CaselessMatches(const std::wstring& folder, std::wstring_view name) {
  std::wstring key = folder;
  key.push_back(L'\\');
  key.append(name);
  if (const auto known = caseless_matches_.find(key); known != caseless_matches_.end())
    return known->second;
  WIN32_FIND_DATAW data{};
  const HANDLE find = calls_.FindFirst((folder + L"\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return ErrorFromWin32(GetLastError());
  int matches = 0;
  std::string form;
  NameForm kind = NameForm::None;
  do {
    form.clear();
    if (WideCaselessEqual(data.cFileName, name) && AppendWideNameForm(data.cFileName, form, kind))
      ++matches;
  } while (matches < 2 && calls_.FindNext(find, &data));
  const DWORD error = matches < 2 ? GetLastError() : ERROR_NO_MORE_FILES;
  calls_.FindEnd(find);
  if (error != ERROR_NO_MORE_FILES) return ErrorFromWin32(error);
  if (caseless_matches_.size() > 4096) caseless_matches_.clear();
  caseless_matches_.emplace(std::move(key), matches);
  return matches;
}

bool WindowsPaths::Exists(const std::wstring& path, DWORD& error) {
  UniqueHandle file(calls_,
                    calls_.Open(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT));
  error = file.valid() ? ERROR_SUCCESS : GetLastError();
  return file.valid();
}

Status WindowsPaths::FindByForm(const Drive& drive, std::wstring& native) {
  const std::size_t names_start = drive.root.size() + (drive.root.back() == L'\\' ? 0 : 1);
  std::wstring walked = drive.root;
  std::wstring match;
  std::wstring_view rest = std::wstring_view(native).substr(std::min(names_start, native.size()));
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(L'\\'), rest.size());
    const std::wstring_view name = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const std::size_t parent_size = walked.size();
    if (walked.back() != L'\\') walked.push_back(L'\\');
    walked.append(name);
    DWORD error = ERROR_SUCCESS;
    if (Exists(walked, error)) continue;
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
      return ErrorFromWin32(error);
    walked.resize(parent_size);
    const Result<int> matches = FormMatches(walked, name, match);
    if (!matches.ok()) return matches.error();
    if (matches.value() != 1) return Error::NotFound;
    if (walked.back() != L'\\') walked.push_back(L'\\');
    walked.append(match);
  }
  native.swap(walked);
  return {};
}

// The entries of folder that name stands for, the last of them in match:
// those whose form is name's (several are Ambiguous), or where there is
// none, those whose form equals it without regard to case (counting stops
// at two: more than one is as good as none).
Result<int> WindowsPaths::FormMatches(const std::wstring& folder, std::wstring_view name,
                                      std::wstring& match) {
  std::string asked_form;
  NameForm kind = NameForm::None;
  if (!AppendWideNameForm(name, asked_form, kind)) return 0;
  WIN32_FIND_DATAW data{};
  const HANDLE find = calls_.FindFirst((folder + L"\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return ErrorFromWin32(GetLastError());
  int same_form = 0;
  int caseless = 0;
  std::wstring caseless_match;
  std::string form;
  std::wstring spelled;
  do {
    const std::wstring_view entry = data.cFileName;
    if (entry == L"." || entry == L"..") continue;
    form.clear();
    if (!AppendWideNameForm(entry, form, kind)) continue;
    if (form == asked_form) {
      if (same_form++ == 0) match.assign(entry);
      continue;
    }
    if (same_form > 0 || caseless > 1) continue;
    // A respelled name is compared by its form's own spelling.
    spelled.assign(entry);
    if (kind == NameForm::Respelled) {
      spelled.clear();
      if (!AppendCp932AsWide(form, spelled)) continue;
    }
    if (WideCaselessEqual(spelled, name) && caseless++ == 0) caseless_match.assign(entry);
  } while (calls_.FindNext(find, &data));
  const DWORD error = GetLastError();
  calls_.FindEnd(find);
  if (error != ERROR_NO_MORE_FILES) return ErrorFromWin32(error);
  if (same_form > 1) return Error::Ambiguous;
  if (same_form == 1) return 1;
  if (caseless == 1) match = caseless_match;
  return caseless;
}

// FileSystem.h's step 1: a file found by its exact name is not taken where
// its name may have other spellings and another entry of its folder has
// the same form. The forms that several entries share are counted once per
// folder and kept while the folder's last-write time (which a new or
// removed entry changes) stays the same, so a folder of such names is not
// read again for each of its files.
Status WindowsPaths::CheckOneSpelling(std::wstring_view path) {
  const std::size_t slash = path.rfind(L'\\');
  if (slash == std::wstring_view::npos) return {};
  const std::wstring_view name = path.substr(slash + 1);
  if (!WideHasOtherSpellings(name)) return {};
  std::string asked_form;
  NameForm kind = NameForm::None;
  if (!AppendWideNameForm(name, asked_form, kind)) return {};
  const std::wstring folder(path.substr(0, slash));
  UniqueHandle handle(calls_, calls_.Open(folder.c_str(), FILE_READ_ATTRIBUTES, kShareAll,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!handle.valid() || !calls_.FileInformation(handle.get(), &info))
    return ErrorFromWin32(GetLastError());
  if (census_.folder != folder || census_.volume_serial != info.dwVolumeSerialNumber ||
      census_.modified.dwLowDateTime != info.ftLastWriteTime.dwLowDateTime ||
      census_.modified.dwHighDateTime != info.ftLastWriteTime.dwHighDateTime) {
    if (Status s = TakeCensus(folder); !s.ok()) return s;
    census_.volume_serial = info.dwVolumeSerialNumber;
    census_.modified = info.ftLastWriteTime;
  }
  return census_.shared.count(asked_form) != 0 ? Error::Ambiguous : Status();
}

Status WindowsPaths::TakeCensus(const std::wstring& folder) {
  census_ = Census();
  WIN32_FIND_DATAW data{};
  const HANDLE find = calls_.FindFirst((folder + L"\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return ErrorFromWin32(GetLastError());
  std::unordered_map<std::string, int> forms;
  std::string form;
  NameForm kind = NameForm::None;
  do {
    form.clear();
    if (AppendWideNameForm(data.cFileName, form, kind)) ++forms[form];
  } while (calls_.FindNext(find, &data));
  const DWORD error = GetLastError();
  calls_.FindEnd(find);
  if (error != ERROR_NO_MORE_FILES) return ErrorFromWin32(error);
  for (auto& [shared, count] : forms) {
    if (count > 1) census_.shared.insert(shared);
  }
  census_.folder = folder;
  return {};
}

bool WindowsPaths::IsUnderRoot(const Drive& drive) const {
  const std::wstring& root = drive.final_root;
  if (!drive.seen || !StartsCaseless(final_, root)) return false;
  return final_.size() == root.size() || root.back() == L'\\' || final_[root.size()] == L'\\';
}

}  // namespace twindir::platform
