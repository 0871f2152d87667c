/*
 * Turns a plain child window into a scrolling table with an edit control that opens over the
 * current cell. Both windows are subclassed with one procedure, which hands each message to the
 * handler for its window. Changes to the StringGrid go through the dispatcher, after which Update
 * follows the current row and repaints. Keystrokes are written to the cell as they come, so
 * closing the editor commits nothing, and Escape puts back the text that OpenEditor saved.
 */
#include "platform/windows/grid_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

namespace kalvor::back_end {
namespace {

constexpr int kTextMargin = 4;
constexpr int kRowsPerWheelNotch = 3;
constexpr int kLongestCellText = 40;
constexpr COLORREF kLineColour = RGB(176, 176, 176);

RECT ClientRect(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  return area;
}

// The font must be selected before measuring, and the previous one put back before the canvas is
// released.
int LineHeight(HWND window, HFONT font) {
  const HDC canvas = GetDC(window);
  const HGDIOBJ previous = SelectObject(canvas, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(canvas, &metrics);
  SelectObject(canvas, previous);
  ReleaseDC(window, canvas);
  return metrics.tmHeight;
}

void Fill(HDC canvas, const RECT& area, COLORREF colour) {
  SetDCBrushColor(canvas, colour);
  FillRect(canvas, &area, GetStockBrush(DC_BRUSH));
}

/// Black on a light background, white on a dark one such as red.
COLORREF InkOn(COLORREF background) { return GetGValue(background) > 127 ? RGB(0, 0, 0) : RGB(255, 255, 255); }

std::optional<GridKey> GridKeyOf(WPARAM key) {
  switch (key) {
    case VK_LEFT: return GridKey::Left;
    case VK_RIGHT: return GridKey::Right;
    case VK_UP: return GridKey::Up;
    case VK_DOWN: return GridKey::Down;
    case VK_RETURN: return GridKey::Enter;
    case VK_DELETE: return GridKey::Delete;
    default: return std::nullopt;
  }
}

}  // namespace

// The grid needs its rows and columns before this runs, as their counts are divisors. With 300
// pixels and text that needs 20, 10 rows get 30 each; 30 rows would get 10, so they take 20 and
// scroll.
GridWindow::GridWindow(HWND window, StringGrid& grid, HFONT font, Dispatcher dispatch)
    : window_(window),
      editor_(CreateWindowExW(0, WC_EDITW, L"", WS_CHILD | ES_RIGHT | ES_AUTOHSCROLL, 0, 0, 0, 0, window, nullptr,
                              nullptr, nullptr)),
      grid_(grid),
      font_(font),
      dispatch_(std::move(dispatch)) {
  // The rows share the height of the window. Where that is too little for their text, the grid scrolls.
  row_height_ = std::max<int>(ClientRect(window_).bottom / grid_.RowCount(), LineHeight(window_, font_) + kTextMargin);
  SetWindowFont(editor_, font_, FALSE);
  Edit_LimitText(editor_, kLongestCellText);
  for (const HWND control : {window_, editor_}) {
    SetWindowSubclass(control, Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
  }
  // top_row_ is 1 already; the call sets up the scroll bar.
  ScrollTo(1);
}

LRESULT CALLBACK GridWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR self) {
  auto& grid = *reinterpret_cast<GridWindow*>(self);
  // WM_NCDESTROY is a window's last message, so the pointer to this object is not used after it.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, Procedure, id);
  try {
    const auto answer =
        window == grid.editor_ ? grid.OnEditorMessage(message, wParam) : grid.OnGridMessage(message, wParam, lParam);
    if (answer) return *answer;
  } catch (...) {
    // No exception may unwind through Windows. The message gets its default treatment.
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

std::optional<LRESULT> GridWindow::OnGridMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Claims arrows, characters and Enter, which the dialog would otherwise use itself. Tab and
    // Escape stay with the dialog.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (wParam == VK_RETURN ? DLGC_WANTMESSAGE : 0);
    // The window is a static control, which would ignore the mouse and its own scroll bar.
    case WM_NCHITTEST:
    case WM_NCLBUTTONDOWN: return DefWindowProcW(window_, message, wParam, lParam);
    // Paint covers the whole area, so erasing first would just flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(); break;
    // The frame of the current cell changes colour with the focus.
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(window_, nullptr, FALSE); break;
    case WM_VSCROLL: OnScrollBar(LOWORD(wParam), HIWORD(wParam)); break;
    // One notch is 120: from top row 10, a notch up gives 10 - 120 * 3 / 120 = 7, and a notch down
    // gives 13.
    case WM_MOUSEWHEEL: ScrollTo(top_row_ - GET_WHEEL_DELTA_WPARAM(wParam) * kRowsPerWheelNotch / WHEEL_DELTA); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnClick(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), message == WM_LBUTTONDBLCLK); break;
    case WM_KEYDOWN: OnKeyDown(wParam); break;
    case WM_CHAR:
      if (wParam < L' ' && wParam != VK_BACK) break;
      // OpenEditor selects the whole text, so the character sent next replaces it, and Backspace
      // empties the cell.
      if (!editing_) OpenEditor();
      SendMessageW(editor_, WM_CHAR, wParam, lParam);
      break;
    case WM_COMMAND:
      // OpenEditor fills the edit while editing_ is still false, so that its own text is not taken
      // for typing.
      if (HIWORD(wParam) == EN_CHANGE && editing_) dispatch_([this] { grid_.Type(TextOfWindow(editor_)); });
      break;
    default: return std::nullopt;
  }
  return 0;
}

std::optional<LRESULT> GridWindow::OnEditorMessage(UINT message, WPARAM wParam) {
  switch (message) {
    // Claims every key but Tab, so that Escape ends the editing and does not cancel the form.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (wParam == VK_TAB ? 0 : DLGC_WANTMESSAGE);
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        CloseEditor();
        dispatch_([this] { grid_.SetCell(grid_.Column(), grid_.Row(), text_before_editing_); });
        return 0;
      }
      // Left and Right are not taken, as they move the caret within the text.
      if (wParam == VK_RETURN || wParam == VK_UP || wParam == VK_DOWN) return OnKeyDown(wParam);
      break;
    case WM_KILLFOCUS:
      // A message box about the text hands the focus back afterwards; another control of the form does not.
      if (IsChild(GetParent(window_), reinterpret_cast<HWND>(wParam))) {
        // CloseEditor would pull the focus back to the grid, so the editor is put away here
        // without it.
        editing_ = false;
        ShowWindow(editor_, SW_HIDE);
      }
      break;
    default: break;
  }
  return std::nullopt;
}

