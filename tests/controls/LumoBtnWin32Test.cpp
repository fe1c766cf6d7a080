/*
 * Checks what a form's button window really shows on the screen under Win32. The fixture shows the
 * form, runs the backend's pending messages, and keeps the button's window handle, so Pixel can
 * read colours from the button's device context. One test reads the bevel corners and the face,
 * and counts bright-green caption pixels. The other sends mouse messages straight to the window
 * with SendMessageW, so the window procedure runs without the message loop. It then checks the
 * paint, the mouse capture and the click count.
 */
#include <gtest/gtest.h>

#include "tests/controls/LumoBtnTestForm.h"
#include "toolkit/ScriptedDialogs.h"
#include "toolkit/win32/Win32Backend.h"

namespace twindir::toolkit {
namespace {

using testing::ButtonForm;

class LumoBtnWin32Test : public ::testing::Test {
 protected:
  LumoBtnWin32Test() {
    form.Show();
    backend.ProcessMessages();
    button = backend.PeerOf(form.LumoBtn1)->Handle();
  }

  // A pixel of the button as the screen shows it now.
  COLORREF Pixel(int x, int y) const {
    HDC dc = GetDC(button);
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(button, dc);
    return pixel;
  }

  // Members are built in declaration order, so this order is required: the application takes the
  // dialogs, the form comes from the application, and the backend wraps the application.
  ScriptedDialogs dialogs;
  Application app{dialogs};
  ButtonForm& form = app.CreateForm<ButtonForm>();
  win32::Win32Backend backend{app};
  HWND button = nullptr;
};

TEST_F(LumoBtnWin32Test, ItDrawsAMaroonFaceWithARaisedBevelAndALimeCaption) {
  RECT client{};
  GetClientRect(button, &client);
  ASSERT_EQ(client.right, 84);
  ASSERT_EQ(client.bottom, 25);
  EXPECT_EQ(Pixel(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(0, 23), RGB(255, 255, 255));
  // White at the top-left and grey at the bottom-right is the raised bevel; the maroon face starts
  // two pixels in, at (2, 2) and (81, 22) for an 84 by 25 client area.
  EXPECT_EQ(Pixel(83, 0), RGB(128, 128, 128));
  EXPECT_EQ(Pixel(83, 24), RGB(128, 128, 128));
  EXPECT_EQ(Pixel(2, 2), RGB(128, 0, 0));
  EXPECT_EQ(Pixel(81, 22), RGB(128, 0, 0));

  int lime = 0;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      const COLORREF pixel = Pixel(x, y);
      // A pixel counts as lime when green is above 200 and both red and blue are below 60; more
      // than 20 such pixels pass.
      if (GetGValue(pixel) > 200 && GetRValue(pixel) < 60 && GetBValue(pixel) < 60) ++lime;
    }
  }
  EXPECT_GT(lime, 20) << "the caption is drawn in lime";
}

// The press must reach the screen before the release starts a long click
// action that keeps the message loop busy: the button paints at once.
TEST_F(LumoBtnWin32Test, APressPaintsTheBevelLoweredAtOnceAndTheClickRunsWhileItIsDown) {
  COLORREF corner_during_click = 0;
  int clicks = 0;
  form.LumoBtn1.OnClick = [&] {
    ++clicks;
    corner_during_click = Pixel(0, 0);
  };

  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 12));
  // The grey top-left corner is read before any message loop runs, which shows that the press
  // painted synchronously.
  EXPECT_EQ(Pixel(0, 0), RGB(128, 128, 128)) << "painted without the message loop";
  EXPECT_EQ(GetCapture(), button);
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(41, 12));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(corner_during_click, RGB(128, 128, 128));
  EXPECT_EQ(Pixel(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetCapture(), nullptr);

  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 12));
  // x = 120 lies past the 84-pixel client width, so this release happens outside the button; it
  // gives no second click and leaves the bevel raised.
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(120, 12));  // outside
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form.LumoBtn1.BevelOuter(), BevelKind::Raised);
}

}  // namespace
}  // namespace twindir::toolkit
