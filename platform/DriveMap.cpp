/*
 * Translates between drive-form paths and native paths through a table of letter and root pairs
 * kept sorted by letter. Roots are normalized when stored, and paths are normalized again before
 * matching, so IsUnder only has to compare prefixes, ignoring ASCII case for Windows roots.
 * ToDriveForm picks the longest root that holds a path and converts each remaining name to code
 * page 932 with AppendNameForm. ToNative goes the other way, decoding the code page 932 rest and
 * joining it to the root.
 */
#include "platform/DriveMap.h"

#include <algorithm>

#include "platform/Cp932.h"
#include "platform/NativeName.h"
#include "platform/PathText.h"

namespace twindir::platform {

namespace {

// A Windows path: a drive letter and a colon (`C:\Users`), or a network
// path (`\\pc\share`). Its names are separated by backslashes or slashes
// and compared without regard to the case of ASCII letters; a POSIX path's
// only separator is the slash.
bool IsWindowsPath(std::string_view path) {
  return (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':') || path.starts_with("\\\\");
}

bool IsSeparator(char c, bool windows) { return c == '/' || (windows && c == '\\'); }

// "/x" on POSIX; "C:\x", "C:/x" or "\\pc\share" on Windows.
bool IsAbsolute(std::string_view path) {
  if (path.starts_with('/')) return true;
  // A bare `\\` names no share, so at least one character must follow the two backslashes.
  if (path.starts_with("\\\\")) return path.size() > 2;
  // `C:` alone does not count: the character after the colon must be a separator.
  return path.size() >= 3 && IsWindowsPath(path) && IsSeparator(path[2], true);
}

// Where the names begin after a root: "/" and "C:\" end with their separator.
std::size_t NamesStart(std::string_view root) {
  // Example: root `/media/me` (9 characters) gives 10, skipping the slash in `/media/me/x`; root
  // `/` gives 1.
  return !root.empty() && IsSeparator(root.back(), IsWindowsPath(root)) ? root.size()
                                                                        : root.size() + 1;
}

}  // namespace

// "/media/me/MO/" and "/media//me/MO" both become "/media/me/MO"; "/" stays.
// "C:/Users\\me\\" becomes "C:\Users\me"; "C:" and "C:/" become "C:\".
std::string NormalizeRoot(std::string_view root) {
  const bool windows = IsWindowsPath(root);
  const char separator = windows ? '\\' : '/';
  std::string out;
  for (std::size_t i = 0; i < root.size(); ++i) {
    // A separator is written only when the last character written is not one, so `/media//me`
    // loses a slash; in a POSIX root a backslash is a name character and stays.
    if (!IsSeparator(root[i], windows)) {
      out.push_back(root[i]);
    } else if (out.empty() || out.back() != separator || (windows && i == 1)) {
      out.push_back(separator);  // the doubled backslash of a network path stays
    }
  }
  if (windows && out.size() == 2 && out[1] == ':') out.push_back('\\');
  // The shortest result that keeps its trailing separator: 3 for `C:\`, 1 for `/`.
  const std::size_t shortest = windows && out.size() >= 3 && out[1] == ':' ? 3 : 1;
  if (out.size() > shortest && out.back() == separator) out.pop_back();
  return out;
}

bool IsUnder(std::string_view path, std::string_view root) {
  // An empty root holds nothing, and a path shorter than its root cannot lie below it.
  if (root.empty() || path.size() < root.size()) return false;
  const bool windows = IsWindowsPath(root);
  const std::string_view head = path.substr(0, root.size());
  if (windows ? !AsciiCaseEqual(head, root) : head != root) return false;
  // The head must end at a name boundary: root `/media/me` holds `/media/me` and `/media/me/x` but
  // not `/media/meX`; a root ending in its separator (`/`, `C:\`) holds every path that starts
  // with it.
  return path.size() == root.size() || NamesStart(root) == root.size() ||
         IsSeparator(path[root.size()], windows);
}

void DriveMap::Map(char letter, std::string native_root) {
  const char upper = AsciiUpper(letter);
  std::string root = NormalizeRoot(native_root);
  auto it =
      std::find_if(drives_.begin(), drives_.end(), [&](const auto& d) { return d.first == upper; });
  // Replacing in place keeps the order; a new letter is appended and the table sorted again, and
  // since letters are unique the sort is by letter.
  if (it != drives_.end()) {
    it->second = std::move(root);
    return;
  }
  drives_.emplace_back(upper, std::move(root));
  std::sort(drives_.begin(), drives_.end());
}

std::optional<DriveMap> DriveMap::Parse(std::string_view map_text) {
  DriveMap map;
  while (!map_text.empty()) {
    // find gives npos for the last item and min turns that into the text's end; the min on the
    // next line keeps end + 1 from passing it.
    const std::size_t end = std::min(map_text.find(';'), map_text.size());
    const std::string_view item = map_text.substr(0, end);
    map_text.remove_prefix(std::min(end + 1, map_text.size()));
    if (item.empty()) continue;  // a trailing or doubled ';'
    // One bad item rejects the whole text: `H=D:` fails because `D:` is not absolute.
    if (item.size() < 3 || !IsAsciiLetter(item[0]) || item[1] != '=' || !IsAbsolute(item.substr(2)))
      return std::nullopt;
    map.Map(item[0], std::string(item.substr(2)));
  }
  // Text of separators only, such as `;;`, maps no drive and is refused.
  if (map.drives_.empty()) return std::nullopt;
  return map;
}

const std::string* DriveMap::Root(char letter) const {
  const char upper = AsciiUpper(letter);
  for (const auto& [drive, root] : drives_) {
    // The pointer is into drives_, so a later Map can move or overwrite what it points at.
    if (drive == upper) return &root;
  }
  return nullptr;
}

std::vector<std::pair<char, std::string>> DriveMap::Drives() const { return drives_; }

std::optional<std::string> DriveMap::ToDriveForm(std::string_view native_path) const {
  const std::string path = NormalizeRoot(native_path);
  const std::pair<char, std::string>* best = nullptr;
  for (const auto& drive : drives_) {
    // Strictly longer wins: with C=/home/me and H=/home/me/MO, `/home/me/MO/a` becomes `H:\a`; of
    // two letters with the same root, the lower one, met first, stays.
    if (IsUnder(path, drive.second) && (!best || drive.second.size() > best->second.size()))
      best = &drive;
  }
  if (!best) return std::nullopt;
  // The root's form, not the path's, decides whether backslashes separate the names that follow.
  const bool windows = IsWindowsPath(best->second);
  std::string out{best->first, ':', '\\'};
  std::string_view rest =
      std::string_view(path).substr(std::min(NamesStart(best->second), path.size()));
  bool first = true;
  while (!rest.empty()) {
    std::size_t end = 0;
    while (end < rest.size() && !IsSeparator(rest[end], windows)) ++end;
    const std::string_view name = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (name.empty() || name == ".") continue;
    if (name == "..") return std::nullopt;  // not worth resolving: dialogs give clean paths
    if (!first) out.push_back('\\');
    // One name without a code page 932 form leaves the whole path without one.
    if (AppendNameForm(name, out) == NameForm::None) return std::nullopt;
    first = false;
  }
  return out;
}

std::optional<std::string> DriveMap::ChosenFileToDriveForm(std::string_view native_path) const {
  if (std::optional<std::string> whole = ToDriveForm(native_path)) return whole;
  const std::size_t slash = native_path.rfind('/');
  if (slash == std::string_view::npos || slash + 1 == native_path.size()) return std::nullopt;
  // A file directly in `/` keeps `/` as its folder rather than an empty string.
  std::optional<std::string> folder = ToDriveForm(native_path.substr(0, slash == 0 ? 1 : slash));
  if (!folder) return std::nullopt;
  // A drive root's form already ends in a backslash (`H:\`); any other folder needs one before the
  // name.
  if (folder->back() != '\\') folder->push_back('\\');
  return *folder + NameForDisplay(native_path.substr(slash + 1));
}

std::optional<std::string> DriveMap::ToNative(std::string_view drive_form) const {
  if (drive_form.size() < 2 || drive_form[1] != ':') return std::nullopt;
  const std::string* root = Root(drive_form[0]);
  if (!root) return std::nullopt;
  std::string native = *root;
  const std::optional<std::string> rest = Cp932ToUtf8(drive_form.substr(2));
  if (!rest) return std::nullopt;
  const char separator = IsWindowsPath(native) ? '\\' : '/';
  for (const char c : *rest) {
    const char native_char = c == '\\' ? separator : c;
    // Backslashes become the root's separator, and one right after another is dropped: root
    // `/media/me/MO` with `\\a.txt` gives `/media/me/MO/a.txt`, and root `/` with `\x` gives `/x`.
    if (native_char == separator && !native.empty() && native.back() == separator) continue;
    native.push_back(native_char);
  }
  // A trailing separator goes, so `H:\` gives the root itself.
  return NormalizeRoot(native);
}

std::string DriveMap::UserFolder(std::string_view home) const {
  if (std::optional<std::string> folder = ToDriveForm(home)) return *std::move(folder);
  return Root('C') ? std::string("C:\\") : std::string();
}

}  // namespace twindir::platform