// Multiplying before dividing leaves no gaps: 100 pixels in 3 columns give 0 to 33, 33 to 66 and
// 66 to 100. Row top_row_ lies directly below the heading; rows above it have no valid place.
RECT GridWindow::CellRect(int column, int row) const {
  const int width = ClientRect(window_).right;
  const int top = (row == 0 ? 0 : row - top_row_ + 1) * row_height_;
  return {column * width / grid_.ColumnCount(), top, (column + 1) * width / grid_.ColumnCount(), top + row_height_};
}

// The heading takes one row: 300 pixels at 20 each show 14. The minimum of 1 keeps the scrolling
// arithmetic valid in a very low window.
int GridWindow::RowsInView() const { return std::max<int>(1, ClientRect(window_).bottom / row_height_ - 1); }

void GridWindow::ScrollTo(int topRow) {
  const int topBefore = top_row_;
  // With 30 rows and 14 in view the last top row is 16, showing 16 to 29. If all rows fit, the
  // outer max gives 1.
  top_row_ = std::max(1, std::min(topRow, grid_.RowCount() - RowsInView()));
  // The editor stands at a fixed place and would end up over another cell.
  if (top_row_ != topBefore) CloseEditor();
  const SCROLLINFO bar{sizeof bar, SIF_ALL, 1, grid_.RowCount() - 1, static_cast<UINT>(RowsInView()), top_row_, 0};
  SetScrollInfo(window_, SB_VERT, &bar, TRUE);
  InvalidateRect(window_, nullptr, FALSE);
}

// Moves no further than needed: with 14 rows in view and row 20 current, the top row must lie
// between 7 and 20, so 1 becomes 7 and 10 stays.
void GridWindow::ScrollToCurrentRow() { ScrollTo(std::clamp(top_row_, grid_.Row() - RowsInView() + 1, grid_.Row())); }

void GridWindow::OnScrollBar(int request, int thumbPosition) {
  switch (request) {
    case SB_LINEUP: return ScrollTo(top_row_ - 1);
    case SB_LINEDOWN: return ScrollTo(top_row_ + 1);
    case SB_PAGEUP: return ScrollTo(top_row_ - RowsInView());
    case SB_PAGEDOWN: return ScrollTo(top_row_ + RowsInView());
    case SB_THUMBTRACK: return ScrollTo(thumbPosition);
    default: return;
  }
}

void GridWindow::Update() {
  // Scrolls when the current row has changed, not on each update, so that a user who has scrolled
  // away is not pulled back.
  if (std::exchange(followed_row_, grid_.Row()) != grid_.Row()) ScrollToCurrentRow();
  if (editing_) UpdateWindowText(editor_, Trim(grid_.Cell(grid_.Column(), grid_.Row())));
  InvalidateRect(window_, nullptr, FALSE);
}

