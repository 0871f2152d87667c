#include "worksheet/standard_lists.h"

#include <optional>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "fuels/standard_gases.h"

namespace kalvor {
namespace {

/// The trace of water that keeps a natural gas on the fast property route, kmol/kmol.
constexpr double kWaterTrace = 0.0001;
constexpr double kTemplateSeparationFactor = 0.999;

std::optional<StandardLists> Lists;

void MakeTemplates(StandardLists& lists) {
  lists.InitFuel = std::move(MC({"InitFuel"}, {id::kCH4, id::kH2O}, {0.99999, kWaterTrace}).front());
  lists.OxidantTemplate.Assign(*IsoAir);
  for (const int compound : {id::kH2S, id::kCOS, id::kNH3, id::kHCN}) {
    lists.FactorsTemplate.SetComp(compound, kTemplateSeparationFactor);
  }
}

void MakeEntries(StandardLists& lists) {
  const auto oxygen = std::make_shared<TComposition>("Oxygen");
  oxygen->SetComp(id::kO2, 1.0);
  oxygen->SelfNormalise();
  SlochterenGas->SetComp(id::kH2O, kWaterTrace);
  SlochterenGas->SelfNormalise();

  lists.SelectedFuel.Assign(*SlochterenGas);
  lists.SelectedOxidant.Assign(*Air);
  lists.Fuels.Add("GroningenGas", Borrowed(*SlochterenGas));
  lists.Oxidants.Add("Air", Borrowed(*Air));
  lists.Oxidants.Add("Oxygen", oxygen);
  // A copy, since a workbook may overwrite it, and `SteamVapour` itself is the condensate of every wet gas.
  lists.Oxidants.Add("WaterVapour", std::make_shared<TComposition>(*SteamVapour));
}

void ListCompoundNames() {
  const auto list = [](int compound) { CompoundNameList.Add(Trim(Compound(compound).Name), compound); };
  for (int compound = id::kHe; compound <= id::kNPentane; ++compound) list(compound);
  CompoundNameList.Add("C6+", id::kNHexane);
  for (const int compound : {id::kIPentane, id::kNeoPentane, id::kBenzene, id::kToluene}) list(compound);
}

}  // namespace

StandardLists& Standards() { return Lists.value(); }

void StartStandardLists() {
  MakeTemplates(Lists.emplace());
  MakeEntries(*Lists);
  ListCompoundNames();
}

void StopStandardLists() { Lists.reset(); }

}  // namespace kalvor
