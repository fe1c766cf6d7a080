/*
 * Keeps the grid's texts as rows of column vectors, indexed [row][col], beside one width per
 * column, and reports each change to its peer through Notify with the property group it touches:
 * GridSize for shape and widths, Cells for texts, Row for the selection, Appearance for look.
 * Setters clamp their input and notify only when ChangeField reports a new value;
 * SetDefaultColWidth always notifies. Reads and writes outside the grid yield an empty text or are
 * dropped, and only SetRow throws. WriteProperties lists every property by name.
 */
#include "toolkit/StringGrid.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/ChangeField.h"

namespace twindir::toolkit {

namespace {

// A shared empty text, so Cells can return a const reference for a cell outside the grid.
const std::string kEmptyCell;

}  // namespace

StringGrid::StringGrid(Form& owner, std::string name)
    : Control(owner, std::move(name), Windowed::Yes) {
  SetSize(320, 120);
  SetColor(colors::WindowBackground);
  // Sized from the member defaults (5 by 5, width 64), so Holds and the indexing below can rely on
  // cells_ having row_count_ rows of col_count_ entries from the start.
  cells_.assign(static_cast<std::size_t>(row_count_),
                std::vector<std::string>(static_cast<std::size_t>(col_count_)));
  col_widths_.assign(static_cast<std::size_t>(col_count_), default_col_width_);
}

void StringGrid::SetColCount(int count) {
  // SetColCount(0) becomes 1. Every row is resized, and new columns take default_col_width_. The
  // selected row is unaffected by a column change.
  count = std::max(count, 1);
  if (!ChangeField(col_count_, count)) return;
  for (std::vector<std::string>& row : cells_) row.resize(static_cast<std::size_t>(count));
  col_widths_.resize(static_cast<std::size_t>(count), default_col_width_);
  Notify(Property::GridSize);
}

void StringGrid::SetRowCount(int count) {
  count = std::max(count, 1);
  if (!ChangeField(row_count_, count)) return;
  cells_.resize(static_cast<std::size_t>(count),
                std::vector<std::string>(static_cast<std::size_t>(col_count_)));
  // With 5 rows and row 4 selected, SetRowCount(2) moves row_ to 1 without firing the click that
  // SetRow would run.
  row_ = std::min(row_, count - 1);
  Notify(Property::GridSize);
}

bool StringGrid::Holds(int col, int row) const {
  return col >= 0 && col < col_count_ && row >= 0 && row < row_count_;
}

const std::string& StringGrid::Cells(int col, int row) const {
  if (!Holds(col, row)) return kEmptyCell;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void StringGrid::SetCell(int col, int row, std::string text) {
  if (!Holds(col, row)) return;
  // Cells is notified only when the text actually differs.
  if (ChangeField(cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)],
                  std::move(text))) {
    Notify(Property::Cells);
  }
}

void StringGrid::SetRow(int row) {
  if (row < 0 || row >= row_count_)
    throw std::out_of_range("grid row out of range: " + std::to_string(row));
  // row_ is set and notified before FireClick, so the click handler already reads the new row.
  if (row == row_) return;
  row_ = row;
  Notify(Property::Row);
  FireClick();
}

void StringGrid::UserSelectRow(int row) {
  if (!Enabled() || row < 0 || row >= row_count_) return;
  if (ChangeField(row_, row)) Notify(Property::Row);
  // The click event runs even when the row is unchanged; clicking row 2 while row 2 is selected
  // still fires it.
  RunUserEvent([this] { FireClick(); });
}

// Routed through UserSelectRow, so the Enabled check and the click event apply the same way.
void StringGrid::UserClick() { UserSelectRow(row_); }

int StringGrid::ColWidths(int col) const {
  if (col < 0 || col >= col_count_) return 0;
  return col_widths_[static_cast<std::size_t>(col)];
}

void StringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= col_count_) return;
  // A negative width is stored as 0.
  if (ChangeField(col_widths_[static_cast<std::size_t>(col)], std::max(width, 0)))
    Notify(Property::GridSize);
}

void StringGrid::SetDefaultColWidth(int width) {
  // Overwrites every existing width, including those set by SetColWidth, and notifies even when
  // nothing changed.
  default_col_width_ = std::max(width, 0);
  col_widths_.assign(static_cast<std::size_t>(col_count_), default_col_width_);
  Notify(Property::GridSize);
}

void StringGrid::SetDefaultRowHeight(int height) {
  // Rows are at least 1 tall, while line width may be 0.
  if (ChangeField(default_row_height_, std::max(height, 1))) Notify(Property::GridSize);
}

void StringGrid::SetGridLineWidth(int width) {
  if (ChangeField(grid_line_width_, std::max(width, 0))) Notify(Property::Appearance);
}

void StringGrid::SetRowSelect(bool row_select) {
  if (ChangeField(row_select_, row_select)) Notify(Property::Appearance);
}

void StringGrid::SetBorderStyle(toolkit::BorderStyle style) {
  if (ChangeField(border_style_, style)) Notify(Property::Appearance);
}

void StringGrid::WriteProperties(const PropertyWriter& out) const {
  Control::WriteProperties(out);
  out.Int("ColCount", col_count_);
  out.Int("RowCount", row_count_);
  out.Int("Row", row_);
  for (int col = 0; col < col_count_; ++col)
    out.Int("ColWidths[" + std::to_string(col) + "]", ColWidths(col));
  out.Int("DefaultRowHeight", default_row_height_);
  out.Int("GridLineWidth", grid_line_width_);
  out.Bool("RowSelect", row_select_);
  out.Text("BorderStyle", ToString(border_style_));
  // Cells are named column first, Cells[col,row], matching the Cells(col, row) arguments rather
  // than the [row][col] storage; empty texts are skipped.
  for (int row = 0; row < row_count_; ++row) {
    for (int col = 0; col < col_count_; ++col) {
      const std::string& text = Cells(col, row);
      if (!text.empty())
        out.Text("Cells[" + std::to_string(col) + "," + std::to_string(row) + "]", text);
    }
  }
}

}  // namespace twindir::toolkit
