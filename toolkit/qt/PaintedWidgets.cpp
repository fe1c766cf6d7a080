/*
 * Qt widgets that hand painting and input to toolkit controls that draw themselves. PanelWidget
 * wraps its QPainter in a QtCanvas for Panel::Paint and forwards left, right and middle mouse
 * presses and releases, Space or Enter, and focus changes to the panel. ImageWidget draws the
 * image control's bitmap and reports left releases inside it as clicks.
 */
#include "toolkit/qt/PaintedWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "toolkit/qt/QtCanvas.h"
#include "toolkit/qt/QtLook.h"

namespace twindir::toolkit::qt {

namespace {

// Buttons other than these three map to nothing, and their events are dropped.
std::optional<MouseButton> ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

}  // namespace

PanelWidget::PanelWidget(Panel& panel, QWidget* parent) : QWidget(parent), panel_(panel) {}

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QtCanvas canvas(painter);
  panel_.Paint(canvas);
}

void PanelWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (std::optional<MouseButton> button = ToMouseButton(event->button()))
    panel_.UserMouseDown(*button, at.x(), at.y());
}

void PanelWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (std::optional<MouseButton> button = ToMouseButton(event->button()))
    panel_.UserMouseUp(*button, at.x(), at.y());
}

void PanelWidget::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Other keys go to QWidget, which lets the parent see them.
  if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Auto-repeat is ignored, so holding the key down clicks only once.
  if (!event->isAutoRepeat()) panel_.UserClick();
}

void PanelWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  panel_.SetFocused(true);
}

void PanelWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  panel_.SetFocused(false);
}

ImageWidget::ImageWidget(Image& image, QWidget* parent) : QWidget(parent), image_(image) {}

void ImageWidget::paintEvent(QPaintEvent*) {
  const Bitmap* graphic = image_.Picture().Graphic();
  // With no bitmap nothing is drawn.
  if (!graphic) return;
  QPainter painter(this);
  const QImage picture = ToQImage(*graphic);
  if (image_.Stretch()) {
    painter.drawImage(rect(), picture);
  } else {
    painter.drawImage(QPoint(0, 0), picture);
  }
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to this widget even when the pointer has left it, so the containment test
  // drops a press that was dragged out.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    image_.UserClick();
}

}  // namespace twindir::toolkit::qt
