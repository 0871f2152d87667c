/*
 * Keeps the cells, the selection and the key handling of a grid. Cells lie row by row in one
 * vector, and Type and Press act on the selected cell. Row 0 and column 0 can hold text, but
 * Select refuses them.
 */
#include "platform/widgets.h"

#include <stdexcept>

namespace kalvor {

void StringGrid::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  // Empties the old cells too, so content has to be set after a resize.
  cells_.assign(static_cast<size_t>(columns) * rows, {});
}

size_t StringGrid::Index(int column, int row) const {
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) throw std::out_of_range("Grid index out of range");
  // With 4 columns, column 1 of row 2 is cell 9.
  return static_cast<size_t>(row) * columns_ + column;
}

void StringGrid::CopyColumn(int from, int to) {
  for (int row = 0; row < rows_; ++row) SetCell(to, row, Cell(from, row));
}

bool StringGrid::Select(int column, int row) {
  if (column < 1 || column >= columns_ || row < 1 || row >= rows_) return false;
  if (OnSelectCell && !OnSelectCell(column)) return false;
  column_ = column;
  row_ = row;
  return true;
}

void StringGrid::Type(std::string content) {
  // Stored first, so that the handler finds the new content in the cell.
  SetCell(column_, row_, std::move(content));
  if (OnSetEditText) OnSetEditText(column_, row_);
}

void StringGrid::Press(GridKey key) {
  // The handler runs before the selection moves. At an edge Select refuses the step, and the
  // selection stays.
  if (OnKeyDown) OnKeyDown(key);
  switch (key) {
    case GridKey::Left: Select(column_ - 1, row_); break;
    case GridKey::Right: Select(column_ + 1, row_); break;
    case GridKey::Up: Select(column_, row_ - 1); break;
    case GridKey::Down:
    case GridKey::Enter: Select(column_, row_ + 1); break;
    case GridKey::Delete: break;
  }
}

}  // namespace kalvor
