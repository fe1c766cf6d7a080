// The real 更　新 button of the main window, clicked as a Win32 window over
// a prepared medium.

#include <optional>

#include "tests/windows/SecondaryWindowsFixture.h"
#include "toolkit/win32/Win32Backend.h"
#include "windows/Unit3.h"

namespace twindir::testing {
namespace {

class UpdateButtonWin32Test : public SecondaryWindowsTest {
 protected:
  // The backup copy is one second newer than the disk copy, and g.txt exists only under H:\Gone
  // while C:\Gone is listed.
  void SetUp() override {
    Write("H:\\Sample\\a.txt", "backup", kT0 + kSecond);
    Write("C:\\Sample\\a.txt", "hdd", kT0);
    Write("H:\\Gone\\g.txt", "only in the backup", kT0);
    Start({"C:\\Sample", "C:\\Gone"});
    backend_.emplace(app_);
  }
  // The windows go before the forms they show.
  void TearDown() override { backend_.reset(); }

  HWND WindowOf(const toolkit::Form& form) { return backend_->WindowOf(form)->Handle(); }
  HWND HandleOf(const toolkit::Control& control) { return backend_->PeerOf(control)->Handle(); }

  std::optional<toolkit::win32::Win32Backend> backend_;
};

TEST_F(UpdateButtonWin32Test, AClickOnTheUpdateButtonCopiesReportsAndOpensTheMissingFolderWindow) {
  Main().Show();
  // Pending messages are handled, so the shown main window and its button exist before the click.
  backend_->ProcessMessages();
  HWND update_button = HandleOf(Main().LumoBtn1);

  // A press and release at the same point inside the button. SendMessageW returns only after the
  // window procedure has handled each message, so the checks below see the click's work.
  SendMessageW(update_button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(42, 12));
  SendMessageW(update_button, WM_LBUTTONUP, 0, MAKELPARAM(42, 12));

  EXPECT_EQ(ContentsOf("C:\\Sample\\a.txt"), "backup");
  EXPECT_EQ(Utf8(Main().StringGrid2.Cells(0, 0)), "a.txt");
  EXPECT_EQ(Utf8(Main().StringGrid2.Cells(2, 0)), "C:\\Sample");
  EXPECT_EQ(Utf8(Main().StringGrid2.Cells(0, 1)), "  1 ファイル更新");
  EXPECT_EQ(Rows(Form4().StringGrid1), (std::vector<std::string>{"C:\\Gone\\g.txt"}));
  EXPECT_TRUE(IsWindowVisible(WindowOf(Form6())));
  EXPECT_FALSE(IsWindowVisible(WindowOf(*context_.Form3)));
  EXPECT_TRUE(IsWindowEnabled(HandleOf(Main().Button2)));
  EXPECT_TRUE(IsWindowEnabled(HandleOf(Main().Button4)));
}

}  // namespace
}  // namespace twindir::testing
