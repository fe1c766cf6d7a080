#pragma once
// Which native folder each drive letter names.
//
// A drive-form path (`C:\Mydir\Sample`, code page 932) becomes a native
// path (UTF-8) by replacing its drive with the drive's root folder; a native
// path (from a file dialog) becomes drive form by the longest drive root
// that holds it. Letters are matched without regard to case. A drive whose
// letter is not mapped does not exist.
//
// Native paths are POSIX paths (`/media/me/MO`) or Windows paths
// (`C:\Users\me`, `\\pc\share`), told apart by their form: a Windows
// path's names are separated by backslashes or slashes, and its ASCII
// letters match without regard to case.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace twindir::platform {

// A native folder path without doubled or trailing separators ("/" and
// "C:\" stay); a Windows path's slashes become backslashes.
[[nodiscard]] std::string NormalizeRoot(std::string_view root);
// True when path is root or lies below it; both normalized.
[[nodiscard]] bool IsUnder(std::string_view path, std::string_view root);

class DriveMap {
 public:
  // Maps letter (either case) to a native folder; a later call replaces it.
  void Map(char letter, std::string native_root);

  // "C=/home/me;H=/media/me/MO" or "H=D:\Backup;Z=\\pc\share": the form
  // of the TWINDIR_DRIVES variable, each root an absolute native path.
  // nullopt when the text is not of that form.
  [[nodiscard]] static std::optional<DriveMap> Parse(std::string_view map_text);

  // The map of the real program: TWINDIR_DRIVES when set and well formed;
  // otherwise the system's own. On Windows every letter is its own drive.
  // On Linux C: is home, Z: is /, and the mount point of the file system
  // holding start_dir, unless that is the file system of home or of /,
  // takes the first free letter from D: on (also when mounted under home).
  [[nodiscard]] static DriveMap ForUser(const std::string& home, const std::string& start_dir);

  // The native root of a drive letter, or nullptr when it is not mapped.
  [[nodiscard]] const std::string* Root(char letter) const;

  // The mapped drives as upper-case letters with their roots, by letter.
  [[nodiscard]] std::vector<std::pair<char, std::string>> Drives() const;

  // Native path to drive form (code page 932), by the longest drive root
  // that holds it; nullopt when no drive holds it or its names cannot be
  // written in code page 932.
  [[nodiscard]] std::optional<std::string> ToDriveForm(std::string_view native_path) const;

  // A file chosen in a file dialog, in drive form: ToDriveForm, except that
  // a file name without a code page 932 form is given as it is shown
  // (NameForDisplay), so that the command tells it among the files it
  // could not copy; its folder must have a form.
  [[nodiscard]] std::optional<std::string> ChosenFileToDriveForm(
      std::string_view native_path) const;

  // Drive form (`C:\Mydir`) to the native path it names, for showing a
  // folder in a file dialog; nullopt for a path of no mapped drive or one
  // that is not code page 932.
  [[nodiscard]] std::optional<std::string> ToNative(std::string_view drive_form) const;

  // The hard-disk folder where the user's own files are, in drive form:
  // the home folder when a drive holds it, else the root of C: when that is
  // mapped, else empty.
  [[nodiscard]] std::string UserFolder(std::string_view home) const;

 private:
  std::vector<std::pair<char, std::string>> drives_;  // upper-case letter, root
};

}  // namespace twindir::platform
