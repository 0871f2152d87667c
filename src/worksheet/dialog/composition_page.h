#pragma once

#include <vector>

#include "mixtures/composition/composition.h"
#include "worksheet/dialog/list_page.h"

namespace kalvor {

/// The fuels or the oxidants: percentages that sum to 100, by moles or by mass.
///
/// The workbook always holds mole fractions. The grid works on copies in the unit it shows, and normalising writes
/// them back.
class CompositionPage : public ListPage {
 public:
  CompositionPage(Form& form, const PageKind& kind, CompositionList TGenKalvorForExcelWorkBook::*gridList,
                  const TComposition& added, const TComposition& inserted, std::string& selectedName);

  void Open() override;
  /// Normalises every column and writes it into the workbook.
  void Normalise();
  /// Shows a composition, given in mole fractions, in a column.
  void Replace(int column, const TComposition& content);
  /// Gives the workbook the entries and the values back that it had at opening.
  void Restore();

  Button NormaliseButton;
  RadioGroup Units;
  Label UnitsLabel;

 private:
  /// An entry itself, which other workbooks may share, with the values that it had.
  struct Backup {
    CompositionList::Entry entry;
    TComposition values;
  };

  CompositionList& GridEntries() const override { return Workbook().*grid_list_; }
  void InsertEntry(int index, std::string_view name, const TComposition& content) override;
  void DeleteEntry(int index) override;
  double LargestCell() const override;
  bool CellEdited(std::string_view /*text*/, double /*value*/) override {
    NormaliseButton.enabled = true;
    return true;
  }

  void UnitsClick();
  void CopyEntriesToGrid();
  std::shared_ptr<TComposition> InGridUnit(const TComposition& moleFractions) const;

  CompositionList TGenKalvorForExcelWorkBook::*grid_list_;
  bool by_mass_ = false;
  std::vector<Backup> backups_;
};

}  // namespace kalvor
