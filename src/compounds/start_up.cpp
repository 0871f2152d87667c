/*
 * Fills the compound registry from built-in tables and empties it again. Lookups fix the order:
 * compounds are created first, and the steps that find them by number, such as the UNIFAC groups
 * and the PC-SAFT parameters, come after. LKPModel also serves as the mark that the library has
 * been started, so a new build needs a teardown before it.
 */
#include "compounds/start_up.h"

#include <memory>
#include <vector>

#include "compounds/data/database_constants.h"
#include "compounds/data/database_correlations.h"
#include "compounds/data/database_transport.h"
#include "compounds/data/kernel_constants.h"
#include "compounds/data/pc_saft_parameters.h"
#include "compounds/data/solids.h"
#include "compounds/database/species_labels.h"
#include "compounds/eos/lkp_model.h"
#include "compounds/eos/pc_saft_model.h"
#include "compounds/kinds/database_compound.h"
#include "compounds/kinds/kernel_compound.h"
#include "compounds/kinds/solid_compound.h"
#include "compounds/records/records.h"
#include "compounds/registry.h"
#include "compounds/solution/aqueous_species.h"
#include "compounds/solution/unifac_groups.h"
#include "compounds/water/water_compound.h"

namespace kalvor {
namespace {

/// Owns the built-in compounds, to which the registries only refer.
std::vector<std::unique_ptr<TCompound>> BuiltInCompounds;

template <class Kind>
Kind& NewCompound() {
  // The vector may move its pointers as it grows, but not the compounds, so the reference holds
  // until BuiltInCompounds is cleared.
  return static_cast<Kind&>(*BuiltInCompounds.emplace_back(std::make_unique<Kind>()));
}

void InitFromFormula(TCompound& compound, const NamedFormula& row) {
  compound.InitStoech(row.id, row.name, row.formula.Elements(), row.formula.Counts());
}

void CreatePhaseModels() {
  LKPModel = std::make_unique<TPC_LKP_EOSModel>();
  LKPModel->Init("pc_pm_LKP_EOSModel");
  PCSAFTModel = std::make_unique<TPC_PC_SAFT_EOSModel>();
  PCSAFTModel->Init("pc_pm_PC_SAFT_EOSModel");
}

TKernelCompound& NewKernelCompound(int compound) {
  if (compound == id::kH2O) return NewCompound<TCompoundH2O>();
  if (compound == id::kNaOH) return NewCompound<TKernelElectrolyte>();
  return NewCompound<TKernelCompound>();
}

/// The global-warming potentials over 100 years of the IPCC's second assessment (1995).
void MarkGreenhouseGases() {
  constexpr Row<double> kPotentials[] = {{id::kCO2, 1.0}, {id::kCH4, 21.0}, {id::kN2O, 310.0}};
  for (const auto& [compound, potential] : kPotentials) {
    TCompound& gas = Compound(compound);
    gas.HasGWP = true;
    gas.GWP = potential;
    // The potential compares equal masses; the ratio of the molar masses turns it to equal moles,
    // for methane about 21 * 16.04 / 44.01 = 7.65.
    gas.MolarGWP = potential * gas.GetMW() / Compound(id::kCO2).GetMW();
  }
}

void CreateDatabaseCompounds() {
  // The first compound is given its number, hence the count from 1 for the rest: three rows make
  // one Init and two InitNext.
  NewCompound<TDBCompound>().Init(kFirstDBCompound);
  for (size_t count = 1; count < data::kDatabaseCompounds.size(); ++count) NewCompound<TDBCompound>().InitNext();
}

void LoadDatabaseCompound(const NamedFormula& row) {
  const VapourPressureRow vapourPressure = RowOf(data::kDatabaseVapourPressure, row.id);
  const ViscosityRow viscosity = RowOf(data::kDatabaseLiquidViscosity, row.id);
  // Only this call names the compound; the seven below pass bare values, so it must come first and
  // the data of two compounds must not be interleaved.
  InitDBData1(row.id, row.name, row.formula.Elements(), row.formula.Counts());
  InitDBData2(RowOf(data::kDatabaseCritical, row.id).values);
  InitDBData3(RowOf(data::kDatabaseFormation, row.id).values);
  InitDBData4(RowOf(data::kDatabaseHeatCapacity, row.id).values);
  InitDBData5(vapourPressure.coefs, vapourPressure.range);
  InitDBData6(viscosity.coefs);
  InitDBData7(viscosity.range);
  InitDBData8(RowOf(data::kDatabaseLatini, row.id).values);
}

void LoadPCSAFTData() {
  for (const auto& [compound, set] : data::kPCSAFTParameters) {
    Compound(compound).SetPCSAFTData(true, set.m, set.sigma, set.epsK);
  }
  // Both tables are walked by the column count of A, so B needs at least as many columns.
  for (int column = 0; column < std::ssize(data::kPCSAFTColumnsA); ++column) {
    SetPCSAFTConstants(PCSAFTModel->a, column, data::kPCSAFTColumnsA[column]);
    SetPCSAFTConstants(PCSAFTModel->b, column, data::kPCSAFTColumnsB[column]);
  }
}

void FillPlaceholderRecords() {
  HeliumCleanRecord.InitData({id::kHe}, {1.0}, Basis::PerKmol, true);
  AshFuelRecord.InitData({fuel_element::kAsh}, {1.0}, 0.0, FuelState::AsReceived, {id::kSiO2}, {1.0}, Basis::PerKmol,
                         true);
}

}  // namespace

void InitCompoundDatabase() {
  // LKPModel is set early, so after a start that failed beyond that point a repeated call returns
  // here; DoneCompoundDatabase has to run first.
  if (LKPModel != nullptr) return;
  ResetCompoundRegistry();
  CreatePhaseModels();
  for (const NamedFormula& row : data::kKernelCompounds) InitFromFormula(NewKernelCompound(row.id), row);
  // Reads molar masses, so the three gases must have been set up by the loop above.
  MarkGreenhouseGases();
  CreateDatabaseCompounds();
  for (const NamedFormula& row : data::kSolidCompounds) InitFromFormula(NewCompound<TSolidCompound>(), row);
  for (const NamedFormula& row : data::kDatabaseCompounds) LoadDatabaseCompound(row);
  StartSpeciesLabels();
  StartAqueousSpecies();
  StartUNIFAC();
  LoadPCSAFTData();
  FillPlaceholderRecords();
}

void DoneCompoundDatabase() {
  StopAqueousSpecies();
  StopSpeciesLabels();
  // The registries still refer to these compounds until ResetCompoundRegistry below, so nothing in
  // between may look one up.
  BuiltInCompounds.clear();
  LKPModel.reset();
  PCSAFTModel.reset();
  ResetCompoundRegistry();
  LastDBCompoundID = 0;
  CurrentDBCompoundID = 0;
}

}  // namespace kalvor
