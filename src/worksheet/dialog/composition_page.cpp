/*
 * Turns what is typed into the grid into normalised compositions of the workbook. Two lists run in
 * parallel, matched by index: the workbook's entries, and copies of them in the displayed unit;
 * insertions and deletions are therefore made in both. Typed cells reach the workbook through
 * Normalise: they go into the copy, the copy is normalised and shown, and its values are stored
 * and turned back into moles. Open has to come first, since it takes the backups that Restore
 * needs and makes the copies that the grid shows.
 */
#include "worksheet/dialog/composition_page.h"

#include <algorithm>
#include <utility>

namespace kalvor {
namespace {

// The index of the mass unit in PageTexts::units, which therefore has to stay second there.
constexpr int kMassItem = 1;
/// Normalising refuses an amount above 1e30, and with it the columns that follow and the rest of OK.
constexpr double kLargestPercentage = 100.0 * 1e30;
/// A fraction up to this, 1e-5 per cent, counts as none.
constexpr double kSmallestFraction = 1e-7;

/// Whether the rows of a column hold anything to normalise. The compounds without a row do not count: the traces of
/// neon and helium that an oxidant copied from air carries would otherwise become the whole of an emptied column.
bool HasComposition(const TComposition& composition, ComponentTable components) {
  return std::ranges::any_of(components,
                             [&](const Component& row) { return composition.GetComp(row.id) > kSmallestFraction; });
}

}  // namespace

CompositionPage::CompositionPage(Form& form, const PageKind& kind,
                                 CompositionList TGenKalvorForExcelWorkBook::*gridList, const TComposition& added,
                                 const TComposition& inserted, std::string& selectedName)
    : ListPage(form, kind, added, inserted, selectedName), grid_list_(gridList) {
  // Slots 0 to 3 hold the buttons of ListPage, and its label and combo box take 8 and 9.
  form.Place(NormaliseButton, ButtonPlace(4), kind.texts.normaliseCaption, kind.page).OnClick = [this] {
    Normalise();
    form_.focusRequest = &Grid;
  };
  const Bounds below = ButtonPlace(5);
  form.Place(Units, {below.left, below.top + 8, below.width, 78}, "Units of Composition", kind.page);
  Units.items.assign(kind.texts.units.begin(), kind.texts.units.end());
  Units.itemIndex = 0;
  Units.OnChoose = [this] { UnitsClick(); };
  form.Place(UnitsLabel, {below.left + 4, below.top + 94, below.width - 4, 18}, "Mol%", kind.page);
}

void CompositionPage::Open() {
  for (const auto& entry : Entries()) backups_.push_back({entry, *entry.object});
  CopyEntriesToGrid();
  ListPage::Open();
}

void CompositionPage::Restore() {
  if (backups_.empty()) return;
  Entries().Clear();
  for (const auto& [entry, values] : backups_) {
    // Written into the original object and not a new one, so that whoever shares it gets the old
    // values back as well.
    entry.object->Assign(values);
    Entries().Add(entry.name, entry.object);
  }
}

std::shared_ptr<TComposition> CompositionPage::InGridUnit(const TComposition& moleFractions) const {
  auto copy = std::make_shared<TComposition>(moleFractions);
  const bool convertible = std::ranges::any_of(copy->Fractions, [](double x) { return x > kSmallestFraction; });
  // A composition that holds nothing stays as it is, for it has no amounts to convert.
  if (by_mass_ && convertible) copy->ConvMoleMass(*copy);
  return copy;
}

void CompositionPage::CopyEntriesToGrid() {
  GridEntries().Clear();
  for (const auto& [name, composition] : Entries()) GridEntries().Add(name, InGridUnit(*composition));
}

void CompositionPage::InsertEntry(int index, std::string_view name, const TComposition& content) {
  GridEntries().Insert(index, name, InGridUnit(content));
  ListPage::InsertEntry(index, name, content);
}

void CompositionPage::DeleteEntry(int index) {
  GridEntries().Delete(index);
  ListPage::DeleteEntry(index);
}

void CompositionPage::Replace(int column, const TComposition& content) {
  // Changes the copy alone; the next Normalise carries it into the workbook.
  GridEntries()[column - 1].object = InGridUnit(content);
  ShowColumn(column, kSmallestStored);
}

double CompositionPage::LargestCell() const { return kLargestPercentage; }

void CompositionPage::Normalise() {
  for (int column = 1; column <= UsedColumns(); ++column) {
    TComposition& shown = StoreColumn(column);
    const bool filled = HasComposition(shown, kind_.components);
    if (filled) {
      shown.SelfNormalise();
    } else {
      ShowWarning(Format(kind_.texts.nothingToNormalise, Grid.Cell(column, 0)));
    }
    ShowColumn(column, kSmallestStored);
    TComposition& stored = *Entries()[column - 1].object;
    stored.Assign(shown);
    // The conversion is done on the stored values, so the copy behind the grid remains in mass. A
    // column without content is stored unconverted.
    if (by_mass_ && filled) stored.ConvMassMole(stored);
  }
  NormaliseButton.enabled = false;
}

void CompositionPage::UnitsClick() {
  const bool byMass = Units.itemIndex == kMassItem;
  UnitsLabel.text = byMass ? "Wt%" : "Mol%";
  // Choosing the unit already shown changes nothing. A real change rebuilds the copies from the
  // workbook, so cells typed since the last Normalise give way to the stored values.
  if (std::exchange(by_mass_, byMass) == byMass) return;
  CopyEntriesToGrid();
  ShowColumnsFrom(1);
}

}  // namespace kalvor
