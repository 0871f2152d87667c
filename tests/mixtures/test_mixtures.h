// The mixtures that the tests share. Each function returns a new, normalised one.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "mixtures/composition/composition.h"

namespace kalvor {

struct Amount {
  int ID;
  double kmol;
};

inline TComposition Mixture(std::initializer_list<Amount> amounts) {
  TComposition mix;
  mix.StartInput(Basis::PerKmol);
  for (const Amount& amount : amounts) mix.Input({&amount.ID, 1}, {&amount.kmol, 1});
  mix.CloseInput();
  return mix;
}

inline TComposition Pure(int ID) { return Mixture({{ID, 1.0}}); }

/// The gas with water added up to that mole fraction.
inline TComposition WithWater(TComposition dry, double xWater) {
  dry[id::kH2O] = xWater / (1.0 - xWater);
  dry.SelfNormalise();
  return dry;
}

namespace sample {

inline TComposition DryAir() {
  using namespace id;
  return Mixture({{kN2, 78.09}, {kO2, 20.94}, {kAr, 0.93}, {kCO2, 0.03}, {kNe, 0.0018}, {kHe, 0.00052}});
}

/// 60 % relative humidity at 15 C and 1.01325 bar, where water boils at 0.017057 bar.
inline TComposition HumidAir() { return WithWater(DryAir(), 0.6 * 0.017057 / 1.01325); }

/// Natural gas burnt with some 15 % excess air.
inline TComposition Flue() {
  using namespace id;
  return Mixture({{kN2, 71.5}, {kO2, 2.5}, {kAr, 0.9}, {kCO2, 8.1}, {kH2O, 17.0}});
}

/// Groningen gas, dry.
inline TComposition NaturalGas() {
  using namespace id;
  return Mixture({{kCH4, 81.29},
                  {kC2H6, 2.87},
                  {kC3H8, 0.38},
                  {kIButane, 0.07},
                  {kNButane, 0.08},
                  {kNPentane, 0.09},
                  {kN2, 14.32},
                  {kCO2, 0.89},
                  {kO2, 0.01}});
}

/// Air of its four main compounds, without its traces of neon and helium.
inline TComposition AirOfFourCompounds() {
  using namespace id;
  return Mixture({{kN2, 78.09}, {kO2, 20.94}, {kAr, 0.93}, {kCO2, 0.03}});
}

/// A natural gas of six compounds, with a few percent of the heavier ones, whose two phases reach far into the cold.
inline TComposition NaturalGasOfSixCompounds() {
  using namespace id;
  return Mixture({{kCH4, 85}, {kC2H6, 7}, {kC3H8, 3}, {kNButane, 2}, {kN2, 2}, {kCO2, 1}});
}

inline TComposition Syngas() { return Mixture({{id::kH2, 60}, {id::kCO, 25}, {id::kCO2, 10}, {id::kCH4, 5}}); }

inline TComposition PropaneButane() { return Mixture({{id::kC3H8, 50}, {id::kNButane, 50}}); }

/// 99.9 % water with air.
inline TComposition NearlyPureSteam() { return WithWater(DryAir(), 0.999); }

/// About 1 mol/kg of ammonia, 0.3 of CO2 and 0.2 of H2S.
inline TComposition SourWater() {
  return Mixture({{id::kH2O, 55.5}, {id::kNH3, 1.0}, {id::kCO2, 0.3}, {id::kH2S, 0.2}});
}

struct Named {
  std::string_view name;
  TComposition (*make)();
};

inline constexpr auto kAll = std::to_array<Named>({
    {"dry air", DryAir},
    {"humid air", HumidAir},
    {"flue gas", Flue},
    {"natural gas", NaturalGas},
    {"syngas", Syngas},
    {"propane/butane", PropaneButane},
    {"nearly pure steam", NearlyPureSteam},
    {"sour water", SourWater},
});

}  // namespace sample

/// The routes that callers set; a dry mixture moves from either to the equation of state.
inline constexpr std::array kCallerRoutes = {Thermo::DefaultThermo, Thermo::FastThermodynamics};

}  // namespace kalvor
