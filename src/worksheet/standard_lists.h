#pragma once

#include <string>

#include "mixtures/composition/composition.h"
#include "worksheet/workbook.h"

namespace kalvor {

struct AtmosphericData {
  double pressure = 1.01325;  ///< bar
  double temperature = 15.0;  ///< degrees Celsius
  double humidity = 60.0;     ///< relative, per cent
};

/// What all workbooks share.
struct StandardLists {
  /// The entries with which a workbook starts.
  CompositionList Fuels;
  CompositionList Oxidants;

  /// What a new entry of the dialog starts as.
  std::unique_ptr<TComposition> InitFuel;
  TComposition OxidantTemplate;
  TComposition FactorsTemplate;

  /// The fuel and the oxidant with which the dialog was last closed.
  std::string SelectedFuelName = "GroningenGas";
  std::string SelectedOxidantName = "Air";
  TComposition SelectedFuel;
  TComposition SelectedOxidant;

  /// What the dialog makes "Air" from.
  AtmosphericData AirData;
};

/// Raises when the start-up did not get as far as making them.
StandardLists& Standards();

/// Also enters the kernel compounds and the fuel components in the compound name list.
void StartStandardLists();
void StopStandardLists();

}  // namespace kalvor
