// The real 更　新 button of the main window, clicked and pressed from the
// keyboard as Qt widgets on the offscreen platform over a prepared medium.

#include <QTest>
#include <functional>
#include <optional>
#include <vector>

#include "tests/windows/SecondaryWindowsFixture.h"
#include "toolkit/qt/QtBackend.h"
#include "windows/Unit3.h"

namespace twindir::testing {
namespace {

class UpdateButtonQtTest : public SecondaryWindowsTest {
 protected:
  void SetUp() override {
    Write("H:\\Sample\\a.txt", "backup", kT0 + kSecond);
    Write("C:\\Sample\\a.txt", "hdd", kT0);
    Write("H:\\Gone\\g.txt", "only in the backup", kT0);
    Start({"C:\\Sample", "C:\\Gone"});
    backend_.emplace(app_);
  }
  // The Qt windows go before the forms they show.
  void TearDown() override { backend_.reset(); }

  QWidget& WindowOf(const toolkit::Form& form) { return *backend_->WindowOf(form); }
  QWidget& WidgetOf(const toolkit::Control& control) { return *backend_->WidgetOf(control); }

  std::optional<toolkit::qt::QtBackend> backend_;
};

TEST_F(UpdateButtonQtTest, AClickOnTheUpdateButtonCopiesReportsAndOpensTheMissingFolderWindow) {
  QWidget& main_window = WindowOf(Main());
  main_window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_window));
  QWidget& update_button = WidgetOf(Main().LumoBtn1);

  QTest::mouseClick(&update_button, Qt::LeftButton, {}, update_button.rect().center());

  EXPECT_EQ(ContentsOf("C:\\Sample\\a.txt"), "backup");
  EXPECT_EQ(Utf8(Main().StringGrid2.Cells(0, 0)), "a.txt");
  EXPECT_EQ(Utf8(Main().StringGrid2.Cells(2, 0)), "C:\\Sample");
  EXPECT_EQ(Utf8(Main().StringGrid2.Cells(0, 1)), "  1 ファイル更新");
  EXPECT_EQ(Rows(Form4().StringGrid1), (std::vector<std::string>{"C:\\Gone\\g.txt"}));
  EXPECT_TRUE(WindowOf(Form6()).isVisible());
  EXPECT_FALSE(WindowOf(*context_.Form3).isVisible());
  EXPECT_TRUE(WidgetOf(Main().Button2).isEnabled());
  EXPECT_TRUE(WidgetOf(Main().Button4).isEnabled());
}

// The button is in the tab order, shows the focus, and Space or Enter runs
// the update with the button drawn pressed while the run lasts.
TEST_F(UpdateButtonQtTest, SpaceOrEnterOnTheFocusedUpdateButtonRunsTheUpdate) {
  QWidget& main_window = WindowOf(Main());
  main_window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_window));
  QWidget& update_button = WidgetOf(Main().LumoBtn1);
  ASSERT_TRUE(update_button.focusPolicy() & Qt::TabFocus);

  const QImage unfocused = update_button.grab().toImage();
  update_button.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(update_button.hasFocus());
  EXPECT_NE(update_button.grab().toImage(), unfocused) << "the focus is not shown";

  std::vector<toolkit::BevelKind> bevels_during_runs;
  const std::function<void()> update = Main().LumoBtn1.OnClick;
  Main().LumoBtn1.OnClick = [&] {
    bevels_during_runs.push_back(Main().LumoBtn1.BevelOuter());
    update();
  };
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    update_button.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&update_button, key);
  }
  EXPECT_EQ(bevels_during_runs, (std::vector<toolkit::BevelKind>{toolkit::BevelKind::Lowered,
                                                                 toolkit::BevelKind::Lowered}));
  EXPECT_EQ(Main().LumoBtn1.BevelOuter(), toolkit::BevelKind::Raised);
  EXPECT_EQ(ContentsOf("C:\\Sample\\a.txt"), "backup");
}

// A grid with the keyboard focus marks its focused row.
TEST_F(UpdateButtonQtTest, AFocusedGridShowsItsFocusedRow) {
  QWidget& main_window = WindowOf(Main());
  main_window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_window));
  QWidget& folder_grid = WidgetOf(Main().StringGrid1);
  const QImage unfocused = folder_grid.grab().toImage();
  folder_grid.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(folder_grid.hasFocus());
  EXPECT_NE(folder_grid.grab().toImage(), unfocused);
}

}  // namespace
}  // namespace twindir::testing
