#pragma once

#include <optional>

#include "platform/widgets.h"
#include "platform/windows/win32.h"

namespace kalvor::back_end {

/// Shows a `StringGrid` in a child window: draws it, scrolls it, and edits its current cell in place.
class GridWindow {
 public:
  /// Runs an action of the user on the form's widgets and then brings the screen up to date.
  using Dispatcher = std::function<void(const Event&)>;

  /// Takes over the messages of a plain child window, which must be destroyed before this object.
  GridWindow(HWND window, StringGrid& grid, HFONT font, Dispatcher dispatch);
  GridWindow(const GridWindow&) = delete;
  GridWindow& operator=(const GridWindow&) = delete;

  /// Follows the state of the grid.
  void Update();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self);
  // Each gives none for a message that is left to the control itself.
  std::optional<LRESULT> OnGridMessage(UINT message, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> OnEditorMessage(UINT message, WPARAM wParam);

  RECT CellRect(int column, int row) const;
  int RowsInView() const;
  void ScrollTo(int topRow);
  void ScrollToCurrentRow();
  void OnScrollBar(int request, int thumbPosition);
  void Paint();
  void DrawCell(HDC canvas, int column, int row) const;

  void OnClick(int x, int y, bool doubleClick);
  bool OnKeyDown(WPARAM key);
  void OpenEditor();
  void CloseEditor();

  HWND window_;
  HWND editor_;
  StringGrid& grid_;
  HFONT font_;
  Dispatcher dispatch_;
  int row_height_ = 0;
  /// The first row below the headings.
  int top_row_ = 1;
  /// The current row when the view last followed it.
  int followed_row_ = 1;
  bool editing_ = false;
  std::string text_before_editing_;
};

}  // namespace kalvor::back_end
