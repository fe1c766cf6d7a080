/*
 * Draws a StringGrid in a scroll area and turns the user's mouse and keys into selection changes
 * on it. The vertical scroll bar counts rows and the horizontal one counts pixels, so painting,
 * hit testing and scrolling all start from the vertical bar's value as the first shown row.
 * SyncShape sets the bar ranges from the grid's size, and resizing calls it again. SyncRow scrolls
 * the selected row into view. A left press only takes the focus, and the release picks the row;
 * keys compute a row, clamp it and set it through the application's handler runner.
 */
#include "toolkit/qt/GridWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/qt/QtLook.h"

namespace twindir::toolkit::qt {

namespace {

// Cell texts start this far from the cell's top-left corner.
constexpr int kTextInset = 2;

}  // namespace

GridWidget::GridWidget(StringGrid& grid, QWidget* parent)
    : QAbstractScrollArea(parent), grid_(grid) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  horizontalScrollBar()->setSingleStep(16);
  verticalScrollBar()->setSingleStep(1);
}

// Never less than one, so a viewport shorter than a row still pages and scrolls by one row.
int GridWidget::VisibleRows() const {
  return std::max(1, viewport()->height() / grid_.DefaultRowHeight());
}

// Sideways the range is in pixels, the total column width minus the viewport width; downwards it
// is in rows. For example, 50 rows with 10 visible give a vertical range of 0 to 40, so the last
// page still ends on the last row.
void GridWidget::SyncShape() {
  int total_width = 0;
  for (int col = 0; col < grid_.ColCount(); ++col) total_width += grid_.ColWidths(col);
  horizontalScrollBar()->setRange(0, std::max(0, total_width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setRange(0, std::max(0, grid_.RowCount() - VisibleRows()));
  verticalScrollBar()->setPageStep(VisibleRows());
  viewport()->update();
}

// Scrolls only when the row is outside the shown rows. With the top at 10, 5 rows visible and row
// 17 selected, the top becomes 13 and row 17 is the last visible row.
void GridWidget::SyncRow() {
  QScrollBar& bar = *verticalScrollBar();
  if (grid_.Row() < bar.value()) {
    bar.setValue(grid_.Row());
  } else if (grid_.Row() >= bar.value() + VisibleRows()) {
    bar.setValue(grid_.Row() - VisibleRows() + 1);
  }
  viewport()->update();
}

// The row under a viewport y, counted from the first shown row; -1 for a negative y or a y below
// the last row.
int GridWidget::RowAt(int y) const {
  const int row = verticalScrollBar()->value() + y / grid_.DefaultRowHeight();
  return y >= 0 && row < grid_.RowCount() ? row : -1;
}

void GridWidget::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), ToQColor(grid_.Color()));
  const FontSpec font = grid_.Font();
  painter.setFont(ToQFont(font));
  const int row_height = grid_.DefaultRowHeight();
  const int line = grid_.GridLineWidth();
  const int first = verticalScrollBar()->value();
  // One row past the fully visible ones, so a partly shown bottom row is drawn too. For example, a
  // viewport 100 high with rows of 18 draws 5 + 1 = 6 rows, capped at RowCount.
  const int last = std::min(grid_.RowCount(), first + viewport()->height() / row_height + 1);
  for (int row = first; row < last; ++row) {
    const int y = (row - first) * row_height;
    // Columns start left of the viewport by the horizontal scroll offset in pixels.
    int x = -horizontalScrollBar()->value();
    for (int col = 0; col < grid_.ColCount(); ++col) {
      const int width = grid_.ColWidths(col);
      const QRect cell(x, y, width, row_height);
      // With RowSelect the whole row is highlighted; otherwise only its first cell is.
      const bool selected = row == grid_.Row() && (grid_.RowSelect() || col == 0);
      if (selected) painter.fillRect(cell, ToQColor(colors::Highlight));
      painter.setPen(ToQColor(selected ? colors::HighlightText : font.color));
      painter.drawText(cell.adjusted(kTextInset, kTextInset, 0, 0),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       ToQString(grid_.Cells(col, row)));
      // Grid lines lie inside each cell along its right and bottom edges, so they take no extra
      // room.
      if (line > 0) {
        painter.fillRect(QRect(x + width - line, y, line, row_height), ToQColor(colors::Silver));
        painter.fillRect(QRect(x, y + row_height - line, width, line), ToQColor(colors::Silver));
      }
      x += width;
    }
    if (row == grid_.Row() && hasFocus()) {
      QPen dots(ToQColor(colors::HighlightText), 1, Qt::DotLine);
      painter.setPen(dots);
      painter.setBrush(Qt::NoBrush);
      // Spans the whole viewport width, shrunk by one pixel so the right and bottom dotted edges
      // fall inside the row.
      painter.drawRect(QRect(0, y, viewport()->width(), row_height).adjusted(0, 0, -1, -1));
    }
  }
}

// Repaints so the dotted focus frame appears.
void GridWidget::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

// Repaints so the dotted focus frame goes away.
void GridWidget::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

// Only takes the focus; the row is chosen on the release.
void GridWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int row = RowAt(event->position().toPoint().y());
  if (row >= 0) grid_.UserSelectRow(row);
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
  int row = grid_.Row();
  switch (event->key()) {
    case Qt::Key_Up:
      row -= 1;
      break;
    case Qt::Key_Down:
      row += 1;
      break;
    case Qt::Key_PageUp:
      row -= VisibleRows();
      break;
    case Qt::Key_PageDown:
      row += VisibleRows();
      break;
    case Qt::Key_Home:
      row = 0;
      break;
    case Qt::Key_End:
      row = grid_.RowCount() - 1;
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  row = std::clamp(row, 0, grid_.RowCount() - 1);
  // The row is set as code would set it, through SetRow inside the application's handler runner,
  // not through UserSelectRow.
  grid_.Owner().App().RunHandler([&] { grid_.SetRow(row); });
}

void GridWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (on_context_menu) on_context_menu(event->globalPos());
}

// Both the visible row count and the page sizes depend on the viewport size, so the bar ranges are
// recomputed.
void GridWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  SyncShape();
}

}  // namespace twindir::toolkit::qt
