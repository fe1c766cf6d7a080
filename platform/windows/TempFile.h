#pragma once
// Writing a file so that its old contents stay whole until the new ones are
// complete: the new contents go to a temporary file beside it, which
// replaces it at the end or is removed on failure.
//
// The temporary files are named as on every system the program runs on,
// `.twindir-<process id>-<serial>.tmp`, so that one left behind is
// recognised wherever the medium is listed next.

#include <string>
#include <string_view>

#include "platform/Status.h"
#include "platform/windows/UniqueHandle.h"
#include "platform/windows/Win32Calls.h"

namespace twindir::platform {

// A new hidden file in folder (a native path), created exclusively and
// shared with nobody. Removed when it goes out of scope uncommitted.
class TempFile {
 public:
  TempFile(Win32Calls& calls, const std::wstring& folder);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  [[nodiscard]] Status status() const { return status_; }  // whether it could be created
  [[nodiscard]] HANDLE handle() const { return file_.get(); }

  // Gives the file its last-write time (unchanged when null) and its
  // attributes (the hidden one of a temporary file gone), writes what the
  // system still holds to the medium and closes the file (a late write
  // error fails here). Nothing is written to it afterwards.
  Status Finish(const FILETIME* last_write, DWORD attributes);

  // Moves the finished file to target, written through to the medium:
  // over an existing target with Replace::Existing, only where nothing has
  // the name with Replace::Nothing (AlreadyExists otherwise).
  enum class Replace { Existing, Nothing };
  Status CommitAs(const std::wstring& target, Replace replace);

 private:
  Win32Calls& calls_;
  UniqueHandle file_;
  std::wstring path_;
  bool read_only_ = false;
  bool committed_ = false;
  Status status_;
};

// Writes all of bytes to file.
Status WriteAll(Win32Calls& calls, HANDLE file, std::string_view bytes);

// A name no other temporary file of this process has had.
[[nodiscard]] std::wstring NextTempName();

// Whether name is a temporary file of this program that no process of this
// computer is writing: left by a process that has ended, or by this one
// when the medium was pulled during a copy and the file could not be
// removed (no temporary file of this process outlives its copy otherwise).
[[nodiscard]] bool IsStaleTempName(std::wstring_view name);

}  // namespace twindir::platform
