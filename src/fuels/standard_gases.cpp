#include "fuels/standard_gases.h"

#include <limits>
#include <memory>
#include <vector>

#include "compounds/compound.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/composition.h"
#include "steam/steam.h"

namespace kalvor {
KALVOR_UNIT("PROPLIB1");

namespace {

struct Share {
  int compound;
  double percent;  ///< by moles
};

constexpr auto kSteam = std::to_array<Share>({{id::kH2O, 100.0}});

constexpr auto kDryAir = std::to_array<Share>({
    {id::kN2, 78.09},
    {id::kO2, 20.94},
    {id::kAr, 0.93},
    {id::kCO2, 0.03},
    {id::kNe, 0.0018},
    {id::kHe, 0.00052},
});

constexpr auto kSlochterenGas = std::to_array<Share>({
    {id::kHe, 0.000001},
    {id::kO2, 0.01},
    {id::kCO2, 0.89},
    {id::kN2, 14.32},
    {id::kCH4, 81.29},
    {id::kC2H6, 2.87},
    {id::kC3H8, 0.38},
    {id::kIButane, 0.07},
    {id::kNButane, 0.08},
    {id::kNPentane, 0.09},
});

constexpr auto kEkoFiskGas = std::to_array<Share>({
    {id::kHe, 0.000001},
    {id::kO2, 0.04},
    {id::kCO2, 14.3},
    {id::kN2, 1.09},
    {id::kCH4, 81.3},
    {id::kC2H6, 2.7},
    {id::kC3H8, 0.36},
    {id::kIButane, 0.07},
    {id::kNButane, 0.08},
    {id::kNPentane, 0.06},
});

// Setting the water fraction and normalising again converges on that fraction.
constexpr int kIsoAirPasses = 10;
constexpr int kHumidAirPasses = 100;

std::vector<std::unique_ptr<TComposition>> Gases;

TComposition* MakeEmpty(std::string_view name) {
  return Gases.emplace_back(std::make_unique<TComposition>(name)).get();
}

TComposition* MakeGas(std::string_view name, std::span<const Share> shares) {
  std::vector<int> compounds;
  std::vector<double> amounts;
  for (const auto& [compound, percent] : shares) {
    compounds.push_back(compound);
    amounts.push_back(percent);
  }
  return Gases.emplace_back(std::move(MC({name}, compounds, amounts).front())).get();
}

template <class... Values>
[[noreturn]] void RefuseAir(std::string_view format, Values... values) {
  throw ESimError("ERROR IN COMPOSITIONAIR ROUTINE", {Format(format, values...)});
}

/// Where humid air may lie, beyond the pressures between the triple and critical points of water.
struct AirBounds {
  double highestTemperature;  ///< C
  bool mayBeDry;
};

/// The humid air of the worksheet functions and of the dialog, with their limits.
constexpr AirBounds kHumidAir{.highestTemperature = kHighestAirTemperature, .mayBeDry = false};
/// That of a stream, hot from a compressor or dry: only its water must stay below its pressure.
constexpr AirBounds kAirStream{.highestTemperature = std::numeric_limits<double>::infinity(), .mayBeDry = true};

void CheckAirData(double p, double t, double RH, const AirBounds& bounds) {
  if (!(p > kLowestAirPressure && p < kHighestAirPressure)) {
    RefuseAir(
        "Pressure given out of bounds. Pressure given: %10.4f [bar]. Minimum allowed pressure: %10.4f [bar]. Maximum "
        "allowed pressure: %10.4f [bar].",
        p, kLowestAirPressure, kHighestAirPressure);
  }
  if (!(t > kLowestAirTemperature && t < bounds.highestTemperature)) {
    RefuseAir(
        "Temperature given out of bounds. Tressure given: %10.4f [C]. Minimum allowed temperature: %10.4f [C]. Maximum "
        "allowed temperature: %10.4f [C].",
        t, kLowestAirTemperature, bounds.highestTemperature);
  }
  if (!((RH > 0.0 || (bounds.mayBeDry && RH == 0.0)) && RH <= 100.0)) {
    RefuseAir(
        "Relative humidity (RH) given out of bounds. RH given: %10.4f [bar]. Minimum allowed RH: %10.4f [%%]. Maximum "
        "allowed RH: %10.4f [%%].",
        RH, 0.0, 100.0);
  }
}

const TComposition& BuildAir(double p, double t, double RH, const AirBounds& bounds) {
  KALVOR_ROUTINE("CompositionAir");
  CheckAirData(p, t, RH, bounds);
  TComposition air(*Air);
  air.Normalise(*IsoAir);
  air[id::kH2O] = 0.0;
  air.SelfNormalise();

  // The humidity refers to the saturation pressure over the humid air itself, a little above that of pure water. Dry
  // air needs none, and may be hotter than water has one.
  double pSat = RH > 0.0 ? Compound(id::kH2O).pSat(t) : 0.0;
  for (int pass = 0; pass < kHumidAirPasses && RH > 0.0; ++pass) {
    const PositionVector before = air.Fractions;
    air[id::kH2O] = DivDbl(RH * pSat, 100.0 * p);
    if (air[id::kH2O] > 1.0) {
      RefuseAir("water vapour partial pressure: %10.4f exceeds total pressure: %10.4f.", RH * pSat / 100.0, p);
    }
    air.SelfNormalise();
    // Once a pass changes nothing, no later one does.
    if (pass > 0 && air.Fractions == before) break;
    pSat = air.pSatMix(Basis::PerKg, p, t).p;
  }
  air.MW();
  Air->Assign(air);
  return *Air;
}

}  // namespace

const TComposition& CompositionAir(double p, double t, double RH) { return BuildAir(p, t, RH, kHumidAir); }

const TComposition& CompositionAirStream(double p, double t, double RH) { return BuildAir(p, t, RH, kAirStream); }

void Initialise_Props() {
  KALVOR_ROUTINE("Initialise_Props");
  Air = MakeEmpty("Air");
  DefaultOxidant = MakeEmpty("QuillonOxydant");
  SteamVapour = MakeGas("SteamVapour", kSteam);
  DryAir = MakeGas("DryAir", kDryAir);
  IsoAir = MakeGas("IsoAir", kDryAir);
  for (int pass = 0; pass < kIsoAirPasses; ++pass) {
    IsoAir->SetComp(id::kH2O, steam::pSat(15.0) * 0.6 / kAtmosphere);
    IsoAir->SelfNormalise();
  }
  SlochterenGas = MakeGas("SlochterenGas", kSlochterenGas);
  EkoFiskGas = MakeGas("EkoFiskGas", kEkoFiskGas);
  Air->Assign(*IsoAir);
  Air->SelfNormalise();
  DefaultOxidant->Assign(*Air);
}

void MakeAmbientAir() {
  AmbientAir = MakeEmpty("Ambient Air");
  AmbientAir->Assign(CompositionAir(AmbientPressure, AmbientTemperature, AmbientHumidity));
  AmbientAir->SelfNormalise();
}

void FreeStandardGases() {
  Air = DefaultOxidant = SteamVapour = DryAir = IsoAir = SlochterenGas = EkoFiskGas = AmbientAir = nullptr;
  Gases.clear();
}

}  // namespace kalvor