void GridWindow::Paint() {
  // Drawn off the screen and then copied, so that typing does not flicker.
  const RECT area = ClientRect(window_);
  PAINTSTRUCT painting{};
  const HDC screen = BeginPaint(window_, &painting);
  const HDC canvas = CreateCompatibleDC(screen);
  // Destroyed at the end of the function, after DeleteDC: a bitmap cannot be deleted while it is
  // selected into a canvas.
  const GdiObject<HBITMAP> picture(CreateCompatibleBitmap(screen, area.right, area.bottom));
  SelectObject(canvas, picture.get());
  SelectObject(canvas, font_);
  SetBkMode(canvas, TRANSPARENT);
  Fill(canvas, area, GetSysColor(COLOR_BTNFACE));
  for (int column = 0; column < grid_.ColumnCount(); ++column) {
    DrawCell(canvas, column, 0);
    for (int row = top_row_; row < grid_.RowCount(); ++row) DrawCell(canvas, column, row);
  }
  BitBlt(screen, 0, 0, area.right, area.bottom, canvas, 0, 0, SRCCOPY);
  DeleteDC(canvas);
  EndPaint(window_, &painting);
}

void GridWindow::DrawCell(HDC canvas, int column, int row) const {
  const bool heading = column == 0 || row == 0;
  const COLORREF background = heading || !grid_.OnDrawCell ? GetSysColor(COLOR_BTNFACE) : grid_.OnDrawCell(column);
  RECT area = CellRect(column, row);
  // The cell is filled with the line colour first; taking one pixel off the right and the bottom
  // leaves the grid lines.
  Fill(canvas, area, kLineColour);
  --area.right;
  --area.bottom;
  if (column == grid_.Column() && row == grid_.Row()) {
    // While editing, the focus is in the editor, not in window_.
    const bool focused = GetFocus() == window_ || editing_;
    Fill(canvas, area, GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_GRAYTEXT));
    InflateRect(&area, -2, -2);
  }
  Fill(canvas, area, background);

  RECT textArea = CellRect(column, row);
  InflateRect(&textArea, -kTextMargin, 0);
  const UINT alignment = column == 0 ? DT_LEFT : row == 0 ? DT_CENTER : DT_RIGHT;
  SetTextColor(canvas, InkOn(background));
  DrawTextW(canvas, Wide(grid_.Cell(column, row)).c_str(), -1, &textArea,
            alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void GridWindow::OnClick(int x, int y, bool doubleClick) {
  // Taking the focus also closes an open editor, by its WM_KILLFOCUS, before the selection moves.
  SetFocus(window_);
  if (y < row_height_) return;
  const int column = x * grid_.ColumnCount() / std::max<int>(1, ClientRect(window_).right);
  // With rows of 20 pixels and top row 5, y = 45 gives 5 + 2 - 1 = 6.
  const int row = top_row_ + y / row_height_ - 1;
  // Stays false if the dispatcher drops the action.
  bool selected = false;
  dispatch_([&] { selected = grid_.Select(column, row); });
  if (selected && doubleClick) OpenEditor();
}

bool GridWindow::OnKeyDown(WPARAM key) {
  if (key == VK_F2) OpenEditor();
  const auto gridKey = GridKeyOf(key);
  if (!gridKey) return false;
  // Must precede Press, which may move the selection away from the cell being edited.
  CloseEditor();
  dispatch_([&] { grid_.Press(*gridKey); });
  return true;
}

void GridWindow::OpenEditor() {
  // Comes first, because CellRect depends on top_row_.
  ScrollToCurrentRow();
  text_before_editing_ = grid_.Cell(grid_.Column(), grid_.Row());
  UpdateWindowText(editor_, Trim(text_before_editing_));
  Edit_SetSel(editor_, 0, -1);
  const RECT area = CellRect(grid_.Column(), grid_.Row());
  // Fits inside the frame of the current cell: 2 pixels on each side and 1 for the grid line make
  // the 5.
  SetWindowPos(editor_, HWND_TOP, area.left + 2, area.top + 2, area.right - area.left - 5, row_height_ - 5,
               SWP_SHOWWINDOW);
  editing_ = true;
  SetFocus(editor_);
}

void GridWindow::CloseEditor() {
  // Clearing the flag first makes repeated calls harmless. The focus leaves before the edit is
  // hidden, so that it does not stay in an invisible window.
  if (!std::exchange(editing_, false)) return;
  SetFocus(window_);
  ShowWindow(editor_, SW_HIDE);
}

}  // namespace kalvor::back_end
