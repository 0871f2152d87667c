#pragma once

#include "worksheet/dialog/composition_page.h"
#include "worksheet/standard_lists.h"

namespace kalvor {

/// The dialog in which the user edits the active workbook's fuels, oxidants and separation factors, and the air.
class TFuelsAndOxidants : public Form {
 public:
  TFuelsAndOxidants();

  /// Fills the pages from the active workbook.
  void FormCreate();

  PageControl PageControl1;
  CompositionPage Fuels;
  CompositionPage Oxidants;
  std::string SelectedFactorsName;
  FactorsPage Factors;

  GroupBox AirGroup;
  Label PressureLabel;
  Edit PressureEdit;
  Label TemperatureLabel;
  Edit TemperatureEdit;
  Label RHLabel;
  Edit RHEdit;
  Button RefreshAirButton;

  Button OKButton;
  Button CancelButton;

 private:
  void PlaceAirData();

  void OKButtonClick();
  void CancelButtonClick();
  void AMDButtonsClick();
  void AirEditExit(Edit& edit);
  void ShowAirData(const AtmosphericData& data);
  void ShowAirControls(bool visible);

  AtmosphericData air_at_opening_;
};

}  // namespace kalvor
