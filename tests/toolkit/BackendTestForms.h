#pragma once
// Two small windows for the tests of every backend: a main window with a
// button, a check box, a label, a grid with a pop-up menu, a progress bar
// and a menu bar, and a second window with a label.

#include <string>
#include <string_view>

#include "platform/Cp932.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/StringGrid.h"

namespace twindir::toolkit::testing {

inline std::string Cp932(std::string_view utf8) { return platform::Utf8ToCp932(utf8).value(); }

class MainForm : public Form {
 public:
  explicit MainForm(Application& app) : Form(app, "Form1") {
    SetClientSize(300, 200);
    SetBorderStyle(BorderStyle::Single);
    SetMenu(&MainMenu1);
    File.SetCaption("File");
    QuitQ1.SetCaption("Quit");
    Button1.SetBounds(10, 10, 84, 25);
    Button1.SetCaption(Cp932("終　了"));
    Button1.SetHint("exit");
    CheckBox1.SetBounds(10, 40, 17, 17);
    Label1.SetBounds(10, 60, 100, 13);
    Grid.SetBounds(10, 80, 200, 100);
    Grid.SetColCount(1);
    Grid.SetRowCount(3);
    Grid.SetDefaultRowHeight(18);
    Grid.SetColWidth(0, 400);
    Grid.SetPopupMenu(&PopupMenu1);
    Bar.SetBounds(10, 185, 200, 10);
  }
  Button Button1{*this, "Button1"};
  CheckBox CheckBox1{*this, "CheckBox1"};
  Label Label1{*this, "Label1"};
  StringGrid Grid{*this, "Grid"};
  ProgressBar Bar{*this, "Bar"};
  MainMenu MainMenu1{*this, "MainMenu1"};
  MenuItem File{MainMenu1, "File"};
  MenuItem QuitQ1{File, "QuitQ1"};
  PopupMenu PopupMenu1{*this, "PopupMenu1"};
  MenuItem Delete1{PopupMenu1, "Delete1"};
};

class SecondForm : public Form {
 public:
  explicit SecondForm(Application& app) : Form(app, "Form2") {
    SetClientSize(100, 50);
    Label1.SetBounds(5, 5, 90, 13);
  }
  Label Label1{*this, "Label1"};
};

}  // namespace twindir::toolkit::testing
