/*
 * Tests the Win32 backend against real windows. The fixture builds an Application with scripted
 * dialogs, a main form and a second form, then shows the main form and pumps messages once before
 * each test. Tests reach native handles through WindowOf and PeerOf and drive controls with
 * SendMessageW, which on the same thread runs the window procedure before returning, so handlers
 * have already run when the checks follow. Texts go in as code page 932 bytes and are read back as
 * UTF-16. PaintCounter separates paints done inside a call from those left to the message loop.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/toolkit/BackendTestForms.h"
#include "tests/toolkit/DialogLog.h"
#include "toolkit/ScriptedDialogs.h"
#include "toolkit/ToolkitTexts.h"
#include "toolkit/win32/GridWindow.h"
#include "toolkit/win32/WideText.h"
#include "toolkit/win32/Win32Backend.h"
#include "toolkit/win32/Win32Session.h"

namespace twindir::toolkit::win32 {
namespace {

// At most 511 characters are read; the zeroed buffer gives an empty string if the call fails.
std::wstring WindowText(HWND hwnd) {
  wchar_t text[512] = {};
  GetWindowTextW(hwnd, text, 512);
  return text;
}

using testing::Cp932;
using testing::SecondForm;

// The shared main window with Japanese texts in its menu and grid.
class MainForm : public testing::MainForm {
 public:
  // Captions and cells are given as code page 932 bytes, which the backend converts for the native
  // controls.
  explicit MainForm(Application& app) : testing::MainForm(app) {
    File.SetCaption(Cp932("ファイル(&F)"));
    Grid.SetBorderStyle(BorderStyle::None);
    Grid.SetCell(0, 0, Cp932("C:\\データ"));
    Delete1.SetCaption(Cp932("削除"));
  }
};

// Counts the WM_PAINT messages a window receives, to tell a paint that
// happened at once (inside the call) from one left to the message loop.
class PaintCounter {
 public:
  explicit PaintCounter(HWND hwnd) : hwnd_(hwnd) {
    // The subclass uses id 1 and carries this as reference data, which Count casts back; the
    // destructor removes the subclass, so the counter must not outlive the window's use of it.
    SetWindowSubclass(hwnd_, &PaintCounter::Count, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  // Copying is deleted because the window's subclass holds this object's address.
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;
  ~PaintCounter() { RemoveWindowSubclass(hwnd_, &PaintCounter::Count, 1); }

  int paints = 0;

 private:
  static LRESULT CALLBACK Count(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                DWORD_PTR self) {
    // The count is taken, then the message is passed on, so the window still paints as usual.
    if (message == WM_PAINT) ++reinterpret_cast<PaintCounter*>(self)->paints;
    return DefSubclassProc(hwnd, message, wparam, lparam);
  }

  HWND hwnd_;
};

class Win32BackendTest : public ::testing::Test {
 protected:
  // The form is shown before its handle is asked for; one pass of the message loop lets queued
  // messages run before a test inspects the window.
  Win32BackendTest() {
    form.Show();
    window = backend.WindowOf(form)->Handle();
    backend.ProcessMessages();
  }

  HWND HandleOf(const Control& control) const { return backend.PeerOf(control)->Handle(); }

  // Declaration order matters: the dialogs take log, the Application takes the dialogs, and both
  // forms exist before the backend is built from app.
  DialogLog log;
  ScriptedDialogs dialogs{&log};
  Application app{dialogs};
  MainForm& form = app.CreateForm<MainForm>();
  SecondForm& second = app.CreateForm<SecondForm>();
  Win32Backend backend{app};
  HWND window = nullptr;
};

TEST_F(Win32BackendTest, AClickOnARealButtonRunsItsHandlerUnlessDisabled) {
  int clicks = 0;
  form.Button1.OnClick = [&] { ++clicks; };
  HWND button = HandleOf(form.Button1);
  EXPECT_EQ(WindowText(button), L"終　了") << "the caption is converted from code page 932";
  SendMessageW(button, BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);

  // A disabled button ignores BM_CLICK, so the count stays at 1 once the disabled state reaches
  // the native window.
  form.Button1.SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(button));
  SendMessageW(button, BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Win32BackendTest, ControlsSitAtTheirPixelPlacesInAClientAreaOfExactSize) {
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 200) << "the menu bar adds to the window, not the client";
  ASSERT_NE(GetMenu(window), nullptr);
  RECT button{};
  GetWindowRect(HandleOf(form.Button1), &button);
  // With a null source, MapWindowPoints turns the rectangle's two screen corners into client
  // coordinates of the main window.
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&button), 2);
  EXPECT_EQ(button.left, 10);
  EXPECT_EQ(button.top, 10);
  EXPECT_EQ(button.right - button.left, 84);
  EXPECT_EQ(button.bottom - button.top, 25);
  EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE) & WS_THICKFRAME, 0)
      << "a single border cannot be resized";
  // A fresh form has no caption until SetCaption gives it one.
  EXPECT_EQ(WindowText(window), L"");
  form.SetCaption(Cp932("zadariva TWINDIR Ver3.5"));
  EXPECT_EQ(WindowText(window), L"zadariva TWINDIR Ver3.5");
}

TEST_F(Win32BackendTest, TheJapaneseGothicIsAJapaneseFaceAtItsPixelHeight) {
  // The font is given as a face name, a pixel height of 13, bold and a colour; the checks read
  // back the font the button actually uses.
  form.Button1.SetFont({std::string(texts::MsPGothic), 13, true, colors::Navy});
  HWND button = HandleOf(form.Button1);
  auto font = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  // The font has to be selected into a device context before its face and metrics can be read; the
  // old object is put back before the DC is released.
  HDC dc = GetDC(button);
  HGDIOBJ old = SelectObject(dc, font);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(button, dc);
  const std::wstring name = face;
  // The face name reported depends on which fonts are installed, so several names are accepted.
  EXPECT_TRUE(name == L"ＭＳ Ｐゴシック" || name == L"MS PGothic" || name == L"IPAPGothic" ||
              name == L"IPA Pゴシック")
      << "face of " << name.size() << " characters";
  // Cell height minus internal leading is the character height, so a font made from a pixel height
  // of 13 gives 13 here.
  EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 13);
  EXPECT_GE(metrics.tmWeight, FW_BOLD);
}

// The tip's text is asked for when it shows; TTM_GETTEXT asks the same way.
std::wstring TipText(HWND tooltip, HWND owner, HWND tool) {
  wchar_t text[256] = {};
  TOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.hwnd = owner;
  // The tool is looked up by its owner window, with the control's handle as its id.
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = text;
  SendMessageW(tooltip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&info));
  return text;
}

bool HasTool(HWND tooltip, HWND owner, HWND tool) {
  TOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.hwnd = owner;
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  // TTM_GETTOOLINFOW returns nonzero only when a tool with this owner and id is registered.
  return SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

TEST_F(Win32BackendTest, TheTooltipShowsOnlyWhileShowHintIsOnWithTheCurrentHint) {
  HWND tooltip = backend.WindowOf(form)->Tooltip();
  HWND button = HandleOf(form.Button1);
  // Without ShowHint the button has no tool at all, rather than one with empty text.
  EXPECT_FALSE(HasTool(tooltip, window, button));
  form.Button1.SetShowHint(true);
  ASSERT_TRUE(HasTool(tooltip, window, button));
  // The form starts with the hint exit; SetHint then changes the registered tool's text in place.
  EXPECT_EQ(TipText(tooltip, window, button), L"exit");
  form.Button1.SetHint(Cp932("終了"));
  EXPECT_EQ(TipText(tooltip, window, button), L"終了");
  form.Button1.SetShowHint(false);
  EXPECT_FALSE(HasTool(tooltip, window, button));
}

TEST_F(Win32BackendTest, ACheckBoxClickTogglesTheControlBeforeItsHandler) {
  std::vector<bool> seen;
  // The handler records Checked(); seeing true proves the toggle happened before OnClick ran.
  form.CheckBox1.OnClick = [&] { seen.push_back(form.CheckBox1.Checked()); };
  HWND box = HandleOf(form.CheckBox1);
  SendMessageW(box, BM_CLICK, 0, 0);
  EXPECT_EQ(seen, (std::vector<bool>{true}));
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
}

// This packs client coordinates into lParam as mouse messages expect, with x in the low word.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

TEST_F(Win32BackendTest, GridClicksSelectRowsAndArrowKeysMoveAsCodeWould) {
  std::vector<int> clicks;
  form.Grid.OnClick = [&] { clicks.push_back(form.Grid.Row()); };
  HWND grid = HandleOf(form.Grid);
  // Rows are 18 pixels tall, so y = 27 falls in row 1 twice, and y = 59 falls below the three
  // rows.
  for (int y : {18 + 9, 18 + 9, 3 * 18 + 5}) {  // the last one below the rows
    SendMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, At(20, y));
    SendMessageW(grid, WM_LBUTTONUP, 0, At(20, y));
  }
  // Clicking the row that is already selected fires OnClick again; the click below the rows fires
  // nothing.
  EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
  // A mouse press also gives the grid the keyboard focus.
  EXPECT_EQ(GetFocus(), grid);

  // The first Down moves from row 1 to row 2 and fires OnClick, as setting Row in code would.
  SendMessageW(grid, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageW(grid, WM_KEYDOWN, VK_DOWN, 0);  // already the last row: no click
  EXPECT_EQ(clicks, (std::vector<int>{1, 1, 2}));

  SCROLLINFO sideways{sizeof(sideways), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(grid, SB_HORZ, &sideways)) << "the column is wider than the grid";
  // nMax 399 gives a 400-pixel content range starting at 0, and the page equals the client width.
  EXPECT_EQ(sideways.nMax, 399);
  RECT client{};
  GetClientRect(grid, &client);
  EXPECT_EQ(static_cast<int>(sideways.nPage), client.right);
  SendMessageW(grid, WM_HSCROLL, SB_PAGEDOWN, 0);
  // A page down stops at the last position that still fills the view. Example: a 250-pixel client
  // leaves the left edge at 150.
  EXPECT_EQ(dynamic_cast<GridPeer*>(backend.PeerOf(form.Grid))->LeftPixel(), 400 - client.right);
}

// A grid with few rows scrolls the selected row into view.
TEST_F(Win32BackendTest, ASelectedRowBelowTheViewIsScrolledIntoIt) {
  form.Grid.SetRowCount(50);
  form.Grid.SetRow(40);
  auto* grid = dynamic_cast<GridPeer*>(backend.PeerOf(form.Grid));
  RECT client{};
  GetClientRect(grid->Handle(), &client);
  // This counts the whole rows that fit. Example: a 200-pixel client holds 11 rows, so row 40 is
  // brought in with top row 30 and sits in the last whole row.
  const int visible = client.bottom / 18;
  EXPECT_EQ(grid->TopRow(), 40 - visible + 1);
  EXPECT_EQ(grid->RowAt(visible * 18 - 1), 40) << "the last whole row shown";
}

// The pop-up menu is modal: another thread chooses its first item with the
// keyboard once it shows.
TEST_F(Win32BackendTest, ARightClickOnTheGridOpensItsPopupMenuAndRunsTheItemChosen) {
  int deletes = 0;
  form.Delete1.OnClick = [&] { ++deletes; };
  form.Grid.SetRow(2);
  std::atomic<bool> seen{false};
  // The pop-up menu runs its own modal loop inside the WM_CONTEXTMENU call below, so only another
  // thread can answer it. #32768 is the system class of pop-up menu windows, and this thread polls
  // for it every 10 ms for up to 2 seconds.
  std::thread chooser([&] {
    for (int tries = 0; tries < 200; ++tries) {
      HWND menu = FindWindowW(L"#32768", nullptr);
      if (menu && IsWindowVisible(menu)) {
        seen = true;
        // The keys are posted rather than sent so they reach the menu's loop on the test thread;
        // Down selects the first item and Return chooses it.
        PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  HWND grid = HandleOf(form.Grid);
  // WM_CONTEXTMENU carries screen coordinates, so a point in the first row is converted first.
  POINT at{20, 9};
  ClientToScreen(grid, &at);
  SendMessageW(grid, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(grid), At(at.x, at.y));
  chooser.join();
  EXPECT_TRUE(seen);
  EXPECT_EQ(deletes, 1);
  EXPECT_EQ(form.Grid.Row(), 2) << "a right click leaves the selection";
}

TEST_F(Win32BackendTest, MenuItemsRunTheirHandlersAndFollowTheirCaptions) {
  bool quit = false;
  form.QuitQ1.OnClick = [&] { quit = true; };
  form.QuitQ1.SetCaption(Cp932("終了(&Q)"));
  // Menus are read back by position: 0 on the bar is the pop-up holding the quit item at its own
  // position 0.
  HMENU file = GetSubMenu(GetMenu(window), 0);
  ASSERT_NE(file, nullptr);
  wchar_t caption[64] = {};
  GetMenuStringW(GetMenu(window), 0, caption, 64, MF_BYPOSITION);
  EXPECT_EQ(std::wstring(caption), L"ファイル(&F)");
  GetMenuStringW(file, 0, caption, 64, MF_BYPOSITION);
  EXPECT_EQ(std::wstring(caption), L"終了(&Q)");
  // This sends WM_COMMAND with the item's id, as a real choice from the menu would.
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetMenuItemID(file, 0), 0), 0);
  EXPECT_TRUE(quit);

  form.QuitQ1.SetEnabled(false);
  file = GetSubMenu(GetMenu(window), 0);
  // MF_GRAYED set means the disabled state reached the native item.
  EXPECT_NE(GetMenuState(file, 0, MF_BYPOSITION) & MF_GRAYED, 0u);
}

// The tab key walks the controls by their tab order (Windows walks the
// child windows in their stacking order).
TEST_F(Win32BackendTest, TheTabKeyFollowsTheTabOrder) {
  form.Grid.SetTabOrder(0);
  form.CheckBox1.SetTabOrder(1);
  form.Button1.SetTabOrder(2);
  HWND grid = HandleOf(form.Grid);
  // GetNextDlgTabItem walks the same order the Tab key would.
  EXPECT_EQ(GetNextDlgTabItem(window, grid, FALSE), HandleOf(form.CheckBox1));
  EXPECT_EQ(GetNextDlgTabItem(window, HandleOf(form.CheckBox1), FALSE), HandleOf(form.Button1));
  // A label gets no WS_TABSTOP, so Tab never stops on it.
  EXPECT_EQ(GetWindowLongPtrW(HandleOf(form.Label1), GWL_STYLE) & WS_TABSTOP, 0);

  form.CheckBox1.SetTabStop(false);
  // Turning off the tab stop makes Tab skip the checkbox.
  EXPECT_EQ(GetNextDlgTabItem(window, grid, FALSE), HandleOf(form.Button1));
}

// Enter and Esc send IDOK and IDCANCEL to a window; neither is a menu item.
TEST_F(Win32BackendTest, TheDialogKeysRunNoMenuItem) {
  bool quit = false;
  form.QuitQ1.OnClick = [&] { quit = true; };
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
  EXPECT_FALSE(quit);
}

TEST_F(Win32BackendTest, TheCloseBoxHidesASecondWindowAndEndsTheProgramOnTheMainOne) {
  second.Show();
  HWND second_window = backend.WindowOf(second)->Handle();
  ASSERT_TRUE(IsWindowVisible(second_window));
  SendMessageW(second_window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(second.Visible());
  EXPECT_FALSE(IsWindowVisible(second_window));
  // Closing the second form only hides it, and the program keeps running.
  EXPECT_FALSE(app.Terminated());

  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(app.Terminated());
}

// The update run changes a label and repaints it per file with no message
// loop: the first request draws at once, and the throttle keeps thousands
// of requests from drawing thousands of times. The last text shows once the
// message loop runs.
TEST_F(Win32BackendTest, LabelRepaintsDrawAtOnceButOnlyAFewTimesInALongLoop) {
  HWND label = HandleOf(form.Label1);
  // The counter is attached before the first Repaint, so every paint from here on is counted.
  PaintCounter counter(label);
  form.Label1.SetCaption("file 0");
  form.Label1.Repaint();
  // Exactly one paint right after Repaint shows the first paint happens inside the call.
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(WindowText(label), L"file 0");
  for (int i = 1; i < 5000; ++i) {
    form.Label1.SetCaption("file " + std::to_string(i));
    form.Label1.Repaint();
  }
  // The limit of 100 is a bound against one paint per call, not an exact count.
  EXPECT_LT(counter.paints, 100);
  backend.ProcessMessages();
  EXPECT_EQ(WindowText(label), L"file 4999");
}

TEST_F(Win32BackendTest, AProgressBarTakesItsValueOnlyWithItsWindowsDrawing) {
  HWND bar = HandleOf(form.Bar);
  form.Bar.SetMax(5000);
  // Paints left over from SetMax are drained before counting starts.
  backend.ProcessMessages();
  PaintCounter counter(bar);
  for (int i = 1; i <= 5000; ++i) {
    form.Bar.SetPosition(i);
    // The bar itself is never repainted directly: the label's repaints must also draw it at least
    // once, and the throttle still keeps that under 100.
    form.Label1.Repaint();
  }
  EXPECT_GE(counter.paints, 1);
  EXPECT_LT(counter.paints, 100);
  backend.ProcessMessages();
  // PBM_GETRANGE with FALSE returns the upper limit of the range.
  EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), 5000);
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 5000);
}

TEST_F(Win32BackendTest, AWindowShownAfterItsLabelsChangedShowsTheirTexts) {
  // The caption is set while the second window is hidden and must reach its label once the window
  // shows.
  second.Label1.SetCaption("set while hidden");
  second.Show();
  EXPECT_EQ(WindowText(backend.WindowOf(second)->PeerOf(second.Label1)->Handle()),
            L"set while hidden");
}

TEST_F(Win32BackendTest, TextsThatAreNotCodePage932ShowAReplacementCharacter) {
  // The test expects the lone 0xFF byte to come out as U+FFFD; the literal is split so that b is
  // not read as another hex digit of the escape.
  form.Button1.SetCaption(
      "a\xFF"
      "b");
  EXPECT_EQ(WindowText(HandleOf(form.Button1)), L"a\uFFFDb");
  // In the other direction, a character with no code page 932 form becomes a question mark.
  EXPECT_EQ(FromWide(L"caf\u00E9 \u30BD"), "caf? \x83\x5C")
      << "no best-fit stand-in for a character code page 932 lacks";
}

// The width and height in a PNG file's header, or 0 by 0 when it is none.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& file) {
  // Only the first 24 bytes are read: the 8-byte signature, then the IHDR chunk, whose big-endian
  // width and height sit at offsets 16 and 20. A file shorter than that fails the read and gives 0
  // by 0.
  std::ifstream in(file, std::ios::binary);
  std::string bytes(24, '\0');
  in.read(bytes.data(), 24);
  if (!in || bytes.substr(0, 8) != "\x89PNG\r\n\x1A\n") return {0, 0};
  // The value is built most significant byte first; the unsigned char cast keeps bytes above 0x7F
  // from sign-extending.
  const auto at = [&](std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
  };
  return {at(16), at(20)};
}

// The scenario runner's shot: a picture of the window, frame included; a
// window that is hidden stays hidden.
TEST(Win32SessionTest, APictureOfAWindowIsAPngOfItsOuterSize) {
  // This translator maps no path, since taking a picture needs none.
  Win32Session session([](std::string_view) { return std::nullopt; });
  ScriptedDialogs dialogs;
  Application app{dialogs};
  MainForm& form = app.CreateForm<MainForm>();
  const Win32Session::Attached attached(session, app);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "twindir-shot.png";
  ASSERT_TRUE(session.SaveShot(form, WideToUtf8(file.wstring())));
  RECT outer{0, 0, 300, 200};
  // The expected size is the 300 by 200 client grown by the frame and caption of these styles plus
  // a menu bar, which TRUE asks for.
  AdjustWindowRectEx(&outer, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, TRUE, 0);
  EXPECT_EQ(PngSize(file), std::make_pair(static_cast<std::uint32_t>(outer.right - outer.left),
                                          static_cast<std::uint32_t>(outer.bottom - outer.top)));
  EXPECT_FALSE(form.Visible());
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace twindir::toolkit::win32
