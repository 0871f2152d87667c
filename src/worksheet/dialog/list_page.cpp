/*
 * Edits a list of compositions through a grid whose column 0 and row 0 hold the headings.
 * ShowColumn brings values from the list to the cells as percentages, and StoreColumn takes them
 * back as fractions; a typed cell is checked at once but stays in the grid until its column is
 * stored. The button handlers change the list, refresh the names with ListNames, and shift or
 * redraw columns so that the grid matches the list again. Derived classes choose the compositions
 * behind the grid and have a say on each typed cell.
 */
#include "worksheet/dialog/list_page.h"

#include <algorithm>
#include <cmath>

#include "mixtures/composition/composition.h"
#include "platform/message_box.h"
#include "worksheet/dialog/rename_dialog.h"

namespace kalvor {
namespace {

constexpr Colour kRed = 0x0000FF;
constexpr Colour kCream = 15793151;
constexpr int kButtonPitch = 36;
/// A column whose percentages sum to less holds nothing.
constexpr double kEmptyColumnSum = 1e-6;

/// An empty cell is 0, and so is the point with which ".5" begins.
bool IsBlankCell(std::string_view text) { return Trim(text).empty() || Trim(text) == "."; }

/// The functions read a name only up to a sign, which the equipment appends to the names of its streams.
bool HoldsSign(std::string_view name) { return name.find_first_of("+-") != std::string_view::npos; }

std::string SignWarning(std::string_view name) {
  return Format("%s can not be used: a name ends at a \"+\" or a \"-\".", name);
}

}  // namespace

void ShowWarning(std::string_view text) { ShowMessage(text, MessageKind::Warning); }

std::optional<double> NumberOrWarning(std::string_view text, double largest) {
  auto number = ParseFloat(text);
  // Written as a negated <= so that a NaN is refused too; a plain > would let it through.
  if (number && !(*number <= largest)) number.reset();
  if (!number) ShowWarning(Format("%s is not a valid number.", text));
  return number;
}

ListPage::ListPage(Form& form, const PageKind& kind, const TComposition& added, const TComposition& inserted,
                   std::string& selectedName)
    : form_(form), kind_(kind), added_(added), inserted_(inserted), selected_name_(selectedName) {
  // One column and one row are added for the headings: 8 fuel entries with 26 components give 9
  // columns and 27 rows.
  form.Place(Grid, kind.grid, {}, kind.page)
      .Resize(kind.entryColumns + 1, static_cast<int>(kind.components.size()) + 1);
  for (int row = 1; row < Grid.RowCount(); ++row) Grid.SetCell(0, row, std::string(kind.components[row - 1].name));
  Grid.Select(kind.fixedColumns + 1, 1);
  Grid.OnSelectCell = [this](int column) { return GridSelectCell(column); };
  Grid.OnDrawCell = [this](int column) { return column <= kind_.fixedColumns ? kRed : kCream; };
  Grid.OnSetEditText = [this](int column, int row) { GridSetEditText(column, row); };
  Grid.OnKeyDown = [this](GridKey key) {
    if (key == GridKey::Delete) Grid.Type("");
  };

  const std::string noun(kind.texts.noun);
  form.Place(AddButton, ButtonPlace(0), "Add " + noun, kind.page).OnClick = [this] { AddButtonClick(); };
  form.Place(InsertButton, ButtonPlace(1), "Insert " + noun, kind.page).OnClick = [this] { InsertButtonClick(); };
  form.Place(RemoveButton, ButtonPlace(2), "Remove " + noun, kind.page).OnClick = [this] { RemoveButtonClick(); };
  form.Place(RenameButton, ButtonPlace(3), "Rename " + noun, kind.page).OnClick = [this] { RenameButtonClick(); };
  // The label and the combo box are hidden, but the box still serves: its index marks the entry
  // that may not be removed.
  form.Place(SelectedLabel, ButtonPlace(8), noun + " Selected", kind.page).visible = false;
  form.Place(Selected, ButtonPlace(9), {}, kind.page).visible = false;
  Selected.OnChoose = [this] { selected_name_ = Selected.ChosenText(); };
}

Bounds ListPage::ButtonPlace(int n) const {
  Bounds place = kind_.firstButton;
  place.top += n * kButtonPitch;
  return place;
}

// ---- The grid

void ListPage::Open() {
  for (int column = 1; column <= UsedColumns(); ++column) {
    ShowColumn(column, kSmallestStored);
    const auto& [name, composition] = GridEntries()[column - 1];
    double sum = 0.0;
    for (const Component& component : kind_.components) sum += 100.0 * composition->GetComp(component.id);
    if (std::abs(sum) < kEmptyColumnSum) ShowWarning(Format(kind_.texts.emptyAtOpening, name));
  }
  ListNames();
}

int ListPage::UsedColumns() const { return std::min(GridEntries().Count(), kind_.entryColumns); }

// Compares the headings in the grid, so an entry without a column is not found. An empty name
// would match the first column that has no heading.
int ListPage::ColumnOf(std::string_view name) const {
  for (int column = 1; column < Grid.ColumnCount(); ++column) {
    if (SameText(Trim(Grid.Cell(column, 0)), name)) return column;
  }
  return 0;
}

void ListPage::ShowColumn(int column, double smallest) {
  const auto* entry = column <= UsedColumns() ? &GridEntries()[column - 1] : nullptr;
  Grid.SetCell(column, 0, entry != nullptr ? entry->name : "");
  for (int row = 1; row < Grid.RowCount(); ++row) {
    const double percentage =
        entry != nullptr ? 100.0 * entry->object->GetComp(ComponentID(kind_.components, row)) : 0.0;
    // A fraction of 0.12345678 becomes 12.34568. Whatever lies below the limit, negative amounts
    // included, leaves the cell empty: a trace of 1e-6 per cent is blank with kSmallestStored but
    // reads 0.00000 with kSmallestRedrawn.
    Grid.SetCell(column, row, percentage < smallest ? "" : Format("%10.5f", percentage));
  }
}

void ListPage::ShowColumnsFrom(int firstColumn) {
  for (int column = firstColumn; column <= UsedColumns(); ++column) ShowColumn(column, kSmallestRedrawn);
}

TComposition& ListPage::StoreColumn(int column) {
  TComposition& composition = *GridEntries()[column - 1].object;
  for (int row = 1; row < Grid.RowCount(); ++row) {
    // A cell of 25 is stored as 0.25, and one that holds no number as 0. Compounds without a row
    // keep the amounts that they had.
    composition.SetComp(ComponentID(kind_.components, row), ParseFloat(Grid.Cell(column, row)).value_or(0.0) / 100.0);
  }
  return composition;
}

bool ListPage::GridSelectCell(int column) const {
  if (column <= kind_.fixedColumns) ShowWarning(kind_.texts.fixedColumn);
  return column > kind_.fixedColumns;
}

void ListPage::GridSetEditText(int column, int row) {
  const std::string text = Grid.Cell(column, row);
  const auto value = IsBlankCell(text) ? 0.0 : NumberOrWarning(text, LargestCell());
  if (value && *value < 0.0) ShowWarning(Format(kind_.texts.negativeCell, text));
  // Called for refused cells as well, because emptying one is also a change: "abc" passes 0 and
  // "-5" passes -5. On the factors page "120" comes back as false, and the cell is emptied for
  // that reason.
  const bool kept = CellEdited(text, value.value_or(0.0));
  if (!value || *value < 0.0 || !kept) Grid.SetCell(column, row, "");
}

// ---- The list

void ListPage::ListNames() {
  Selected.items.clear();
  for (const auto& entry : Entries()) Selected.items.push_back(entry.name);
  Selected.itemIndex = Entries().IndexOf(selected_name_);
}

void ListPage::InsertEntry(int index, std::string_view name, const TComposition& content) {
  // A new object, so that editing the entry leaves the template as it was.
  Entries().Insert(index, name, std::make_shared<TComposition>(content));
}

std::optional<std::string> ListPage::AskNewName(std::string_view noSpace, std::string_view caption) const {
  // A new entry needs a column of its own, so a full grid ends the matter before the user is asked
  // for a name.
  if (Entries().Count() >= kind_.entryColumns) {
    ShowWarning(noSpace);
    return std::nullopt;
  }
  auto name = InputQuery(caption, kind_.texts.namePrompt);
  if (!name) return std::nullopt;
  // Formulas look a name up trimmed, so one with blanks around it could never be used.
  name = std::string(Trim(*name));
  if (name->empty()) {
    ShowWarning(kind_.texts.newNameEmpty);
  } else if (HoldsSign(*name)) {
    ShowWarning(SignWarning(*name));
  } else if (Entries().IndexOf(*name) >= 0) {
    ShowWarning(*name + " does already exist.");
  } else {
    return name;
  }
  return std::nullopt;
}

void ListPage::AddButtonClick() {
  const auto name = AskNewName(kind_.texts.noSpaceToAdd, kind_.texts.addCaption);
  if (!name) return;
  InsertEntry(Entries().Count(), *name, added_);
  ListNames();
  ShowColumnsFrom(UsedColumns());
  Grid.Select(UsedColumns(), 1);
  form_.focusRequest = &Grid;
}

void ListPage::InsertButtonClick() {
  const auto name = AskNewName(kind_.texts.noSpaceToInsert, kind_.texts.insertCaption);
  if (!name) return;
  const int column = Grid.Column();
  if (column > UsedColumns()) return ShowWarning(kind_.texts.noHeadingToInsertAt);
  // The new entry takes the selected column and the later ones move right, copied from the last
  // one down. With 4 entries and column 2 selected, 4 goes to 5, 3 to 4 and 2 to 3; the opposite
  // order would spread column 2 over all of them.
  InsertEntry(column - 1, *name, inserted_);
  ListNames();
  // The columns move as they stand, so that what was typed into them and not yet stored moves along.
  for (int target = UsedColumns(); target > column; --target) Grid.CopyColumn(target - 1, target);
  ShowColumn(column, kSmallestRedrawn);
}

void ListPage::RemoveButtonClick() {
  const int column = Grid.Column();
  if (column > Entries().Count()) return ShowWarning(kind_.texts.nothingToRemove);
  if (column - 1 == Selected.itemIndex) return ShowWarning(kind_.texts.selectedNotRemovable);
  DeleteEntry(column - 1);
  // The entries after the removed one have moved up, so the index of the selected one has to be
  // looked up again.
  ListNames();
  for (int target = column; target < kind_.entryColumns; ++target) Grid.CopyColumn(target + 1, target);
  // Blank, unless the list held more entries than the grid has columns: with 9 entries and 8
  // columns, column 8 now shows the former ninth.
  ShowColumn(kind_.entryColumns, kSmallestRedrawn);
}

std::string ListPage::ObjectionToRenaming(int index, std::string_view newName) const {
  const PageTexts& texts = kind_.texts;
  // Unused slots of protectedNames are empty, and an empty name would match them if it were not
  // left out.
  const auto isProtected = [&texts](std::string_view name) {
    return !name.empty() &&
           std::ranges::any_of(texts.protectedNames, [name](auto kept) { return SameText(kept, name); });
  };
  if (newName.empty()) return std::string(texts.newNameEmpty);
  if (index < 0) return std::string(texts.nothingToRename);
  if (isProtected(Entries()[index].name)) return Format(texts.oldNameProtected, Entries()[index].name);
  if (isProtected(newName)) return Format(texts.newNameProtected, newName);
  if (HoldsSign(newName)) return SignWarning(newName);
  // This also refuses the name that the entry already has, since the list contains it.
  if (Entries().IndexOf(newName) >= 0) return Format(texts.newNameTaken, newName);
  return {};
}

void ListPage::RenameButtonClick() {
  ListNames();
  TRenameDlg dialog(kind_.texts.renameListCaption, kind_.texts.renameNameCaption, Selected.items, Selected.itemIndex);
  if (dialog.ShowModal() != ModalResult::Ok) return;
  const int index = dialog.ChosenIndex();
  const std::string name(dialog.NewName());
  const std::string objection = ObjectionToRenaming(index, name);
  if (!objection.empty()) return ShowWarning(objection);
  // Has to precede ListNames, which finds the selected entry by its name and would otherwise look
  // for the old one.
  if (index == Selected.itemIndex) selected_name_ = name;
  Entries()[index].name = GridEntries()[index].name = name;
  if (index < kind_.entryColumns) Grid.SetCell(index + 1, 0, name);
  ListNames();
}

// ---- Separation factors

void FactorsPage::StoreFactors() {
  for (int column = 1; column <= UsedColumns(); ++column) StoreColumn(column);
}

bool FactorsPage::CellEdited(std::string_view text, double value) {
  // Exactly 100 passes. Negative numbers pass here too, since GridSetEditText warns of them and
  // empties the cell itself.
  if (!(value > 100.0)) return true;
  ShowWarning(Format("Value: %s is out of range. Values bound between 0 and 100 (%%).", text));
  return false;
}

}  // namespace kalvor
