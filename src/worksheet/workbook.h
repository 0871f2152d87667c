#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/string_list.h"

namespace kalvor {

class TComposition;

/// Compositions by name. An entry owns its composition, unless it was made with `Borrowed`.
using CompositionList = TStringList<std::shared_ptr<TComposition>>;

/// A list entry for a composition that belongs to someone else: a standard gas, or the outlet of an equipment.
inline std::shared_ptr<TComposition> Borrowed(TComposition& composition) {
  return {std::shared_ptr<void>(), &composition};
}

/// What the library keeps for an open workbook.
class TGenKalvorForExcelWorkBook {
 public:
  /// Starts with the standard fuels and oxidants, whose compositions all workbooks share.
  explicit TGenKalvorForExcelWorkBook(std::string_view name);
  TGenKalvorForExcelWorkBook(const TGenKalvorForExcelWorkBook&) = delete;
  TGenKalvorForExcelWorkBook& operator=(const TGenKalvorForExcelWorkBook&) = delete;
  virtual ~TGenKalvorForExcelWorkBook() = default;

  std::string Name;
  /// A flag for the workbook's macros.
  bool Activated = false;

  CompositionList Fuels;
  CompositionList Oxidants;
  /// For each compound the share, 0 to 1, that a separator takes out.
  CompositionList SepFactors;
  /// The outlet streams of the equipment.
  CompositionList InvisibleGases;
  /// The mixtures built cell by cell.
  CompositionList Mixtures;
  /// How often each of them has been written to.
  std::map<const TComposition*, int32_t> WriteCounts;
  /// The compounds that a mixture's cells have given it and that it could not take. A mixture that lacks one gives no
  /// results, until that cell gives the compound no amount.
  std::map<const TComposition*, std::set<int>> UnheldCompounds;
  /// The dialog's copies of `Fuels` and `Oxidants`, in the unit that its grids show.
  CompositionList SGFuels;
  CompositionList SGOxidants;
};

/// Makes the workbooks that are opened. The flowsheet installs its own class here.
inline std::unique_ptr<TGenKalvorForExcelWorkBook> (*WorkbookClass)(std::string_view name) = nullptr;

template <class Class>
void InstallWorkbookClass() {
  WorkbookClass = [](std::string_view name) -> std::unique_ptr<TGenKalvorForExcelWorkBook> {
    return std::make_unique<Class>(name);
  };
}

/// The workbook on which all functions with names work; null when there is none.
inline TGenKalvorForExcelWorkBook* ActiveWorkbook = nullptr;

/// The active workbook. Raises when there is none.
TGenKalvorForExcelWorkBook& Workbook();

/// Gives the worksheet layer's switches and error state their values at load.
void StartWorkbooks();
/// Closes the workbooks that are still open.
void StopWorkbooks();

}  // namespace kalvor
