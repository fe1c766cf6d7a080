/*
 * Tests the LumoBtn picture button through the Qt backend by grabbing its widget as an image. One
 * test checks the raised bevel's edge colours and the maroon face, and counts lime caption pixels.
 * The other checks three things: a mouse press repaints the bevel lowered at once, the click runs
 * while the bevel is still lowered, and a release outside the button gives no click. The fixture
 * members are built in declaration order, so the form exists before the backend is made over the
 * application.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "tests/controls/LumoBtnTestForm.h"
#include "tests/toolkit/qt/PaintCounter.h"
#include "toolkit/ScriptedDialogs.h"
#include "toolkit/qt/QtBackend.h"

namespace twindir::toolkit {
namespace {

using testing::ButtonForm;

class LumoBtnQtTest : public ::testing::Test {
 protected:
  LumoBtnQtTest() { form.Show(); }

  // The button's pixels as the window draws them now.
  QImage Shot() const { return backend.WidgetOf(form.LumoBtn1)->grab().toImage(); }

  ScriptedDialogs dialogs;
  Application app{dialogs};
  ButtonForm& form = app.CreateForm<ButtonForm>();
  qt::QtBackend backend{app};
};

TEST_F(LumoBtnQtTest, ItDrawsAMaroonFaceWithARaisedBevelAndALimeCaption) {
  const QImage image = Shot();
  // 84 by 25, as set by ButtonForm's SetBounds.
  ASSERT_EQ(image.size(), QSize(84, 25));
  // In the raised bevel the top and left edges are white and the right and bottom edges grey, so
  // the right column's top pixel (83, 0) is grey.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(0, 23), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(83, 0), QColor(128, 128, 128));
  EXPECT_EQ(image.pixelColor(83, 24), QColor(128, 128, 128));
  EXPECT_EQ(image.pixelColor(2, 2), QColor(128, 0, 0));
  EXPECT_EQ(image.pixelColor(81, 22), QColor(128, 0, 0));

  int lime = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // The test for lime is loose so that softened caption pixels still count.
      if (pixel.green() > 200 && pixel.red() < 60 && pixel.blue() < 60) ++lime;
    }
  }
  EXPECT_GT(lime, 20) << "the caption is drawn in lime";
}

// The press must reach the screen before the release starts a long click
// action that keeps the event loop busy: the button paints at once.
TEST_F(LumoBtnQtTest, APressPaintsTheBevelLoweredAtOnceAndTheClickRunsWhileItIsDown) {
  QWidget* button = backend.WidgetOf(form.LumoBtn1);
  // The window is exposed and its events handled before counting starts, so earlier paints are not
  // counted.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(backend.WindowOf(form)));
  QCoreApplication::processEvents();
  qt::PaintCounter counter(*button);
  QColor corner_during_click;
  int clicks = 0;
  form.LumoBtn1.OnClick = [&] {
    ++clicks;
    // Grabbed inside OnClick, so it records what the widget shows while the click runs.
    corner_during_click = Shot().pixelColor(0, 0);
  };

  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 12));
  // Any paint counted here came from mousePress itself, since no events were processed.
  EXPECT_GE(counter.paints, 1) << "painted without the event loop";
  EXPECT_EQ(Shot().pixelColor(0, 0), QColor(128, 128, 128));
  // The release at (41, 12) is still inside the button, so it counts as a click.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(41, 12));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(corner_during_click, QColor(128, 128, 128));
  EXPECT_EQ(Shot().pixelColor(0, 0), QColor(255, 255, 255));

  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 12));
  // x = 120 lies past the 84-pixel width.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(120, 12));  // outside
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form.LumoBtn1.BevelOuter(), BevelKind::Raised);
}

}  // namespace
}  // namespace twindir::toolkit
