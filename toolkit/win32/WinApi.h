#pragma once
// The Windows headers of the backend, without the macros that would rename
// the toolkit's own members (Canvas::DrawText would become DrawTextW). The
// backend calls the wide functions by their W names.

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <objbase.h>
// clang-format on

#undef DrawText
