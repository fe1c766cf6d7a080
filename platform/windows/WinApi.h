#pragma once
// The Windows headers of the file services, without the macros that would
// rename the FileSystem interface's own members (CopyFile would become
// CopyFileW). The file services call the wide functions by their W names.

#include <windows.h>

#undef CopyFile
#undef CreateDirectory
#undef DeleteFile
