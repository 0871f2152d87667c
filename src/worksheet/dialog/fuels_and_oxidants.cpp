/*
 * Runs the modal dialog and carries its result into the active workbook and the standard lists.
 * Three pages do the editing, each described by a PageKind constant, while the form itself adds
 * the atmospheric data from which the air column is recomputed. FormCreate fills the pages before
 * the dialog is shown. OK recomputes the air, normalises or stores the pages, and then passes the
 * selected fuel and oxidant on to the standards; Cancel puts the fuels, the oxidants and the air
 * data back. A sequence wrapped in Silently ends at its first failure.
 */
#include "worksheet/dialog/fuels_and_oxidants.h"

#include "fuels/standard_gases.h"
#include "kalvor/kalvor.h"
#include "worksheet/export_guard.h"

namespace kalvor {
namespace {

using Book = TGenKalvorForExcelWorkBook;

constexpr int DialogLeft = 50;
constexpr int DialogTop = 50;

constexpr Bounds kTallGrid{8, 42, 904, 598};
constexpr Bounds kButtonBesideGrid{924, 42, 178, 28};

constexpr PageKind kFuelsPage{.page = 0,
                              .texts = kFuelTexts,
                              .list = &Book::Fuels,
                              .components = kFuelComponents,
                              .entryColumns = 8,
                              .fixedColumns = 1,
                              .grid = kTallGrid,
                              .firstButton = kButtonBesideGrid};

// With only 8 components the grid is low, so the buttons go below it and the air data fit to their
// right.
constexpr PageKind kOxidantsPage{.page = 1,
                                 .texts = kOxidantTexts,
                                 .list = &Book::Oxidants,
                                 .components = kOxidantComponents,
                                 .entryColumns = 10,
                                 .fixedColumns = 3,
                                 .grid = {8, 42, 1094, 202},
                                 .firstButton = {8, 260, 178, 28}};

constexpr PageKind kFactorsPage{.page = 2,
                                .texts = kFactorTexts,
                                .list = &Book::SepFactors,
                                .components = kFuelComponents,
                                .entryColumns = 8,
                                .fixedColumns = 0,
                                .grid = kTallGrid,
                                .firstButton = kButtonBesideGrid};

/// For the steps whose failure the user is not told of.
void Silently(const Event& step) {
  try {
    step();
  } catch (const std::exception&) {
    // The step has ended where it failed.
  }
}

/// The first detail of an error, which says what was wrong, or its title when it has none.
std::string CauseOf(const ESimGeneric& error) {
  // The lines are the title, the details, and then the routines that were running.
  const std::vector<std::string>& lines = error.Lines();
  // A second line that begins with a line break is already a routine; there is no detail then, and
  // the title is used.
  return lines.size() > 1 && !lines[1].starts_with("\r\n") ? lines[1] : error.what();
}

// The name has to be in the list, as the index is not checked here.
const TComposition& EntryNamed(const CompositionList& list, std::string_view name) {
  return *list[list.IndexOf(name)].object;
}

}  // namespace

TFuelsAndOxidants::TFuelsAndOxidants()
    : Form("Fuels and oxidants", 1110, 696),
      Fuels(*this, kFuelsPage, &Book::SGFuels, *Standards().InitFuel, *Standards().InitFuel,
            Standards().SelectedFuelName),
      Oxidants(*this, kOxidantsPage, &Book::SGOxidants, *IsoAir, Standards().OxidantTemplate,
               Standards().SelectedOxidantName),
      Factors(*this, kFactorsPage, Standards().FactorsTemplate, Standards().FactorsTemplate, SelectedFactorsName),
      air_at_opening_(Standards().AirData) {
  bounds.left = DialogLeft;
  bounds.top = DialogTop;
  centred = false;
  PlaceAirData();
  Place(OKButton, {924, 656, 85, 28}, "OK").OnClick = [this] { OKButtonClick(); };
  Place(CancelButton, {1017, 656, 85, 28}, "Cancel").OnClick = [this] { CancelButtonClick(); };
  CancelButton.role = Button::Role::Cancel;
  // The captions stand in the order of the page numbers in the three PageKind constants: 0, 1, 2.
  Place(PageControl1, {8, 8, 1094, 26}).items = {"Fuels", "Oxydants", "Separation Factors"};
  PageControl1.itemIndex = kFuelsPage.page;

  // Wraps the handler that ListPage installed. The capture copies that handler before the
  // assignment replaces it, and it runs first because the test after it reads the name that it
  // stores.
  Oxidants.Selected.OnChoose = [this, storeName = Oxidants.Selected.OnChoose] {
    storeName();
    ShowAirControls(SameText(Trim(Standards().SelectedOxidantName), "AIR"));
  };
}

void TFuelsAndOxidants::PlaceAirData() {
  const int page = kOxidantsPage.page;
  Place(AirGroup, {210, 254, 250, 180}, "Air Atmospheric Data", page);
  // The handlers outlive this function, so they hold on to the dialog and to the edit, which is
  // one of its members, and to none of the locals.
  const auto placeRow = [&](Label& label, std::string_view caption, Edit& edit, int top) {
    Place(label, {226, top + 3, 100, 18}, caption, page);
    Place(edit, {334, top, 110, 24}, {}, page).OnChange = [this] { RefreshAirButton.enabled = true; };
    edit.OnExit = [this, &edit] { AirEditExit(edit); };
  };
  placeRow(PressureLabel, "Press. [bar]", PressureEdit, 282);
  placeRow(TemperatureLabel, "Temp. [C]", TemperatureEdit, 316);
  placeRow(RHLabel, "RH [%]", RHEdit, 350);
  Place(RefreshAirButton, {226, 390, 218, 28}, "Refresh Air Composition", page).OnClick = [this] {
    Silently([this] { AMDButtonsClick(); });
  };
}

void TFuelsAndOxidants::FormCreate() {
  Fuels.Open();
  Oxidants.Open();
  ShowAirData(Standards().AirData);
  Factors.Open();
}

void TFuelsAndOxidants::ShowAirData(const AtmosphericData& data) {
  PressureEdit.text = FloatToStr(data.pressure);
  TemperatureEdit.text = FloatToStr(data.temperature);
  RHEdit.text = FloatToStr(data.humidity);
}

void TFuelsAndOxidants::ShowAirControls(bool visible) {
  for (Widget* widget : std::initializer_list<Widget*>{&PressureLabel, &PressureEdit, &TemperatureLabel,
                                                       &TemperatureEdit, &RHLabel, &RHEdit, &RefreshAirButton}) {
    widget->visible = visible;
  }
}

void TFuelsAndOxidants::AirEditExit(Edit& edit) {
  if (NumberOrWarning(edit.text)) {
    RefreshAirButton.enabled = true;
  } else {
    focusRequest = &edit;
  }
}

void TFuelsAndOxidants::AMDButtonsClick() {
  // Raises when the text is not a number. Both callers wrap the call in Silently, so the refresh
  // then ends with nothing changed.
  const auto read = [](const Edit& edit) { return ParseFloat(edit.text).value(); };
  const AtmosphericData data{read(PressureEdit), read(TemperatureEdit), read(RHEdit)};
  const int column = Oxidants.ColumnOf("AIR");
  if (column == 0) {
    ShowWarning("Air not found in oxidants list");
    return ShowAirData(data);
  }
  // A pointer, since the result is obtained inside the try block and used after it, and a
  // reference could not be set later.
  const TComposition* air = nullptr;
  try {
    air = &CompositionAir(data.pressure, data.temperature, data.humidity);
  } catch (const ESimError& refusal) {
    // Air is as it was, and so are the data that it was made from.
    return ShowWarning("Air not refreshed. " + CauseOf(refusal));
  }
  Standards().AirData = data;
  // Only the copy behind the grid changes here; the workbook receives the new air through
  // Oxidants.Normalise.
  Oxidants.Replace(column, *air);
  RefreshAirButton.enabled = false;
}

void TFuelsAndOxidants::OKButtonClick() {
  // Set before the steps, so that the answer is OK even when one of them fails.
  modalResult = ModalResult::Ok;
  Silently([this] {
    Fuels.Normalise();
    // Wrapped on its own, so that unreadable air data do not keep the oxidants from being
    // normalised. It has to precede Oxidants.Normalise, which takes the refreshed column into the
    // workbook.
    Silently([this] { AMDButtonsClick(); });
    Oxidants.Normalise();
    Factors.StoreFactors();

    StandardLists& standards = Standards();
    // Looked up after the normalising, to get the final values, and both before either is
    // assigned.
    const TComposition& fuel = EntryNamed(Workbook().Fuels, standards.SelectedFuelName);
    const TComposition& oxidant = EntryNamed(Workbook().Oxidants, standards.SelectedOxidantName);
    standards.SelectedFuel.Assign(fuel);
    standards.SelectedOxidant.Assign(oxidant);
    DefaultOxidant->Assign(oxidant);
  });
}

void TFuelsAndOxidants::CancelButtonClick() {
  modalResult = ModalResult::Cancel;
  Silently([this] {
    // A page that was never opened has no backups, and Restore leaves its list alone.
    Fuels.Restore();
    Oxidants.Restore();
    // "Air" is back as it was, and with it go the data that it was made from.
    Standards().AirData = air_at_opening_;
  });
}

}  // namespace kalvor

using namespace kalvor;

// The result is 0 for OK and for Cancel alike.
int32_t KALVOR_CALL ShowDialog() {
  return Guarded(-1, {}, [] {
    TFuelsAndOxidants dialog;
    RunHandler([&dialog] { dialog.FormCreate(); });
    dialog.ShowModal();
    return 0;
  });
}
