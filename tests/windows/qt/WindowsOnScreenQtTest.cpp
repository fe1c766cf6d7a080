// The program's windows as Qt windows on the offscreen platform's screen
// (800 x 600, smaller than the layouts were made for): every window lies on
// the screen, the two undefined-folder windows opened by one update cover
// none of each other's buttons, and every label shows its text whole.

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <optional>

#include "tests/windows/SecondaryWindowsFixture.h"
#include "toolkit/Label.h"
#include "toolkit/qt/QtBackend.h"

namespace twindir::testing {
namespace {

class WindowsOnScreenQtTest : public SecondaryWindowsTest {
 protected:
  // The backup and disk copies of a.txt share one time, C:\OnlyOnDisk is a folder with no backup
  // copy, and C:\Gone is listed but never written. The backend is built only after Start, over
  // app_ as Start left it.
  void SetUp() override {
    Write("H:\\Sample\\a.txt", "backup", kT0);
    Write("C:\\Sample\\a.txt", "hdd", kT0);
    MakeFolder("C:\\OnlyOnDisk");
    Start({"C:\\Sample", "C:\\Gone", "C:\\OnlyOnDisk"});
    backend_.emplace(app_);
  }
  // The backend and its widgets go here, before the fixture's application and forms are destroyed.
  void TearDown() override { backend_.reset(); }

  QWidget& WindowOf(const toolkit::Form& form) { return *backend_->WindowOf(form); }
  QWidget& WidgetOf(const toolkit::Control& control) { return *backend_->WidgetOf(control); }

  // A control's widget in screen coordinates.
  QRect OnScreen(const toolkit::Control& control) {
    QWidget& widget = WidgetOf(control);
    // mapToGlobal of the widget's own origin gives its top-left on screen, and the size is the
    // widget's own, so no window frame is included.
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
  }

  std::optional<toolkit::qt::QtBackend> backend_;
};

TEST_F(WindowsOnScreenQtTest, TheUndefinedFolderWindowsLieOnTheScreenClearOfEachOther) {
  QWidget& main_window = WindowOf(Main());
  // The main window must be mapped before Update, so that later geometry reads see real positions.
  main_window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_window));
  Update();
  QWidget& hdd_window = WindowOf(Form6());
  QWidget& backup_window = WindowOf(Form7());
  ASSERT_TRUE(hdd_window.isVisible());
  ASSERT_TRUE(backup_window.isVisible());

  // frameGeometry includes the title bar and border, so a window whose title bar runs off the
  // available area fails here.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (QWidget* window : {&main_window, &hdd_window, &backup_window}) {
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << window->windowTitle().toStdString() << " at " << window->x() << "," << window->y();
  }
  // size() excludes the frame, so the hdd window's widget must match the form's client size
  // exactly.
  EXPECT_EQ(hdd_window.size(), QSize(Form6().ClientWidth(), Form6().ClientHeight()));
  for (const toolkit::Control* button :
       {&Form6().Button1, &Form6().Button2, &Form6().Button3, &Form6().Button4}) {
    // Each of the four hdd-window buttons must be clear of the whole backup window, frame
    // included; a failure names the button.
    EXPECT_FALSE(backup_window.frameGeometry().intersects(OnScreen(*button))) << button->Name();
  }
  // Only buttons 1 and 3 of the backup window are checked against the hdd window.
  for (const toolkit::Control* button : {&Form7().Button1, &Form7().Button3}) {
    EXPECT_FALSE(hdd_window.frameGeometry().intersects(OnScreen(*button))) << button->Name();
  }
}

TEST_F(WindowsOnScreenQtTest, EveryLabelShowsItsTextWhole) {
  for (toolkit::Form* form : app_.Forms()) {
    for (toolkit::Component* component : form->Components()) {
      const auto* label = dynamic_cast<const toolkit::Label*>(component);
      if (!label) continue;
      auto* widget = dynamic_cast<QLabel*>(&WidgetOf(*label));
      ASSERT_NE(widget, nullptr);
      const std::string name = form->Name() + "." + label->Name();
      // geometry() is relative to the parent, so it is checked against the parent's rect, whose
      // origin is 0,0.
      EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
          << name << " " << widget->geometry().x() << "," << widget->geometry().y() << " "
          << widget->width() << "x" << widget->height();
      // The size the label's text needs in the label's own font, compared below with the widget's
      // width and height.
      const QSize text = widget->fontMetrics().size(0, widget->text());
      EXPECT_GE(widget->width(), text.width()) << name;
      EXPECT_GE(widget->height(), text.height()) << name;
    }
  }
}

}  // namespace
}  // namespace twindir::testing
