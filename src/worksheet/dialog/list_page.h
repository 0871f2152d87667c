#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/form.h"
#include "worksheet/component_tables.h"
#include "worksheet/dialog/page_texts.h"
#include "worksheet/workbook.h"

namespace kalvor {

void ShowWarning(std::string_view text);

/// Warns and gives none when the text is not a number, or one above `largest`.
std::optional<double> NumberOrWarning(std::string_view text, double largest = std::numeric_limits<double>::max());

/// What sets one page of the dialog apart from another.
struct PageKind {
  int page;
  const PageTexts& texts;
  CompositionList TGenKalvorForExcelWorkBook::*list;
  ComponentTable components;
  int entryColumns;
  /// The first columns hold the standard compositions and cannot be edited.
  int fixedColumns;
  Bounds grid;
  /// The place of the first button; the others follow below it.
  Bounds firstButton;
};

/// A page that edits a list of the active workbook in a grid: column c shows entry c - 1, row r component r, in per
/// cent. Entries for which the grid has no column are left as they are.
class ListPage {
 public:
  /// New entries start as copies of `added` or `inserted`. `selectedName` is the text of the combo box.
  ListPage(Form& form, const PageKind& kind, const TComposition& added, const TComposition& inserted,
           std::string& selectedName);
  ListPage(const ListPage&) = delete;
  ListPage& operator=(const ListPage&) = delete;
  virtual ~ListPage() = default;

  /// Fills the grid from the workbook.
  virtual void Open();

  /// The column of the first entry of that name, or 0.
  int ColumnOf(std::string_view name) const;

  StringGrid Grid;
  Button AddButton;
  Button InsertButton;
  Button RemoveButton;
  Button RenameButton;
  Label SelectedLabel;
  ComboBox Selected;

 protected:
  /// A percentage below this is shown as an empty cell: in a column as it was stored, and in one that is redrawn.
  static constexpr double kSmallestStored = 1e-5;
  static constexpr double kSmallestRedrawn = 1e-9;

  CompositionList& Entries() const { return Workbook().*kind_.list; }
  /// The compositions behind the columns.
  virtual CompositionList& GridEntries() const { return Entries(); }
  int UsedColumns() const;

  virtual void InsertEntry(int index, std::string_view name, const TComposition& content);
  virtual void DeleteEntry(int index) { Entries().Delete(index); }
  /// A cell refuses a larger number as it refuses a text.
  virtual double LargestCell() const { return std::numeric_limits<double>::max(); }
  /// Called for a cell that the user has changed, with the number that it now holds; false empties the cell.
  virtual bool CellEdited(std::string_view text, double value) = 0;

  void ShowColumn(int column, double smallest);
  void ShowColumnsFrom(int firstColumn);
  /// Writes the cells of a column into its composition of `GridEntries`.
  TComposition& StoreColumn(int column);
  /// The place of the nth control in the column of buttons.
  Bounds ButtonPlace(int n) const;

  Form& form_;
  const PageKind& kind_;

 private:
  void AddButtonClick();
  void InsertButtonClick();
  void RemoveButtonClick();
  void RenameButtonClick();
  bool GridSelectCell(int column) const;
  void GridSetEditText(int column, int row);

  std::optional<std::string> AskNewName(std::string_view noSpace, std::string_view caption) const;
  /// The warning against a renaming, or the empty text.
  std::string ObjectionToRenaming(int index, std::string_view newName) const;
  void ListNames();

  const TComposition& added_;
  const TComposition& inserted_;
  std::string& selected_name_;
};

/// The separation factors: independent numbers from 0 to 100, edited in the workbook's own list.
class FactorsPage : public ListPage {
 public:
  using ListPage::ListPage;

  void StoreFactors();

 private:
  bool CellEdited(std::string_view text, double value) override;
};

}  // namespace kalvor
