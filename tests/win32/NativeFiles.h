#pragma once
// Native files of temporary drives as other programs and systems make and
// hold them: open handles, attributes, and case twins made through Wine's
// Unix file names.

#include <string>
#include <string_view>

#include "platform/windows/WinApi.h"
#include "tests/support/TempDrives.h"

namespace twindir::test_support {

// The native path of a drive path (UTF-8, as TempDrives takes it) as UTF-16.
std::wstring WidePath(const TempDrives& drives, std::string_view path);

// A handle another program would hold on a file, closed when it goes.
class HeldFile {
 public:
  HeldFile(const TempDrives& drives, std::string_view path, DWORD access, DWORD share);
  ~HeldFile();
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  [[nodiscard]] bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// Makes a file or folder beside one whose name differs from it in letter
// case alone, as another system would: through Wine's Unix file names,
// where no lookup without regard to case stands in for the name. False
// where there are no such names (Windows itself).
bool WriteCaseTwin(const TempDrives& drives, std::string_view path, std::string_view contents);
bool MakeCaseTwinFolder(const TempDrives& drives, std::string_view path);

}  // namespace twindir::test_support
