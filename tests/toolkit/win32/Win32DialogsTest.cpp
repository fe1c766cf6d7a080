// The real message boxes and file dialog, answered by another thread once
// they show, as a user would.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>
#include <thread>

#include "toolkit/win32/WideText.h"
#include "toolkit/win32/Win32Dialogs.h"
#include "toolkit/win32/WinApi.h"

namespace twindir::toolkit::win32 {
namespace {

std::wstring TextOf(HWND hwnd) {
  wchar_t text[512] = {};
  GetWindowTextW(hwnd, text, 512);
  return text;
}

// Runs act on the next dialog box of this process that shows, from another
// thread, while the calling thread is inside the modal call.
class WhenOpen {
 public:
  explicit WhenOpen(std::function<void(HWND)> act)
      : thread_([act = std::move(act), process = GetCurrentProcessId()] {
          for (int tries = 0; tries < 500; ++tries) {
            HWND dialog = nullptr;
            while ((dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr))) {
              DWORD owner = 0;
              GetWindowThreadProcessId(dialog, &owner);
              if (owner == process && IsWindowVisible(dialog)) {
                Sleep(100);  // the box fills itself in after it shows
                act(dialog);
                return;
              }
            }
            Sleep(10);
          }
        }) {}
  WhenOpen(const WhenOpen&) = delete;
  WhenOpen& operator=(const WhenOpen&) = delete;
  ~WhenOpen() { thread_.join(); }

 private:
  std::thread thread_;
};

// Native paths under root are drive C:.
PathTranslator DriveC(const std::string& root) {
  return [root](std::string_view native) -> std::optional<std::string> {
    if (!native.starts_with(root)) return std::nullopt;
    return "C:" + std::string(native.substr(root.size()));
  };
}

TEST(Win32DialogsTest, AMessageBoxShowsItsTextsAndReturnsTheButtonPressed) {
  Win32Dialogs dialogs(DriveC("C:"));
  const std::string caption = FromWide(L"このファイルをMOから削除しますか?");
  std::wstring shown_title;
  std::wstring shown_text;
  {
    const WhenOpen cancel([&](HWND box) {
      shown_title = TextOf(box);
      shown_text = TextOf(GetDlgItem(box, 0xFFFF));
      PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(
        dialogs.ShowMessageBox({"C:\\a.txt", caption, MessageButtons::OKCancel, MessageIcon::None}),
        ModalResult::Cancel);
  }
  EXPECT_EQ(shown_title, L"このファイルをMOから削除しますか?");
  EXPECT_EQ(shown_text, L"C:\\a.txt");

  const WhenOpen ok([](HWND box) { PostMessageW(box, WM_COMMAND, IDOK, 0); });
  EXPECT_EQ(dialogs.ShowMessageBox({"x", "y", MessageButtons::OKCancel, MessageIcon::Question}),
            ModalResult::OK);
}

class Win32OpenDialogTest : public ::testing::Test {
 protected:
  Win32OpenDialogTest() {
    std::filesystem::create_directories(root);
    for (const char* name : {"a.txt", "b.txt"}) std::ofstream(root / name) << "x";
  }
  // The dialog's folder view may still hold the folder open for a moment
  // (Wine's change notification): what is left is taken by the next run.
  ~Win32OpenDialogTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  // Types into the dialog's file name box and presses Open: a folder
  // opens it, names choose files in the folder open.
  static void Type(HWND dialog, const std::wstring& text) {
    constexpr int kFileNameBox = 0x47C;  // cmb13
    SendMessageW(GetDlgItem(dialog, kFileNameBox), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(dialog, WM_COMMAND, IDOK, 0);
  }

  // A folder of each test's own: ctest runs tests side by side.
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               (std::string("twindir-open-dialog-") +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string native_root = WideToUtf8(root.wstring());
};

TEST_F(Win32OpenDialogTest, TheChosenFilesComeBackInDriveForm) {
  Win32Dialogs dialogs(DriveC(native_root));
  {
    const WhenOpen choose([&](HWND dialog) { Type(dialog, (root / L"a.txt").wstring()); });
    EXPECT_EQ(dialogs.ShowOpenDialog({.multiple = false, .initial_folder = {}}),
              (std::vector<std::string>{"C:\\a.txt"}));
  }
  const WhenOpen choose([&](HWND dialog) {
    Type(dialog, root.wstring());
    Type(dialog, L"\"a.txt\" \"b.txt\"");
  });
  EXPECT_EQ(dialogs.ShowOpenDialog({.multiple = true, .initial_folder = {}}),
            (std::vector<std::string>{"C:\\a.txt", "C:\\b.txt"}));
}

TEST_F(Win32OpenDialogTest, ACancelledDialogGivesNoFiles) {
  Win32Dialogs dialogs(DriveC(native_root));
  const WhenOpen cancel([](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(dialogs.ShowOpenDialog({.multiple = true, .initial_folder = {}}), std::nullopt);
}

TEST_F(Win32OpenDialogTest, AFileOutsideEveryDriveIsRefusedWithAWarning) {
  Win32Dialogs dialogs(DriveC("Q:\\nowhere"));
  std::wstring warning;
  const WhenOpen choose([&](HWND dialog) {
    Type(dialog, (root / L"a.txt").wstring());
    // The warning is the next box to show once the dialog is gone.
    while (IsWindow(dialog)) Sleep(10);
    const WhenOpen warned([&](HWND box) {
      warning = TextOf(GetDlgItem(box, 0xFFFF));
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
  });
  EXPECT_EQ(dialogs.ShowOpenDialog({.multiple = false, .initial_folder = {}}), std::nullopt);
  EXPECT_NE(warning.find(L"どのドライブにもない"), std::wstring::npos);
}

}  // namespace
}  // namespace twindir::toolkit::win32
