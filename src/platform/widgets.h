#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A widget is the state of a control and the events it fires; it has no window. The back end mirrors the state on the
// screen and passes the user's actions to the operations below, and a test calls the same operations.
namespace kalvor {

/// A place on a form, in pixels of a 96-dpi screen.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

using Event = std::function<void()>;

inline void Fire(const Event& event) {
  if (event) event();
}

struct Widget {
  static constexpr int kEveryPage = -1;

  Bounds bounds;
  /// The page of the form's page control on which the widget lies.
  int page = kEveryPage;
  /// The caption or the content.
  std::string text;
  bool enabled = true;
  bool visible = true;
};

struct Label : Widget {};

struct GroupBox : Widget {};

struct Button : Widget {
  /// Enter presses the default button; Escape and closing the form press the cancel button.
  enum class Role : uint8_t { Plain, Default, Cancel };

  void Click() const {
    if (enabled) Fire(OnClick);
  }

  Role role = Role::Plain;
  Event OnClick;
};

struct Edit : Widget {
  void Type(std::string content) {
    text = std::move(content);
    Fire(OnChange);
  }

  /// The focus has moved on to another control.
  void Leave() const { Fire(OnExit); }

  Event OnChange;
  Event OnExit;
};

/// One item out of a list.
struct Choice : Widget {
  void Choose(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    itemIndex = index;
    Fire(OnChoose);
  }

  std::vector<std::string> items;
  /// -1 while none is chosen.
  int itemIndex = -1;
  Event OnChoose;
};

struct RadioGroup : Choice {};

struct ComboBox : Choice {
  std::string ChosenText() const { return itemIndex < 0 ? std::string() : items.at(itemIndex); }
};

/// The row of tabs; the items are the captions of the pages.
struct PageControl : Choice {};

/// 0xBBGGRR.
using Colour = uint32_t;

enum class GridKey : uint8_t { Left, Right, Up, Down, Enter, Delete };

/// A table of texts. Row 0 and column 0 are headings, which the user cannot select.
class StringGrid : public Widget {
 public:
  void Resize(int columns, int rows);
  int ColumnCount() const { return columns_; }
  int RowCount() const { return rows_; }

  /// Raises outside the grid.
  const std::string& Cell(int column, int row) const { return cells_[Index(column, row)]; }
  void SetCell(int column, int row, std::string content) { cells_[Index(column, row)] = std::move(content); }
  void CopyColumn(int from, int to);

  int Column() const { return column_; }
  int Row() const { return row_; }
  /// Makes a cell the current one, unless it is a heading or `OnSelectCell` refuses.
  bool Select(int column, int row);

  /// The user has changed the text of the current cell; the in-place editor reports every keystroke.
  void Type(std::string content);
  /// The arrows and Enter move the selection.
  void Press(GridKey key);

  std::function<bool(int column)> OnSelectCell;
  /// The background of the cells below a heading.
  std::function<Colour(int column)> OnDrawCell;
  std::function<void(int column, int row)> OnSetEditText;
  std::function<void(GridKey key)> OnKeyDown;

 private:
  size_t Index(int column, int row) const;

  int columns_ = 0;
  int rows_ = 0;
  int column_ = 1;
  int row_ = 1;
  std::vector<std::string> cells_;
};

}  // namespace kalvor
