#pragma once
// The Win32 calls of the Windows file services, behind one narrow seam, so
// that a test can fail any call of a kind (the third WriteFile, every
// MoveFileExW) without touching the real system. Each method has the
// function's own contract: its failure value, with the reason for
// GetLastError. The base class calls Windows; a test derives from it and
// overrides what it wants to fail.

#include "platform/windows/WinApi.h"

namespace twindir::platform {

class Win32Calls {
 public:
  virtual ~Win32Calls() = default;

  // CreateFileW with no security attributes and no template.
  virtual HANDLE Open(const wchar_t* path, DWORD access, DWORD share, DWORD disposition,
                      DWORD flags);
  virtual BOOL Close(HANDLE handle);
  virtual BOOL Read(HANDLE file, void* buffer, DWORD size, DWORD* read);
  virtual BOOL Write(HANDLE file, const void* buffer, DWORD size, DWORD* written);
  virtual BOOL FileInformation(HANDLE file, BY_HANDLE_FILE_INFORMATION* info);
  // GetFinalPathNameByHandleW, normalized, in drive form (`\\?\C:\...`),
  // for paths of any length.
  virtual DWORD FinalPath(HANDLE file, wchar_t* path, DWORD size);
  // SetFileInformationByHandle with FILE_BASIC_INFO: the last-write time
  // (unchanged when null) and the attributes (unchanged when 0).
  virtual BOOL SetBasicInfo(HANDLE file, const FILETIME* last_write, DWORD attributes);
  virtual BOOL Flush(HANDLE file);
  virtual BOOL Move(const wchar_t* from, const wchar_t* to, DWORD flags);
  virtual BOOL Delete(const wchar_t* path);
  virtual BOOL MakeDirectory(const wchar_t* path);
  // FindFirstFileExW: basic information, fetched in large batches.
  virtual HANDLE FindFirst(const wchar_t* pattern, WIN32_FIND_DATAW* data);
  virtual BOOL FindNext(HANDLE find, WIN32_FIND_DATAW* data);
  virtual BOOL FindEnd(HANDLE find);
  // GetDiskFreeSpaceExW: the bytes free to this user.
  virtual BOOL FreeSpace(const wchar_t* root, ULARGE_INTEGER* free_to_caller);

  // Windows itself, shared by every file system that is given no other.
  static Win32Calls& System();
};

}  // namespace twindir::platform
