#pragma once
// The main window's 更　新 picture button alone on a window, for the tests
// of every backend.

#include "controls/LumoBtn.h"
#include "platform/Cp932.h"
#include "toolkit/Application.h"

namespace twindir::toolkit::testing {

class ButtonForm : public Form {
 public:
  explicit ButtonForm(Application& app) : Form(app, "Form1") {
    SetClientSize(400, 100);
    SetColor(Rgb{185, 207, 234});
    LumoBtn1.SetBounds(248, 32, 84, 25);
    LumoBtn1.SetColor(colors::Maroon);
    LumoBtn1.SetFont({platform::Utf8ToCp932("ＭＳ Ｐゴシック").value(), 13, true, colors::Lime});
    LumoBtn1.SetCaption(platform::Utf8ToCp932("更　新").value());
  }
  TLumoBtn LumoBtn1{*this, "LumoBtn1"};
};

}  // namespace twindir::toolkit::testing
