#include "toolkit/win32/Win32Dialogs.h"

#include <string>
#include <vector>

#include "toolkit/ToolkitTexts.h"
#include "toolkit/win32/WideText.h"
#include "toolkit/win32/WinApi.h"

namespace twindir::toolkit::win32 {

namespace {

// Room for many chosen files, each with its full name.
constexpr std::size_t kNameBufferSize = 1 << 16;

UINT ToIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return 0;
    case MessageIcon::Question:
      return MB_ICONQUESTION;
    case MessageIcon::Error:
      return MB_ICONERROR;
  }
  return 0;
}

// The chosen files as full paths: one full path, or a folder followed by
// the names chosen in it.
std::vector<std::wstring> ChosenPaths(const std::vector<wchar_t>& buffer) {
  std::vector<std::wstring> parts;
  for (const wchar_t* at = buffer.data(); *at != L'\0'; at += parts.back().size() + 1)
    parts.emplace_back(at);
  if (parts.size() <= 1) return parts;
  std::wstring folder = parts.front();
  if (folder.back() != L'\\') folder += L'\\';
  std::vector<std::wstring> paths;
  for (std::size_t i = 1; i < parts.size(); ++i) paths.push_back(folder + parts[i]);
  return paths;
}

}  // namespace

ModalResult Win32Dialogs::ShowMessageBox(const MessageBoxRequest& request) {
  const bool cancel = request.buttons == MessageButtons::OKCancel;
  const int pressed =
      MessageBoxW(GetActiveWindow(), ToWide(request.text).c_str(), ToWide(request.caption).c_str(),
                  (cancel ? MB_OKCANCEL : MB_OK) | ToIcon(request.icon) | MB_SETFOREGROUND);
  return pressed == IDOK ? ModalResult::OK : ModalResult::Cancel;
}

OpenDialogResult Win32Dialogs::ShowOpenDialog(const OpenDialogRequest& request) {
  std::vector<wchar_t> names(kNameBufferSize, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = GetActiveWindow();
  dialog.lpstrFile = names.data();
  dialog.nMaxFile = static_cast<DWORD>(names.size());
  // One file need not exist (its folder is what counts); several must. The
  // current directory, which names the list file, stays as it is.
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (request.multiple) dialog.Flags |= OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST;
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;

  std::vector<std::string> files;
  for (const std::wstring& path : ChosenPaths(names)) {
    std::optional<std::string> drive_form = to_drive_form_(WideToUtf8(path));
    if (!drive_form) {
      const std::wstring text = ToWide(texts::FileOutsideDrives) + L"\n" + path;
      MessageBoxW(GetActiveWindow(), text.c_str(), L"", MB_OK | MB_ICONWARNING);
      return std::nullopt;
    }
    files.push_back(std::move(*drive_form));
  }
  if (files.empty()) return std::nullopt;
  return files;
}

void Win32Dialogs::ShowErrorBox(std::string_view title, std::string_view text) {
  MessageBoxW(GetActiveWindow(), ToWide(text).c_str(), ToWide(title).c_str(),
              MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace twindir::toolkit::win32
