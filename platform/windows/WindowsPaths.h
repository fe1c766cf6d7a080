#pragma once
// Every drive-form path becomes a native path here, and nowhere else, and
// every file found through one is checked here against what was asked.
//
// The text after the drive is decoded from code page 932 as a whole (so a
// trail byte of 0x5C, as in `ソ`, is never taken for a separator), split at
// backslashes and slashes, empty and "." names dropped, and ".." taken back
// one name but never above the drive root. A name holding a character
// Windows forbids is a bad path. Native paths carry the `\\?\` prefix, so
// that they may be longer than the classic limit of 260 characters and
// reach the file system with their names exactly as written (no trailing
// dot or space is trimmed, `NUL` is a file's name like any other).
//
// The file system matches names without regard to case itself. A name it
// matched in another case than asked is looked up once more in its folder:
// where several entries differ from it only in case (another system made
// them), none is used in the other's place and the name counts as missing.
// A name the system does not find is looked for among the code page 932
// forms of its folder's entries (FindByForm: a decomposed or another
// system's spelling), and a file found by an exact name that may have other
// spellings is checked for another entry of the same form (Ambiguous).
// What a file's contents are read from or written to must lie under the
// drive's root as the system resolves it: a junction or symbolic link
// leading elsewhere gives AccessDenied.

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/DriveMap.h"
#include "platform/Status.h"
#include "platform/windows/Win32Calls.h"

namespace twindir::platform {

struct Drive {
  char letter = 0;
  std::wstring root;        // `\\?\C:\`, `\\?\C:\Users\me\x`: no trailing backslash but at a drive
  std::wstring plain_root;  // without the prefix, with a trailing backslash
  // The root's identity: its volume and its file index there, taken when
  // the root was first found (at start-up, where it was there).
  bool seen = false;
  DWORD volume_serial = 0;
  DWORD index_high = 0;
  DWORD index_low = 0;
  std::wstring final_root;  // the root as the system resolves it
};

Error ErrorFromWin32(DWORD error);

// Whether a file's contents or entries are read or written: then it must
// lie under its drive's root.
enum class Contents { Touched, NotTouched };

class WindowsPaths {
 public:
  WindowsPaths(const DriveMap& map, Win32Calls& calls);

  // The native form of path, and its drive.
  Status ToNative(std::string_view path, std::wstring& native, Drive*& drive);

  // True when the drive's root is no longer the volume or folder it was.
  [[nodiscard]] bool IsGone(Drive& drive);

  // The error of a path on drive that could not be opened: a missing name
  // on a drive that has gone is the drive's going.
  Error OpenFailed(Drive& drive, DWORD error);

  // Checks a handle opened by native on drive: its volume is still the
  // drive's, the names the system matched without regard to case are not
  // ambiguous (NotFound), and for Contents::Touched it lies under the
  // drive's root. Afterwards final_path() is where it lies.
  Status CheckOpened(Drive& drive, HANDLE handle, const BY_HANDLE_FILE_INFORMATION& info,
                     std::wstring_view native, Contents contents);
  [[nodiscard]] const std::wstring& final_path() const { return final_; }

  // Rewrites native (a ToNative result on drive) to the names that exist,
  // each one the system does not find matched by its form (FileSystem.h's
  // steps 2 and 3): one entry is taken, several with the form are
  // Ambiguous, none is NotFound.
  Status FindByForm(const Drive& drive, std::wstring& native);

 private:
  void See(Drive& drive, HANDLE root, const BY_HANDLE_FILE_INFORMATION& info);
  Status CheckNames(const Drive& drive, std::wstring_view native);
  Result<int> CaselessMatches(const std::wstring& folder, std::wstring_view name);
  Result<int> FormMatches(const std::wstring& folder, std::wstring_view name, std::wstring& match);
  Status CheckOneSpelling(std::wstring_view path);
  Status TakeCensus(const std::wstring& folder);
  [[nodiscard]] bool Exists(const std::wstring& path, DWORD& error);
  [[nodiscard]] bool IsUnderRoot(const Drive& drive) const;

  Win32Calls& calls_;
  std::vector<Drive> drives_;
  std::wstring final_;
  // Names matched in another case, by folder and name as asked: how many
  // entries of the folder match. Another system can add a case twin while
  // the program runs; that one is not seen until the program starts again.
  std::map<std::wstring, int> caseless_matches_;
  // The forms that more than one entry of the folder last checked has.
  struct Census {
    std::wstring folder;
    DWORD volume_serial = 0;
    FILETIME modified{};
    std::unordered_set<std::string> shared;
  };
  Census census_;
};

}  // namespace twindir::platform
