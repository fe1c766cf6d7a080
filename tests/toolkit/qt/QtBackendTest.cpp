/*
 * Shows the shared test forms through the Qt backend and drives the real widgets with QTest mouse
 * and key events. It checks that these events reach the toolkit's handlers and that toolkit state
 * reaches the widgets: captions converted from code page 932, pixel geometry, fonts, tooltips,
 * grid selection, menus and closing windows. It also counts how often labels and progress bars
 * actually paint.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "tests/toolkit/BackendTestForms.h"
#include "tests/toolkit/DialogLog.h"
#include "tests/toolkit/qt/PaintCounter.h"
#include "toolkit/ScriptedDialogs.h"
#include "toolkit/qt/GridWidget.h"
#include "toolkit/qt/QtBackend.h"

namespace twindir::toolkit::qt {
namespace {

using testing::Cp932;
using testing::MainForm;
using testing::SecondForm;

class QtBackendTest : public ::testing::Test {
 protected:
  // The main form is shown before its window is fetched. The backend already exists, because it is
  // declared after both forms.
  QtBackendTest() {
    form.Show();
    window = backend.WindowOf(form);
  }

  template <class W>
  W* WidgetOf(const Control& control) const {
    // dynamic_cast yields nullptr when the widget is not of the requested class, which the tests
    // check with ASSERT_NE.
    return dynamic_cast<W*>(backend.WidgetOf(control));
  }

  DialogLog log;
  ScriptedDialogs dialogs{&log};
  Application app{dialogs};
  MainForm& form = app.CreateForm<MainForm>();
  SecondForm& second = app.CreateForm<SecondForm>();
  QtBackend backend{app};
  QWidget* window = nullptr;
};

TEST_F(QtBackendTest, AMouseClickOnARealButtonRunsItsHandler) {
  int clicks = 0;
  form.Button1.OnClick = [&] { ++clicks; };
  QPushButton* button = WidgetOf<QPushButton>(form.Button1);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QString::fromUtf8("終　了"))
      << "the caption is converted from code page 932";
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);

  form.Button1.SetEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  // A click on the disabled widget reaches no handler, so the count stays at 1.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtBackendTest, ControlsSitAtTheirPixelPlacesInAClientAreaOfExactSize) {
  QPushButton* button = WidgetOf<QPushButton>(form.Button1);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->geometry(), QRect(10, 10, 84, 25));
  // The controls' parent is the client area, exactly the 300 by 200 the form set.
  EXPECT_EQ(button->parentWidget()->size(), QSize(300, 200));
  const int menu_height = window->findChild<QMenuBar*>()->height();
  EXPECT_GT(menu_height, 0);
  EXPECT_EQ(window->size(), QSize(300, 200 + menu_height))
      << "the menu bar adds to the window, not the client";
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a single border cannot be resized";
}

TEST_F(QtBackendTest, TheJapaneseGothicIsDrawnWithIpaPGothicAtItsPixelHeight) {
  // Font height 13 becomes the widget font's pixel size.
  form.Button1.SetFont({Cp932("ＭＳ Ｐゴシック"), 13, true, colors::Navy});
  const QFont font = WidgetOf<QPushButton>(form.Button1)->font();
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
  EXPECT_EQ(font.pixelSize(), 13);
  EXPECT_TRUE(font.bold());
}

TEST_F(QtBackendTest, TheTooltipShowsOnlyWhileShowHintIsOn) {
  QPushButton* button = WidgetOf<QPushButton>(form.Button1);
  EXPECT_EQ(button->toolTip(), QString());
  form.Button1.SetShowHint(true);
  EXPECT_EQ(button->toolTip(), QStringLiteral("exit"));
  form.Button1.SetShowHint(false);
  EXPECT_EQ(button->toolTip(), QString());
}

TEST_F(QtBackendTest, ACheckBoxClickTogglesTheControlBeforeItsHandler) {
  std::vector<bool> seen;
  form.CheckBox1.OnClick = [&] { seen.push_back(form.CheckBox1.Checked()); };
  QCheckBox* box = WidgetOf<QCheckBox>(form.CheckBox1);
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(seen, (std::vector<bool>{true}));
  EXPECT_TRUE(box->isChecked());
}

TEST_F(QtBackendTest, GridClicksSelectRowsAndArrowKeysMoveAsCodeWould) {
  std::vector<int> clicks;
  form.Grid.OnClick = [&] { clicks.push_back(form.Grid.Row()); };
  auto* grid = WidgetOf<GridWidget>(form.Grid);
  ASSERT_NE(grid, nullptr);
  // Rows are 18 pixels high by default, so y = 27 is the middle of row 1. The second click on the
  // same row fires again, as any user click does.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 18 + 9));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 18 + 9));
  // y = 59 lies past the three rows, which end at 54, so no row is selected and no OnClick runs.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    QPoint(20, 3 * 18 + 5));  // below the rows
  EXPECT_EQ(clicks, (std::vector<int>{1, 1}));

  // Down from row 1 to row 2 fires OnClick, as SetRow does when the row changes.
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClick(grid, Qt::Key_Down);  // already the last row: no click
  EXPECT_EQ(clicks, (std::vector<int>{1, 1, 2}));
  // The single column is 400 pixels wide in a 200-pixel grid, so the scroll range is the overflow
  // past the viewport.
  EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 400 - grid->viewport()->width())
      << "the column is wider than the grid";
}

TEST_F(QtBackendTest, MenuItemsRunTheirHandlersAndFollowTheirCaptions) {
  bool quit = false;
  form.QuitQ1.OnClick = [&] { quit = true; };
  form.QuitQ1.SetCaption(Cp932("終了(&Q)"));
  QAction* action = nullptr;
  // The action is found by its converted text, which shows the caption change reached the menu.
  for (QAction* candidate : window->findChildren<QAction*>()) {
    if (candidate->text() == QString::fromUtf8("終了(&Q)")) action = candidate;
  }
  ASSERT_NE(action, nullptr);
  action->trigger();
  EXPECT_TRUE(quit);
}

TEST_F(QtBackendTest, TheCloseBoxHidesASecondWindowAndEndsTheProgramOnTheMainOne) {
  second.Show();
  QWidget* second_window = backend.WindowOf(second);
  ASSERT_TRUE(second_window->isVisible());
  // Closing through the widget, as the close box does, also clears the toolkit's Visible flag.
  second_window->close();
  EXPECT_FALSE(second.Visible());
  EXPECT_FALSE(second_window->isVisible());
  EXPECT_FALSE(app.Terminated());

  window->close();
  EXPECT_TRUE(app.Terminated());
}

// The update run changes a label and repaints it per file with no event
// loop: the first request draws at once, and the throttle keeps thousands
// of requests from drawing thousands of times, or from laying the label's
// text out each time. The last text shows once the event loop runs.
TEST_F(QtBackendTest, LabelRepaintsDrawAtOnceButOnlyAFewTimesInALongLoop) {
  auto* label = WidgetOf<QLabel>(form.Label1);
  // Waiting for exposure and draining events first keeps the paints from the first show out of the
  // count.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QCoreApplication::processEvents();
  PaintCounter counter(*label);

  form.Label1.SetCaption("file 0");
  // Repaint draws at once with no event loop running, so one paint is counted and the new text is
  // already on the widget.
  form.Label1.Repaint();
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(label->text(), QStringLiteral("file 0"));
  for (int i = 1; i < 5000; ++i) {
    form.Label1.SetCaption("file " + std::to_string(i));
    form.Label1.Repaint();
  }
  // 5000 caption changes and repaints draw fewer than 100 times.
  EXPECT_LT(counter.paints, 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(label->text(), QStringLiteral("file 4999"));
}

// The progress window moves its bar once a folder and repaints through the
// same throttle; the bar must not draw itself at each new value.
TEST_F(QtBackendTest, AProgressBarDrawsOnlyWithItsWindow) {
  auto* bar = WidgetOf<QProgressBar>(form.Bar);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  form.Bar.SetMax(5000);
  QCoreApplication::processEvents();
  PaintCounter counter(*bar);

  for (int i = 1; i <= 5000; ++i) {
    form.Bar.SetPosition(i);
    // Each SetPosition is followed by the label's Repaint; the bar itself is never asked to
    // repaint.
    form.Label1.Repaint();
  }
  EXPECT_GE(counter.paints, 1);
  EXPECT_LT(counter.paints, 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->maximum(), 5000);
  EXPECT_EQ(bar->value(), 5000);
}

TEST_F(QtBackendTest, AWindowShownAfterItsLabelsChangedShowsTheirTexts) {
  auto* label = WidgetOf<QLabel>(second.Label1);
  // The caption is set while the window is hidden, and it must be on the widget once Show returns.
  second.Label1.SetCaption("set while hidden");
  second.Show();
  EXPECT_EQ(label->text(), QStringLiteral("set while hidden"));
}

}  // namespace
}  // namespace twindir::toolkit::qt
