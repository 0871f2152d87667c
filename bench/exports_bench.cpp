// What a sheet waits for: calls through the exports of libkalvor.so, each with the yardsticks that it may take.
#include <dlfcn.h>

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "kalvor/kalvor.h"
#include "tests/support/variants.h"
#include "yardstick.h"

namespace kalvor {
namespace {

constexpr int kWater = 0;
constexpr int kR22 = 2;
constexpr int kR134a = 3;
constexpr int kCO2 = 6;
constexpr int kPropane = 8;

class Library {
 public:
  Library() : handle_(dlopen(KALVOR_LIBRARY, RTLD_NOW)) {}
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { dlclose(handle_); }

  void* Address(const char* name) const { return dlsym(handle_, name); }

 private:
  void* handle_;
};

#define EXPORT(library, name) reinterpret_cast<decltype(&::name)>((library).Address(#name))

/// The library with a workbook open that holds a flue gas, three dry natural gases, a sour water, a solution of ammonia
/// and CO2 in water, the steam and natural gas fed to a reformer, steam with a trace of nitrogen, nitrogen, CO2 with
/// 100 ppm of water, a natural gas with 100 ppm and with 0.5 % of water, CO2 with 80 % of steam, propane and methane
/// with 0.5 % of ethane, CO2 with 0.5 %, with 1 %, with 1.5 %, with 5 %, with 10 %, with 30 % and with 1 ppm of
/// nitrogen, CO2 with 5 % of argon, argon with 1 % of nitrogen, an LPG, dry air, ethane with propane, propylene with
/// propane, a wet syngas, and methane with ethane and nitrogen.
struct Workbook : Library {
  Workbook() {
    EXPORT(*this, KalvorWorkBookOpen_)(Arg("Bench"));
    AddMixture("Flue", {{"N2", 74.4}, {"O2", 12.4}, {"CO2", 3.9}, {"H2O", 8.4}, {"Ar", 0.9}});
    AddMixture("DryGas", {{"CH4", 81.3}, {"C2H6", 2.9}, {"C3H8", 0.4}, {"N2", 14.4}, {"CO2", 0.9}});
    AddMixture("RichGas", {{"CH4", 70}, {"C2H6", 12}, {"C3H8", 10}, {"n-C4H10", 5}, {"N2", 3}});
    AddMixture("SourWater", {{"H2O", 95}, {"NH3", 3}, {"H2S", 1}, {"CO2", 1}});
    AddMixture("Carbamate", {{"H2O", 96}, {"NH3", 2}, {"CO2", 2}});
    AddMixture("ReformerFeed", {{"H2O", 75.7}, {"CH4", 19.8}, {"C2H6", 0.7}, {"C3H8", 0.1}, {"N2", 3.5}, {"CO2", 0.2}});
    AddMixture("TraceSteam", {{"H2O", 99.9999}, {"N2", 0.0001}});
    AddMixture("Nitrogen", {{"N2", 100}});
    AddMixture("MoistCO2", {{"CO2", 99.99}, {"H2O", 0.01}});
    AddMixture("MoistGas", {{"CH4", 81.3}, {"C2H6", 2.9}, {"C3H8", 0.4}, {"N2", 14.4}, {"CO2", 0.9}, {"H2O", 0.01}});
    AddMixture("WetGas", {{"CH4", 81.3}, {"C2H6", 2.9}, {"C3H8", 0.4}, {"N2", 14.4}, {"CO2", 0.9}, {"H2O", 0.5}});
    AddMixture("SteamyCO2", {{"H2O", 80}, {"CO2", 20}});
    AddMixture("PropaneWithEthane", {{"C3H8", 99.5}, {"C2H6", 0.5}});
    AddMixture("MethaneWithEthane", {{"CH4", 99.5}, {"C2H6", 0.5}});
    AddMixture("CO2WithNitrogen", {{"CO2", 99.5}, {"N2", 0.5}});
    AddMixture("CO2WithMoreNitrogen", {{"CO2", 98.5}, {"N2", 1.5}});
    AddMixture("CO2WithOnePercentOfNitrogen", {{"CO2", 99}, {"N2", 1}});
    AddMixture("LPG", {{"C3H8", 70}, {"n-C4H10", 20}, {"i-C4H10", 10}});
    AddMixture("CO2WithTraceOfNitrogen", {{"CO2", 99.9999}, {"N2", 0.0001}});
    AddMixture("CO2WithFivePercentNitrogen", {{"CO2", 95}, {"N2", 5}});
    AddMixture("CO2WithFivePercentArgon", {{"CO2", 95}, {"Ar", 5}});
    AddMixture("CO2WithThirtyPercentNitrogen", {{"CO2", 70}, {"N2", 30}});
    AddMixture("CO2WithTenPercentNitrogen", {{"CO2", 90}, {"N2", 10}});
    AddMixture("ArgonWithNitrogen", {{"Ar", 99}, {"N2", 1}});
    AddMixture("NaturalGas", {{"CH4", 85}, {"C2H6", 7}, {"C3H8", 3}, {"n-C4H10", 2}, {"N2", 2}, {"CO2", 1}});
    AddMixture("DryAir", {{"N2", 78.09}, {"O2", 20.94}, {"Ar", 0.93}, {"CO2", 0.03}});
    AddMixture("EthanePropane", {{"C2H6", 50}, {"C3H8", 50}});
    AddMixture("PropylenePropane", {{"C3H6", 50}, {"C3H8", 50}});
    AddMixture("PropyleneWithTenPercentPropane", {{"C3H6", 90}, {"C3H8", 10}});
    AddMixture("Butanes", {{"i-C4H10", 50}, {"n-C4H10", 50}});
    AddMixture("WetSyngas", {{"H2", 45}, {"CO", 20}, {"CO2", 10}, {"H2O", 25}});
    AddMixture("MethaneEthaneNitrogen", {{"CH4", 50}, {"C2H6", 40}, {"N2", 10}});
    AddMixture("NitrogenWithPropane", {{"N2", 90}, {"C3H8", 10}});
    AddMixture("MethaneWithPropane", {{"CH4", 80}, {"C3H8", 20}});
  }

  void AddMixture(const char* name, std::initializer_list<std::pair<const char*, double>> percentages) const {
    for (const auto& [compound, x] : percentages)
      EXPORT(*this, SetMixData_)(Arg(name), Arg(compound), x, Arg("[MOLE%]"));
  }
};

struct Isobar {
  double p, lowest, highest;
};

void PureFluid(benchmark::State& state, const char* name, int fluid, Isobar isobar, double allowed) {
  const Library library;
  const auto function = reinterpret_cast<decltype(&HptC)>(library.Address(name));
  Sweep(state, isobar.lowest, isobar.highest, [&](double y) { return function(fluid, isobar.p, y); });
  state.counters["allowed"] = allowed;
}

/// CO2 from 20 bar and 20 to 100 C to 2 bar in ten stages of 0.85, with the enthalpy of the inlet.
void StagedExpansion(benchmark::State& state, double allowed) {
  const Library library;
  const auto enthalpy = EXPORT(library, HptC);
  const auto expansion = EXPORT(library, HExpanSmallC);
  Sweep(state, 20.0, 100.0, [&](double t1) { return expansion(kCO2, 20.0, enthalpy(kCO2, 20.0, t1), 2.0, 0.85); });
  state.counters["allowed"] = allowed;
}

/// Water's pressure from the enthalpy and entropy of its states along an isobar, given by quality or by temperature.
void WaterPressureFromEnthalpyAndEntropy(benchmark::State& state, const char* enthalpyName, const char* entropyName,
                                         Isobar isobar, double allowed) {
  constexpr int kStates = 1000;
  const Library library;
  const auto enthalpy = reinterpret_cast<decltype(&HptC)>(library.Address(enthalpyName));
  const auto entropy = reinterpret_cast<decltype(&SptC)>(library.Address(entropyName));
  const auto pressure = EXPORT(library, PhsC);
  std::vector<std::pair<double, double>> states;
  for (int i = 0; i <= kStates; ++i) {
    const double y = isobar.lowest + (isobar.highest - isobar.lowest) * i / kStates;
    states.emplace_back(enthalpy(kWater, isobar.p, y), entropy(kWater, isobar.p, y));
  }
  Sweep(state, 0.0, kStates, [&](double i) {
    const auto [h, s] = states[static_cast<size_t>(i)];
    return pressure(kWater, h, s);
  });
  state.counters["allowed"] = allowed;
}

/// Lithium bromide at 40 C of boiling water: the concentration of a solution from 60 to 100 C, and that after a
/// regenerator that adds 150 to 400 kJ/kg to 55 % at 40 C.
void Solution(benchmark::State& state, double allowed) {
  const Library library;
  const auto function = EXPORT(library, xTSolTH2O_);
  Sweep(state, 60.0, 100.0, [&](double tSol) { return function(tSol, 40.0); });
  state.counters["allowed"] = allowed;
}

void Regenerator(benchmark::State& state, double allowed) {
  const Library library;
  const double hIn = EXPORT(library, HSolxt_)(55.0, 40.0);
  const auto function = EXPORT(library, xOutRegTH2O_);
  Sweep(state, 150.0, 400.0, [&](double q) { return function(q, 55.0, hIn, 40.0); });
  state.counters["allowed"] = allowed;
}

void Gas(benchmark::State& state, const char* name, const char* gas, Isobar isobar, double allowed) {
  const Workbook workbook;
  const auto function = reinterpret_cast<decltype(&HGas_)>(workbook.Address(name));
  const Arg mixture(gas);
  Sweep(state, isobar.lowest, isobar.highest, [&](double y) { return function(mixture, isobar.p, y); });
  state.counters["allowed"] = allowed;
}

/// The expansion without loss of a gas from the inlet temperatures of an isobar to a lower pressure.
void GasExpansion(benchmark::State& state, const char* gas, Isobar inlet, double p2, double allowed) {
  const Workbook workbook;
  const auto enthalpy = EXPORT(workbook, HGas_);
  const auto expansion = EXPORT(workbook, HGasExpan_);
  const Arg mixture(gas);
  Sweep(state, inlet.lowest, inlet.highest,
        [&](double t1) { return expansion(0, 1.0, mixture, inlet.p, enthalpy(mixture, inlet.p, t1), p2); });
  state.counters["allowed"] = allowed;
}

/// A dew or bubble point of a gas, over a range of pressures.
void GasSaturation(benchmark::State& state, const char* name, const char* gas, double lowest, double highest,
                   double allowed) {
  const Workbook workbook;
  const auto function = reinterpret_cast<decltype(&TGasDew_)>(workbook.Address(name));
  const Arg mixture(gas);
  Sweep(state, lowest, highest, [&](double p) { return function(mixture, p); });
  state.counters["allowed"] = allowed;
}

/// A state of a gas and the properties that the inverses start from.
struct GasState {
  double p, t, h, s, v, u;
};

using StateCall = double (*)(const Workbook&, const Arg&, const GasState&);

/// A gas, by its name in the workbook, at a pressure and a temperature.
struct GasAt {
  const char* gas;
  double p, t;
};

/// Each call is timed alone at every state, and the median and the worst of them are reported.
void OverStates(benchmark::State& state, const std::vector<GasAt>& at, StateCall call, double allowed,
                double allowedWorst) {
  const Workbook workbook;
  std::deque<Arg> gases;
  std::vector<GasState> states;
  for (const auto& [name, p, t] : at) {
    const Arg& gas = gases.emplace_back(name);
    states.push_back({p, t, EXPORT(workbook, HGas_)(gas, p, t), EXPORT(workbook, SGas_)(gas, p, t),
                      EXPORT(workbook, VGas_)(gas, p, t), EXPORT(workbook, UGas_)(gas, p, t)});
  }
  std::vector<double> seconds(states.size(), 0.0);
  for ([[maybe_unused]] auto iteration : state) {
    for (size_t i = 0; i < states.size(); ++i) {
      double result = 0.0;
      seconds[i] += SecondsOf([&] { result = call(workbook, gases[i], states[i]); });
      if (result < -9990.0) return state.SkipWithError("the call failed");
    }
  }
  std::ranges::sort(seconds);
  const double perCall = 1.0 / static_cast<double>(state.iterations()) / Yardstick();
  state.counters["yardsticks"] = seconds[seconds.size() / 2] * perCall;
  state.counters["worst"] = seconds.back() * perCall;
  state.counters["allowed"] = allowed;
  state.counters["allowed_worst"] = allowedWorst;
}

/// A gas at every pressure and temperature of a grid.
void OverStates(benchmark::State& state, const char* name, std::initializer_list<double> pressures,
                std::initializer_list<double> temperatures, StateCall call, double allowed, double allowedWorst) {
  std::vector<GasAt> at;
  for (const double p : pressures) {
    for (const double t : temperatures) at.push_back({name, p, t});
  }
  OverStates(state, at, call, allowed, allowedWorst);
}

/// Sour water from a cold liquid to a hot gas. Most states of a gas that dissolves in its water cost little, a few near
/// its boiling much more.
void SolutionGas(benchmark::State& state, StateCall call, double allowed, double allowedWorst) {
  OverStates(state, "SourWater", {1.01325, 5, 20, 70}, {10, 60, 120, 200, 400, 900}, call, allowed, allowedWorst);
}

/// The liquids of sour water and of a solution of ammonia and CO2 in water, below their bubble points: sour water at
/// 1 atm from 10 to 60 C, at 5 bar to 100 C, at 20 bar from 30 to 120 C and at 70 bar to 150 C; the solution at 1 atm
/// and 10 C, at 5 bar to 60 C, at 20 bar from 30 to 100 C and at 70 bar to 120 C. Each trial of a vessel's temperature
/// is a search for its pressure, and each flash of that search solves the speciation of the solution.
void SolutionLiquids(benchmark::State& state, StateCall call, double allowed, double allowedWorst) {
  OverStates(
      state,
      {{"SourWater", 1.01325, 10}, {"SourWater", 1.01325, 40}, {"SourWater", 1.01325, 60}, {"SourWater", 5, 10},
       {"SourWater", 5, 60},       {"SourWater", 5, 100},      {"SourWater", 20, 30},      {"SourWater", 20, 80},
       {"SourWater", 20, 120},     {"SourWater", 70, 10},      {"SourWater", 70, 80},      {"SourWater", 70, 150},
       {"Carbamate", 1.01325, 10}, {"Carbamate", 5, 10},       {"Carbamate", 5, 40},       {"Carbamate", 5, 60},
       {"Carbamate", 20, 30},      {"Carbamate", 20, 60},      {"Carbamate", 20, 100},     {"Carbamate", 70, 10},
       {"Carbamate", 70, 80},      {"Carbamate", 70, 120}},
      call, allowed, allowedWorst);
}

/// A natural gas rich in propane and butane, from its liquid through its condensation to its gas, at a pressure well
/// below and one near its critical point.
void DryGas(benchmark::State& state, StateCall call, double allowed, double allowedWorst) {
  OverStates(state, "RichGas", {20, 70}, {-100, -80, -60, -40, -20, 0, 20}, call, allowed, allowedWorst);
}

/// Dry vessels off that grid that take far longer: air at 2 bar and -185 C, whose CO2 condenses from 0.0014 bar, and
/// the natural gas at 100 bar and -30 C and the rich gas at 60 bar and -50 C, whose searches for their temperatures try
/// vessels that the flash at the gas's own pressure splits, its volume jumping over a sliver of pressure above it.
void SlowDryVessels(benchmark::State& state, StateCall call, double allowed, double allowedWorst) {
  OverStates(state, {{"DryAir", 2, -185}, {"NaturalGas", 100, -30}, {"RichGas", 60, -50}}, call, allowed, allowedWorst);
}

/// Ethane with propane at 45 bar, just under its pseudo-critical pressure, from its liquid at 52.5 C through its two
/// phases to its gas at 72.5 C: each answer's vessel is walked towards the pressure where a liquid's energy at a fixed
/// volume can fall as it warms.
void VesselsNextToThePseudoCriticalPressure(benchmark::State& state, StateCall call, double allowed,
                                            double allowedWorst) {
  OverStates(state, "EthanePropane", {45}, {52.5, 57.5, 60, 62.5, 65, 72.5}, call, allowed, allowedWorst);
}

/// CO2 with 1.5 % of nitrogen from its liquid at 70 bar to its dense gas at 75 bar, next to CO2's critical point: each
/// answer's vessel is walked across 98 % of CO2's critical pressure, from which the fluid is not split.
void VesselsNextToTheUnsplitPressure(benchmark::State& state, StateCall call, double allowed, double allowedWorst) {
  std::vector<GasAt> at;
  for (const auto& [p, t] :
       {std::pair{70.0, 25.0}, {71.0, 27.0}, {72.2, 30.5}, {74.0, 30.0}, {74.0, 31.5}, {75.0, 33.0}})
    at.push_back({"CO2WithMoreNitrogen", p, t});
  OverStates(state, at, call, allowed, allowedWorst);
}

/// CO2 with 30 % of nitrogen at 7 to 12 bar, just warmer than where its liquid would hold a tenth of nitrogen: the
/// phase model's split, sought from the flash's estimate and again from Soave's, finds no equilibrium across the step
/// of the liquid's fugacity coefficient of nitrogen there, and Soave's split stands once the search has closed onto it.
void WarmEdgeOfTheSplitAboveNitrogensCriticalPoint(benchmark::State& state, StateCall call, double allowed,
                                                   double allowedWorst) {
  std::vector<GasAt> at;
  for (const auto& [p, t] : {std::pair{7.0, -142.6}, {8.0, -142.0}, {10.0, -143.2}, {12.0, -143.0}})
    at.push_back({"CO2WithThirtyPercentNitrogen", p, t});
  OverStates(state, at, call, allowed, allowedWorst);
}

/// CO2 with 10 % of nitrogen at 50 bar, above 0.7 of its pseudo-critical pressure, across its band from 2.9 to 3.4 C:
/// its liquid's coefficient of nitrogen steps, and each split is held with its liquid on the step.
void NearCriticalStep(benchmark::State& state, StateCall call, double allowed, double allowedWorst) {
  OverStates(state, "CO2WithTenPercentNitrogen", {50}, {2.9, 3.0, 3.1, 3.2, 3.3, 3.4}, call, allowed, allowedWorst);
}

/// The natural gas amid Soave's band at 19 and 19.5 bar, and methane 50, ethane 40, N2 10 at 6.5 bar amid its split,
/// where the flash steps between splits at single states more finely than the search on it can part within the call's
/// work: the search gives up on the step and holds the value by the splits on either side of it.
void StepsBetweenSplits(benchmark::State& state, StateCall call, double allowed, double allowedWorst) {
  OverStates(state,
             {{"NaturalGas", 19, -106.05},
              {"NaturalGas", 19.5, -105.6},
              {"MethaneEthaneNitrogen", 6.5, -149.84},
              {"MethaneEthaneNitrogen", 6.5, -149.46},
              {"MethaneEthaneNitrogen", 6.5, -149.35},
              {"MethaneEthaneNitrogen", 6.5, -149.3}},
             call, allowed, allowedWorst);
}

/// Wet syngas over its condensate, from a quarter of its gas condensed as water at 1 bar and 30 C to a trace at 20 bar
/// and 150 C: the vessel is walked up from the dew point on the aqueous flash.
void WetGasOverItsCondensate(benchmark::State& state, StateCall call, double allowed, double allowedWorst) {
  std::vector<GasAt> at;
  for (const auto& [p, t] :
       {std::pair{1.0, 30.0}, {1.0, 60.0}, {2.0, 80.0}, {10.0, 50.0}, {10.0, 120.0}, {20.0, 60.0}, {20.0, 150.0}})
    at.push_back({"WetSyngas", p, t});
  OverStates(state, at, call, allowed, allowedWorst);
}

double Enthalpy(const Workbook& book, const Arg& gas, const GasState& at) {
  return EXPORT(book, HGas_)(gas, at.p, at.t);
}
double TAtEnthalpy(const Workbook& book, const Arg& gas, const GasState& at) {
  return EXPORT(book, TGasph_)(gas, at.p, at.h);
}
double TAtEntropy(const Workbook& book, const Arg& gas, const GasState& at) {
  return EXPORT(book, TGasps_)(gas, at.p, at.s);
}
double HAtEntropy(const Workbook& book, const Arg& gas, const GasState& at) {
  return EXPORT(book, HGasps_)(gas, at.p, at.s);
}
double TInVessel(const Workbook& book, const Arg& gas, const GasState& at) {
  return EXPORT(book, TGasvu_)(gas, at.v, at.u);
}
double PInVessel(const Workbook& book, const Arg& gas, const GasState& at) {
  return EXPORT(book, pGasvt_)(gas, at.v, at.t);
}
double UInVessel(const Workbook& book, const Arg& gas, const GasState& at) {
  return EXPORT(book, UGasvt_)(gas, at.v, at.t);
}

void GasTurbine(benchmark::State& state) {
  const Workbook book;
  const Arg gas("GroningenGas");
  const Arg isentropic("ISENTROPIC");
  const Arg adiabatic("LAMBDA_DUTY");
  const double hFuel = EXPORT(book, HGas_)(gas, 25, 15);
  Sweep(state, 5.0, 30.0, [&](double ambient) {
    KalvorVariant air, compressed, fuel, hot, exhaust;
    EXPORT(book, AirFeed_)(&air, 1, 100, 1.01325, ambient, 60);
    EXPORT(book, Compressor_)(&compressed, 2, isentropic, air, 0.88, 17);
    EXPORT(book, Feed_)(&fuel, 3, gas, 2.5, 25, hFuel);
    EXPORT(book, Burner_)(&hot, 4, adiabatic, fuel, compressed, 2.8, 16.5, 0, 0, 0);
    EXPORT(book, Expander_)(&exhaust, 5, isentropic, hot, 0.9, 1.05);
    for (KalvorVariant* stream : {&air, &compressed, &fuel, &hot, &exhaust}) KalvorVariantClear(stream);
    return EXPORT(book, TEquip_)(5, 1);
  });
  state.counters["allowed"] = 10'000;
}

/// A pump of R134a's liquid from 17.67 bar and 60 C to 18 to 25 bar at an efficiency of 0.7.
void RefrigerantPump(benchmark::State& state) {
  const Workbook book;
  const Arg r134a("R134A");
  KalvorVariant feed;
  EXPORT(book, PCFeed_)(&feed, 1, r134a, 1, 17.67, EXPORT(book, HptC)(kR134a, 17.67, 60));
  Sweep(state, 18.0, 25.0, [&](double p2) {
    KalvorVariant outlet;
    EXPORT(book, Pump_)(&outlet, 2, feed, 0.7, p2);
    KalvorVariantClear(&outlet);
    return EXPORT(book, HEquip_)(2, 1);
  });
  KalvorVariantClear(&feed);
  state.counters["allowed"] = 2'000;
}

/// A pump of the liquid of the rich natural gas's drum at 10 bar and -100 C, which the flash of its own composition
/// reads wet at its enthalpy, to 11 to 30 bar at an efficiency of 0.8.
void MixtureLiquidPump(benchmark::State& state) {
  const Workbook book;
  const Arg rich("RichGas");
  const Arg isothermal("ISOTHERMAL");
  KalvorVariant feed, vapour, liquid;
  EXPORT(book, Feed_)(&feed, 1, rich, 1, 10, EXPORT(book, HGas_)(rich, 10, -100));
  EXPORT(book, Flasher_)(&vapour, 2, isothermal, feed, 10, -100);
  EXPORT(book, Liquid_)(&liquid, 2);
  Sweep(state, 11.0, 30.0, [&](double p2) {
    KalvorVariant outlet;
    EXPORT(book, Pump_)(&outlet, 3, liquid, 0.8, p2);
    KalvorVariantClear(&outlet);
    return EXPORT(book, HEquip_)(3, 1);
  });
  for (KalvorVariant* stream : {&feed, &vapour, &liquid}) KalvorVariantClear(stream);
  state.counters["allowed"] = 120'000;
}

/// A drum on sour water at 20 bar, fed at 60 C, that a duty leaves liquid from 34 to 98 C.
void SourWaterDrum(benchmark::State& state) {
  const Workbook book;
  const Arg sour("SourWater");
  const Arg duty("DUTY");
  KalvorVariant feed;
  EXPORT(book, Feed_)(&feed, 1, sour, 10, 20, EXPORT(book, HGas_)(sour, 20, 60));
  Sweep(state, -1000.0, 1500.0, [&](double kW) {
    KalvorVariant vapour;
    EXPORT(book, Flasher_)(&vapour, 2, duty, feed, 20, kW);
    const bool failed = vapour.type != KALVOR_TEXT ||
                        std::u16string_view(vapour.value.text).find(u"Error") != std::u16string_view::npos;
    KalvorVariantClear(&vapour);
    return failed ? -9999.0 : EXPORT(book, DutyEquip_)(2);
  });
  KalvorVariantClear(&feed);
  state.counters["allowed"] = 250'000;
}

/// A junction of dry nitrogen at 50 bar and 20 C with liquid water at 20 C, from 1e-4 to 3e-3 of its flow: a gas that
/// takes up all of its water, then one that condenses a little of it below its dew point, and more.
void WaterIntoDryGas(benchmark::State& state) {
  const Workbook book;
  const Arg nitrogen("Nitrogen");
  const Arg water("H2O");
  constexpr double p = 50, t = 20;
  KalvorVariant gas;
  EXPORT(book, Feed_)(&gas, 1, nitrogen, 1, p, EXPORT(book, HGas_)(nitrogen, p, t));
  const double hWater = EXPORT(book, HptC)(kWater, p, t);
  Sweep(state, 1e-4, 3e-3, [&](double m) {
    KalvorVariant drops, outlet;
    EXPORT(book, PCFeed_)(&drops, 2, water, m, p, hWater);
    EXPORT(book, Junction_)(&outlet, 3, gas, drops, p);
    KalvorVariantClear(&drops);
    KalvorVariantClear(&outlet);
    return EXPORT(book, TEquip_)(3, 1);
  });
  KalvorVariantClear(&gas);
  state.counters["allowed"] = 40'000;
}

void LoadingAndFirstCall(benchmark::State& state) {
  double seconds = 0.0;
  for ([[maybe_unused]] auto iteration : state) {
    std::optional<Library> library;
    seconds += SecondsOf([&] { benchmark::DoNotOptimize(EXPORT(library.emplace(), HptC)(kWater, 1, 20)); });
  }
  ReportYardsticks(state, seconds);
  state.counters["allowed"] = 125'000;
}

BENCHMARK_CAPTURE(PureFluid, HptC_liquid_water, "HptC", kWater, {50, 20, 250}, 6);
BENCHMARK_CAPTURE(PureFluid, HptC_steam, "HptC", kWater, {10, 190, 600}, 7);
BENCHMARK_CAPTURE(PureFluid, TphC_liquid_water, "TphC", kWater, {50, 100, 1000}, 25);
BENCHMARK_CAPTURE(PureFluid, TphC_steam, "TphC", kWater, {10, 2800, 3800}, 25);
BENCHMARK_CAPTURE(PureFluid, TpsC_liquid_water, "TpsC", kWater, {50, 0.3, 2.6}, 25);
BENCHMARK_CAPTURE(PureFluid, TpsC_steam, "TpsC", kWater, {10, 6.6, 7.9}, 25);
// The dense fluid above the critical pressure, whose state at (p, t) is a search for its density, and next to the
// critical point.
BENCHMARK_CAPTURE(PureFluid, TphC_dense_water, "TphC", kWater, {250, 1700, 2500}, 500);
BENCHMARK_CAPTURE(PureFluid, TpsC_dense_water, "TpsC", kWater, {250, 3.9, 5.1}, 500);
BENCHMARK_CAPTURE(PureFluid, TphC_water_next_to_its_critical_point, "TphC", kWater, {221, 1900, 2300}, 500);
// A condensing turbine's exhaust at 0.05 bar, 80 % to 100 % steam; steam at 10 bar from 200 to 500 C.
BENCHMARK_CAPTURE(WaterPressureFromEnthalpyAndEntropy, PhsC_wet_steam, "HpxC", "SpxC", {0.05, 0.8, 1}, 1'500);
BENCHMARK_CAPTURE(WaterPressureFromEnthalpyAndEntropy, PhsC_steam, "HptC", "SptC", {10, 200, 500}, 600);
BENCHMARK_CAPTURE(PureFluid, HptC_R134a_gas, "HptC", kR134a, {5, 20, 100}, 60);
BENCHMARK_CAPTURE(PureFluid, TphC_R134a_gas, "TphC", kR134a, {5, 415, 480}, 500);
// Wet, from x 0.01 to 0.99 at 5 bar.
BENCHMARK_CAPTURE(PureFluid, TphC_wet_R134a, "TphC", kR134a, {5, 223.4, 405.6}, 500);
// Between the saturated values of R22 at 0.9995 pc, where its liquid and gas at the saturation temperature are one
// root and most of those values are the one-phase states of the (p, t) functions.
BENCHMARK_CAPTURE(PureFluid, TphC_R22_next_to_pc, "TphC", kR22, {49.865, 357.1, 374.9}, 3000);
BENCHMARK_CAPTURE(PureFluid, TpsC_R22_next_to_pc, "TpsC", kR22, {49.865, 1.4790, 1.5146}, 3000);
BENCHMARK_CAPTURE(PureFluid, WptC_CO2_gas, "WptC", kCO2, {20, 0, 100}, 3000);
BENCHMARK_CAPTURE(PureFluid, WptC_CO2_at_dew_point, "WptC", kCO2, {20, -19.43, -19.0}, 3000);
BENCHMARK_CAPTURE(PureFluid, WptC_CO2_gas_where_its_shift_grows, "WptC", kCO2, {50, 19, 25}, 3000);
BENCHMARK_CAPTURE(PureFluid, WptC_CO2_gas_next_to_Tc, "WptC", kCO2, {60, 28, 31}, 3000);
// Just above half pc, where an expansion of the gas would pass the step of its shifted root.
BENCHMARK_CAPTURE(PureFluid, WptC_CO2_gas_at_half_pc, "WptC", kCO2, {37, 25, 27.9}, 3000);
BENCHMARK_CAPTURE(PureFluid, WptC_CO2_liquid_next_to_Tc, "WptC", kCO2, {70, 23, 28}, 3000);
// Above pc, across Tc, where the liquid runs on into the gas.
BENCHMARK_CAPTURE(PureFluid, WptC_CO2_next_to_Tc_above_pc, "WptC", kCO2, {78, 29.5, 32.5}, 3000);
// Just above pc, across Tc, where the derivatives are held against the slopes of the fluid's h, s and v.
BENCHMARK_CAPTURE(PureFluid, WptC_CO2_next_to_the_critical_point, "WptC", kCO2, {75.2, 29.5, 32.5}, 3000);
BENCHMARK_CAPTURE(PureFluid, pvtC_CO2_gas, "pvtC", kCO2, {0.025, 0, 100}, 400);
// A liquid of 0.00086 m3/kg from -50 to -30 C, 80 to 430 bar.
BENCHMARK_CAPTURE(PureFluid, pvtC_CO2_liquid, "pvtC", kCO2, {0.00086, -50, -30}, 400);
// The liquid at 70 bar from 23 to 28 C, and at 74.8 bar within 1.5 K below Tc, where it is checked that no other
// pressure has its volume.
BENCHMARK_CAPTURE(PureFluid, VptC_CO2_liquid, "VptC", kCO2, {70, 23, 28}, 200);
BENCHMARK_CAPTURE(PureFluid, VptC_CO2_next_to_the_critical_point, "VptC", kCO2, {74.8, 29.5, 30.98}, 10000);
// A liquid of 0.0015 m3/kg within 1.5 K below Tc, 73 to 78 bar, where it is checked that no other pressure has it.
BENCHMARK_CAPTURE(PureFluid, pvtC_CO2_next_to_the_critical_point, "pvtC", kCO2, {0.0015, 29.5, 30.98}, 15000);
BENCHMARK_CAPTURE(PureFluid, TphC_CO2_hot_gas, "TphC", kCO2, {10, 1141, 1783}, 4000);
BENCHMARK_CAPTURE(PureFluid, TpsC_CO2_gas, "TpsC", kCO2, {10, -0.46, 0.58}, 2000);
// Above pc across Tc, from the liquid at 20 C to the gas at 60 C.
BENCHMARK_CAPTURE(PureFluid, TpsC_CO2_above_pc, "TpsC", kCO2, {100, -1.56, -0.98}, 1500);
// Wet, from x 0.01 to 0.99 at 50 bar.
BENCHMARK_CAPTURE(PureFluid, TphC_wet_CO2, "TphC", kCO2, {50, -253.95, -72.42}, 2000);
// A fifty-thousandth of a bar above pc, across Tc from 30.99 to 31.01 C, where the liquid passes into the gas within
// 0.4 mK.
BENCHMARK_CAPTURE(PureFluid, TpsC_CO2_just_above_pc, "TpsC", kCO2, {73.7601, -1.29075, -1.17370}, 4000);
// A wet volume of 0.005 m3/kg from -40 to 10 C.
BENCHMARK_CAPTURE(PureFluid, XvtC_wet_CO2, "XvtC", kCO2, {0.005, -40, 10}, 400);
// A vessel of CO2 gas of 0.0124 m3/kg from 60 to 140 C, and one of R134a's liquid filled at 10 bar and 20 C, warmed to
// 35 C.
BENCHMARK_CAPTURE(PureFluid, TvuC_CO2_gas, "TvuC", kCO2, {0.0124444, -38, 24}, 40000);
BENCHMARK_CAPTURE(PureFluid, pvuC_CO2_gas, "pvuC", kCO2, {0.0124444, -38, 24}, 40000);
BENCHMARK_CAPTURE(PureFluid, TvuC_R134a_liquid, "TvuC", kR134a, {0.00081454, 226.7, 240.3}, 60000);
BENCHMARK_CAPTURE(PureFluid, pvuC_R134a_liquid, "pvuC", kR134a, {0.00081454, 226.7, 240.3}, 60000);
// A vessel of propane's liquid filled at 50 bar and -170 C, warmed to -165 C (0.28 Tc), whose isochore is looked along
// on both sides of the answer for the energy at another temperature.
BENCHMARK_CAPTURE(PureFluid, TvuC_propane_cold_liquid, "TvuC", kPropane, {0.00134258, -751.16, -750.21}, 40000);
BENCHMARK_CAPTURE(StagedExpansion, HExpanSmallC_CO2, 50000);
BENCHMARK_CAPTURE(Gas, HGas_humid_air, "HGas_", "Air", {1.01325, 15, 400}, 80);
BENCHMARK_CAPTURE(Gas, TGasph_flue_gas, "TGasph_", "Flue", {1.05, 250, 1500}, 400);
// From 1800 to 3400 C, where the heat capacity of the gas is looked at too.
BENCHMARK_CAPTURE(Gas, HGas_hot_humid_air, "HGas_", "Air", {1.01325, 1800, 3400}, 80);
BENCHMARK_CAPTURE(Gas, TGasph_hot_humid_air, "TGasph_", "Air", {1.01325, 2102, 3805}, 400);
// From half a kelvin to 25 K above the dew point, where the search first seeks the dew point.
BENCHMARK_CAPTURE(Gas, TGasph_flue_gas_above_its_dew_point, "TGasph_", "Flue", {1.05, 178.75, 204.55}, 2000);
BENCHMARK_CAPTURE(Gas, TGasph_humid_air_above_its_dew_point, "TGasph_", "Air", {1.01325, 23.5, 48.25}, 2000);
// Holding condensate above water's critical pressure, from 20 to 120 C.
BENCHMARK_CAPTURE(Gas, TGasph_flue_gas_at_260_bar, "TGasph_", "Flue", {260, -16, 141}, 1600);
BENCHMARK_CAPTURE(Gas, TGasWetBulb_air, "TGasWetBulb_", "Air", {1.01325, 15, 40}, 4000);
BENCHMARK_CAPTURE(Gas, HGas_dry_natural_gas, "HGas_", "DryGas", {50, 14, 16}, 2000);
// The natural gas's liquid at 1 atm, as stored: far below its bubble point, and within the two bands below it in which
// the flash tests a liquid for a split, where much of it splits.
BENCHMARK_CAPTURE(Gas, HGas_LNG_far_below_its_bubble_point, "HGas_", "NaturalGas", {1.01325, -195, -175}, 4000);
BENCHMARK_CAPTURE(Gas, HGas_LNG_within_6_K_of_its_bubble_point, "HGas_", "NaturalGas", {1.01325, -171, -165.1}, 10000);
BENCHMARK_CAPTURE(Gas, TGasph_LNG_far_below_its_bubble_point, "TGasph_", "NaturalGas", {1.01325, 50705.7, 50769.1},
                  8000);
BENCHMARK_CAPTURE(Gas, TGasph_LNG_within_3_K_of_its_bubble_point, "TGasph_", "NaturalGas", {1.01325, 50798.0, 50812.1},
                  80000);
BENCHMARK_CAPTURE(Gas, TGasph_LNG_within_6_K_of_its_bubble_point, "TGasph_", "NaturalGas", {1.01325, 50782.0, 50812.1},
                  80000);
// The LPG's cold liquid at 10 bar, -200 to -100 C, by its entropy: the liquid's own search steps from its bubble point
// at 36 C, colder than the mixtures' states for most of these.
BENCHMARK_CAPTURE(Gas, TGasps_cold_LPG_liquid, "TGasps_", "LPG", {10, 4.1597, 5.9767}, 20000);
// Propylene 50, propane 50 at 1 bar across the flash's band, -46.27 to -46.02 C, under Soave's bubble point: the liquid
// is tested there, and the state of an enthalpy is sought on the flashes about Soave's narrow range.
BENCHMARK_CAPTURE(Gas, HGas_propylene_propane_across_its_band, "HGas_", "PropylenePropane", {1, -47.5, -44.0}, 10000);
BENCHMARK_CAPTURE(Gas, TGasph_propylene_propane_across_its_band, "TGasph_", "PropylenePropane", {1, 49240, 49675},
                  200000);
// Propylene with 10 % of propane at 10 bar, whose band of a hundredth of a kelvin lies under Soave's bubble point: the
// liquid is tested there, and where its split lies above the gas root the gas is tested too.
BENCHMARK_CAPTURE(Gas, HGas_propylene_with_propane_across_its_band, "HGas_", "PropyleneWithTenPercentPropane",
                  {10, 17.5, 21.5}, 5000);
// The butanes 50/50 at 30 bar, next to their critical point, across their band 0.6 K above where Soave's dew search
// ends: the gas above that point is tested, and the state of an enthalpy is sought on the flashes there.
BENCHMARK_CAPTURE(Gas, HGas_butanes_across_their_band, "HGas_", "Butanes", {30, 129.5, 131.5}, 10000);
BENCHMARK_CAPTURE(Gas, TGasph_butanes_across_their_band, "TGasph_", "Butanes", {30, 49545, 49710}, 60000);
// N2 with 10 % of propane at 10 bar, from N2's own boiling point to 5 K above it, split into N2 all but alone over the
// propane: the split that the searches end on is sought against one over a liquid rich in N2.
BENCHMARK_CAPTURE(Gas, HGas_nitrogen_over_propane, "HGas_", "NitrogenWithPropane", {10, -169, -164}, 60000);
// Methane with 20 % of propane at 10 bar, 10 to 30 K above methane's boiling point, where its splits into methane all
// but alone over a liquid rich in it are tested for a liquid of the propane that could form beside them.
BENCHMARK_CAPTURE(Gas, HGas_methane_with_propane_over_its_liquid, "HGas_", "MethaneWithPropane", {10, -119, -100},
                  20000);
// CO2 with 5 % of argon at 40 bar from -50 to -20 C, 37 to 7 K under Soave's bubble point, where the flash tests the
// liquid and splits it down to its own bubble point, and the state of an enthalpy there is sought on the flashes.
BENCHMARK_CAPTURE(Gas, HGas_CO2_with_argon_below_its_bubble_point, "HGas_", "CO2WithFivePercentArgon", {40, -50, -20},
                  12000);
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_argon_below_its_bubble_point, "TGasph_", "CO2WithFivePercentArgon",
                  {40, -372.1, -310.1}, 80000);
// Dry air at 32 bar between its dew point and its critical point, where Soave's fugacities condense it whole and the
// flash compares the Gibbs energies of its two roots.
BENCHMARK_CAPTURE(Gas, HGas_air_next_to_its_critical_point, "HGas_", "DryAir", {32, -143.5, -141.5}, 20000);
BENCHMARK_CAPTURE(Gas, TGasph_air_next_to_its_critical_point, "TGasph_", "DryAir", {32, -214.1, -199.6}, 150000);
BENCHMARK_CAPTURE(GasSaturation, TGasDew_LPG_into_its_critical_region, "TGasDew_", "LPG", 25, 36.5, 4000);
// Soave's bubble temperature, checked on both sides for a liquid that boils as it warms.
BENCHMARK_CAPTURE(GasSaturation, TGasBubble_LPG, "TGasBubble_", "LPG", 1, 27, 4000);
BENCHMARK_CAPTURE(GasSaturation, TGasBubble_natural_gas, "TGasBubble_", "NaturalGas", 1, 40, 4000);
// Where the search from the cold side ends on the colder branch of Soave's equations, and the warm branch is sought by
// steps above it and checked against the flash's fugacities.
BENCHMARK_CAPTURE(GasSaturation, TGasBubble_CO2_with_5_percent_nitrogen, "TGasBubble_", "CO2WithFivePercentNitrogen",
                  57, 64, 40000);
// Dry air from where its CO2 condenses first to where air's own dew point lies above that of the CO2: both are sought.
BENCHMARK_CAPTURE(GasSaturation, TGasDew_dry_air_with_its_CO2, "TGasDew_", "DryAir", 15, 25.5, 12000);
// Nearly one compound, up to the compound's critical region: the dew temperature settled onto its root, the dew
// pressure sought from starts off the compound's line.
BENCHMARK_CAPTURE(GasSaturation, TGasDew_propane_with_ethane, "TGasDew_", "PropaneWithEthane", 30, 41, 4000);
BENCHMARK_CAPTURE(GasSaturation, pGasDew_methane_with_ethane, "pGasDew_", "MethaneWithEthane", -90, -84, 4000);
BENCHMARK_CAPTURE(Gas, CpGas_humid_air, "CpGas_", "Air", {1.01325, 15, 400}, 80);
BENCHMARK_CAPTURE(Gas, CpGas_dry_natural_gas, "CpGas_", "DryGas", {50, 14, 16}, 4000);
BENCHMARK_CAPTURE(Gas, CpGas_dense_nitrogen, "CpGas_", "Nitrogen", {67.88, -140, -100}, 160);
BENCHMARK_CAPTURE(Gas, KappaGas_dry_natural_gas, "KappaGas_", "DryGas", {50, 14, 16}, 8000);
BENCHMARK_CAPTURE(Gas, KappaGas_dry_natural_gas_at_499_bar, "KappaGas_", "DryGas", {499, 14, 16}, 40000);
// Just above half the critical pressure of its CO2, from 0.97 to 0.99 of the CO2's critical temperature, where the gas
// steps just below the state: the difference along the isentrope is taken from above alone.
BENCHMARK_CAPTURE(Gas, KappaGas_CO2_with_half_a_percent_of_nitrogen_at_half_pc, "KappaGas_", "CO2WithNitrogen",
                  {37, 22, 28}, 12000);
// Dense dry air at 150 bar within 0.8 K of four times its pseudo-critical temperature, where the Lee-Kesler tables end
// and the isentrope's temperature would cross the edge: the difference along it is taken from one side alone.
BENCHMARK_CAPTURE(Gas, KappaGas_dense_air_at_the_edge_of_its_models_tables, "KappaGas_", "DryAir", {150, 252.3, 253.7},
                  1000);
// The natural gas at 332 bar, just above seven times its pseudo-critical pressure, where the tables' columns meet and
// the difference along the isentrope is taken from above alone; and at 150 bar next to 1.1 times its pseudo-critical
// temperature, where their rows meet and the isentrope's temperature would cross that row from the colder side.
BENCHMARK_CAPTURE(Gas, KappaGas_dense_natural_gas_where_its_models_tables_bend, "KappaGas_", "NaturalGas",
                  {332, -50.5, -45}, 80'000);
BENCHMARK_CAPTURE(Gas, KappaGas_dense_natural_gas_below_a_row_of_its_models_tables, "KappaGas_", "NaturalGas",
                  {150, -40.5, -40.1}, 80'000);
// The natural gas at 63 bar within 0.3 K above its dew point, where the expanded end of the difference about the
// state would condense: the difference along the isentrope is taken from above alone.
BENCHMARK_CAPTURE(Gas, KappaGas_natural_gas_just_above_its_dew_point, "KappaGas_", "NaturalGas", {63, -8.5, -8.2},
                  300'000);
BENCHMARK_CAPTURE(Gas, HGas_steam_rich_gas, "HGas_", "ReformerFeed", {30, 250, 600}, 160);
BENCHMARK_CAPTURE(Gas, TGasph_steam_rich_gas, "TGasph_", "ReformerFeed", {30, 12800, 13600}, 800);
// Its water beyond its own saturation line, between the dew point and the water's boiling point at its partial
// pressure.
BENCHMARK_CAPTURE(Gas, HGas_CO2_with_80_percent_steam_at_199_bar, "HGas_", "SteamyCO2", {199, 337, 346}, 250);
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_80_percent_steam_at_199_bar, "TGasph_", "SteamyCO2", {199, 1680, 1710}, 1600);
// At 300 bar its water alone lies above its critical pressure: a gas from 374 to 450 C, and below 330 C it holds
// condensate.
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_80_percent_steam_at_300_bar, "TGasph_", "SteamyCO2", {300, 1560, 2000}, 1600);
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_80_percent_steam_at_300_bar_holding_condensate, "TGasph_", "SteamyCO2",
                  {300, 900, 1250}, 15'000);
BENCHMARK_CAPTURE(Gas, KappaGas_CO2_with_80_percent_steam_at_300_bar, "KappaGas_", "SteamyCO2", {300, 400, 500}, 8'000);
// Wet steam with 1 ppm of nitrogen at 1 bar, across the two-phase band of its water.
BENCHMARK_CAPTURE(Gas, SGasph_steam_with_a_trace_of_nitrogen, "SGasph_", "TraceSteam", {1.01325, 500, 2600}, 2000);
// From half a kelvin to 5 K above its dew point at 180 bar, where the gas's enthalpy bends sharply.
BENCHMARK_CAPTURE(Gas, TGasph_steam_with_a_trace_of_nitrogen_above_its_dew_point_at_180_bar, "TGasph_", "TraceSteam",
                  {180, 2520.5, 2595.1}, 4000);
BENCHMARK_CAPTURE(GasSaturation, TGasDew_steam_with_a_trace_of_nitrogen, "TGasDew_", "TraceSteam", 1, 200, 2000);
// Above its critical pressure, from 0.9 of its critical temperature up, where its liquid runs on into its gas.
BENCHMARK_CAPTURE(Gas, HGas_dense_nitrogen, "HGas_", "Nitrogen", {67.88, -160, -147.5}, 80);
BENCHMARK_CAPTURE(Gas, HGas_CO2_with_100ppm_water, "HGas_", "MoistCO2", {100, 40, 100}, 250);
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_100ppm_water, "TGasph_", "MoistCO2", {100, -150, -50}, 2500);
// Across its band of two phases next to CO2's own saturation line, from -10 to -4 C.
BENCHMARK_CAPTURE(Gas, HGas_CO2_with_half_a_percent_of_nitrogen, "HGas_", "CO2WithNitrogen", {30, -10, -4}, 5'000);
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_half_a_percent_of_nitrogen, "TGasph_", "CO2WithNitrogen", {30, -310, -60},
                  50'000);
// At 1 bar over the last 14 mK of its band next to the dew point, from x 0.925 at -87.760 C to its gas at -87.746 C,
// where h rises by 2.4 kJ/kg per mK.
BENCHMARK_CAPTURE(Gas, TGasps_CO2_with_1_percent_of_nitrogen_next_to_its_dew_point, "TGasps_",
                  "CO2WithOnePercentOfNitrogen", {1, -0.4540, -0.2954}, 50'000);
BENCHMARK_CAPTURE(Gas, HGasps_CO2_with_1_percent_of_nitrogen_next_to_its_dew_point, "HGasps_",
                  "CO2WithOnePercentOfNitrogen", {1, -0.4540, -0.2954}, 50'000);
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_1_percent_of_nitrogen_next_to_its_dew_point, "TGasph_",
                  "CO2WithOnePercentOfNitrogen", {1, -99.99, -70.58}, 50'000);
// CO2 with 30 % of nitrogen at 40 bar across the top of its band, from -14 to -10 C: its liquid's coefficient of
// nitrogen steps, and the substitution of K settles on no set from -13.4 to -12.75 C.
BENCHMARK_CAPTURE(Gas, HGas_CO2_with_30_percent_of_nitrogen_at_40_bar, "HGas_", "CO2WithThirtyPercentNitrogen",
                  {40, -14, -10}, 15'000);
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_30_percent_of_nitrogen_at_40_bar, "TGasph_", "CO2WithThirtyPercentNitrogen",
                  {40, -96, -52}, 300'000);
// Next to CO2's critical point, at 70 bar from 27.5 to 29.5 C, where Soave's search finds no dew point.
BENCHMARK_CAPTURE(Gas, HGas_CO2_with_half_a_percent_of_nitrogen_at_70_bar, "HGas_", "CO2WithNitrogen", {70, 27.5, 29.5},
                  5'000);
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_half_a_percent_of_nitrogen_at_70_bar, "TGasph_", "CO2WithNitrogen",
                  {70, -210, -102}, 50'000);
// Just under CO2's critical pressure, at 73 bar from its liquid at 29.5 C across its step to its gas at 31 C.
BENCHMARK_CAPTURE(Gas, HGas_CO2_with_half_a_percent_of_nitrogen_at_73_bar, "HGas_", "CO2WithNitrogen", {73, 29.5, 31},
                  5'000);
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_half_a_percent_of_nitrogen_at_73_bar, "TGasph_", "CO2WithNitrogen",
                  {73, -200, -120}, 50'000);
// CO2 with 1.5 % of nitrogen just under 98 % of CO2's critical pressure, at 72.25 bar from its liquid at 28 C across
// the foot of its band, where no split of the phase model holds, and the band's own splits to its gas at 28.7 C. Each
// state there tests the gas and seeks the split more than once.
BENCHMARK_CAPTURE(Gas, HGas_CO2_with_1_5_percent_of_nitrogen_at_72_25_bar, "HGas_", "CO2WithMoreNitrogen",
                  {72.25, 28, 28.7}, 100'000);
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_1_5_percent_of_nitrogen_at_72_25_bar, "TGasph_", "CO2WithMoreNitrogen",
                  {72.25, -168, -135}, 2'000'000);
// Next to the critical point, from its liquid at 29.5 C across CO2's own saturation line to its gas at 30.5 C.
BENCHMARK_CAPTURE(Gas, HGas_CO2_with_1ppm_nitrogen_at_72_bar, "HGas_", "CO2WithTraceOfNitrogen", {72, 29.5, 30.5},
                  1'500);
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_1ppm_nitrogen_at_72_bar, "TGasph_", "CO2WithTraceOfNitrogen", {72, -199, -110},
                  2'500);
// At 22.13 bar, from a ten-thousandth wet across its saturated vapour at -50.90 kJ/kg into its gas 1 K over CO2's line,
// where the search of the gas is sought again on the gas alone.
BENCHMARK_CAPTURE(Gas, SGasph_CO2_with_1ppm_nitrogen_at_its_dew_point, "SGasph_", "CO2WithTraceOfNitrogen",
                  {22.128, -50.93, -49.6}, 4'000);
BENCHMARK_CAPTURE(Gas, HGasps_CO2_with_1ppm_nitrogen_at_its_dew_point, "HGasps_", "CO2WithTraceOfNitrogen",
                  {22.128, -0.7406, -0.7355}, 4'000);
// Argon with 1 % N2 at 40.25 bar, 2.6 to 22.6 K over its dew point, where the gas's own inverse lands on another root
// and the gas is sought again from argon's critical temperature up.
BENCHMARK_CAPTURE(Gas, TGasph_argon_with_nitrogen_over_its_dew_point, "TGasph_", "ArgonWithNitrogen",
                  {40.25, -108.3, -81.0}, 12'000);
// At 37.9314 bar within 0.6 K above its dew point, where the gas root of the equation's reference fluid appears, in the
// mixture's equation and in argon's own.
BENCHMARK_CAPTURE(Gas, HGas_argon_with_nitrogen_just_above_its_dew_point, "HGas_", "ArgonWithNitrogen",
                  {37.9314, -129.16, -128.56}, 4'000);
// Its heat capacity, from two chords over a kelvin and a central difference where they part.
BENCHMARK_CAPTURE(Gas, CpGas_argon_with_nitrogen_just_above_its_dew_point, "CpGas_", "ArgonWithNitrogen",
                  {37.9314, -129.16, -128.56}, 8'000);
// The same states found again by their enthalpy.
BENCHMARK_CAPTURE(Gas, TGasph_argon_with_nitrogen_just_above_its_dew_point, "TGasph_", "ArgonWithNitrogen",
                  {37.9314, -110.719, -109.532}, 20'000);
// At 35 bar from 0.25 to 3 K above its dew point, where the gas's own inverse of the entropy fails and the gas is
// sought on the gas alone, walking up from the dew point.
BENCHMARK_CAPTURE(Gas, TGasps_argon_with_nitrogen_above_its_dew_point, "TGasps_", "ArgonWithNitrogen",
                  {35, -1.27636, -1.23981}, 20'000);
// At 41.9 bar from 0.1 to 1 K above its dew point, where the gas bends and its own inverse of the enthalpy can end off
// the value, which is then sought again on the gas alone.
BENCHMARK_CAPTURE(Gas, TGasph_argon_with_nitrogen_next_to_its_dew_point, "TGasph_", "ArgonWithNitrogen",
                  {41.9, -121.108, -116.823}, 20'000);
// CO2 with 0.5 % and with 1 % of nitrogen at 65 bar, from 0.1 and 0.6 K above the dew point to 3 K above it, where
// the search on the flash ends on the gas and the gas's own inverse of the enthalpy can end off the value.
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_half_a_percent_of_nitrogen_next_to_its_dew_point_at_65_bar, "TGasph_",
                  "CO2WithNitrogen", {65, -97.12, -81.34}, 50'000);
BENCHMARK_CAPTURE(Gas, TGasph_CO2_with_1_percent_of_nitrogen_next_to_its_dew_point_at_65_bar, "TGasph_",
                  "CO2WithOnePercentOfNitrogen", {65, -110, -91.7}, 50'000);
// Its liquid of 0.0015 m3/kg within 1.5 K below Tc, 73 to 78 bar, where it is checked that no other pressure has it.
BENCHMARK_CAPTURE(Gas, pGasvt_CO2_with_1ppm_nitrogen_next_to_the_critical_point, "pGasvt_", "CO2WithTraceOfNitrogen",
                  {0.0015, 29.5, 30.98}, 20'000);
// Along the melting line at 40 bar, where a quarter of the gas is condensate that freezes over a plateau of 97 kJ/kg.
BENCHMARK_CAPTURE(Gas, HGasps_wet_syngas_on_the_melting_line, "HGasps_", "WetSyngas", {40, 4.46, 4.80}, 1'500);
// From 70 bar and 2 to 24 C to 40 bar, onto that line.
BENCHMARK_CAPTURE(GasExpansion, HGasExpan_wet_syngas_onto_the_melting_line, "WetSyngas", {70, 2, 24}, 40, 100'000);
// Holding condensate: the flue gas at 40 bar from 20 to 60 C, CO2 with 80 % steam at 50 bar from 150 to 250 C.
BENCHMARK_CAPTURE(Gas, TGasps_flue_gas_holding_condensate_at_40_bar, "TGasps_", "Flue", {40, -0.7596, -0.5799}, 1'500);
BENCHMARK_CAPTURE(Gas, HGasps_flue_gas_holding_condensate_at_40_bar, "HGasps_", "Flue", {40, -0.7596, -0.5799}, 1'500);
BENCHMARK_CAPTURE(Gas, TGasps_CO2_with_80_percent_steam_at_50_bar, "TGasps_", "SteamyCO2", {50, 1.101, 3.7929}, 8'000);
BENCHMARK_CAPTURE(Gas, HGasps_CO2_with_80_percent_steam_at_50_bar, "HGasps_", "SteamyCO2", {50, 1.101, 3.7929}, 8'000);
BENCHMARK_CAPTURE(Gas, HGas_natural_gas_with_100ppm_water, "HGas_", "MoistGas", {50, 14, 16}, 160);
BENCHMARK_CAPTURE(Gas, HGas_natural_gas_with_half_a_percent_of_water, "HGas_", "WetGas", {50, 14, 16}, 160);
// A tank of liquid nitrogen, 0.00155 m3/kg, from -175 to -165 C.
BENCHMARK_CAPTURE(Gas, pGasvt_liquid_nitrogen, "pGasvt_", "Nitrogen", {0.00155, -175, -165}, 400);
BENCHMARK_CAPTURE(SolutionGas, HGas_sour_water, Enthalpy, 8'000, 40'000)->Iterations(20);
BENCHMARK_CAPTURE(SolutionGas, TGasph_sour_water, TAtEnthalpy, 80'000, 400'000)->Iterations(3);
BENCHMARK_CAPTURE(SolutionGas, TGasps_sour_water, TAtEntropy, 80'000, 400'000)->Iterations(3);
BENCHMARK_CAPTURE(SolutionGas, HGasps_sour_water, HAtEntropy, 80'000, 400'000)->Iterations(3);
// Each trial of a vessel's temperature is a search for its pressure; no vessel call may hold a sheet up for more than
// some 40 ms.
BENCHMARK_CAPTURE(SolutionGas, TGasvu_sour_water, TInVessel, 200'000, 1'500'000)->Iterations(1);
BENCHMARK_CAPTURE(SolutionGas, pGasvt_sour_water, PInVessel, 80'000, 400'000)->Iterations(3);
BENCHMARK_CAPTURE(SolutionGas, UGasvt_sour_water, UInVessel, 80'000, 400'000)->Iterations(3);
BENCHMARK_CAPTURE(SolutionLiquids, TGasvu_solution_liquids, TInVessel, 200'000, 1'500'000)->Iterations(1);
BENCHMARK_CAPTURE(SolutionLiquids, pGasvt_solution_liquids, PInVessel, 80'000, 400'000)->Iterations(3);
BENCHMARK_CAPTURE(SolutionLiquids, UGasvt_solution_liquids, UInVessel, 80'000, 400'000)->Iterations(3);
BENCHMARK_CAPTURE(WetGasOverItsCondensate, TGasvu_wet_syngas, TInVessel, 200'000, 1'500'000)->Iterations(3);
BENCHMARK_CAPTURE(WetGasOverItsCondensate, pGasvt_wet_syngas, PInVessel, 80'000, 400'000)->Iterations(3);
BENCHMARK_CAPTURE(WetGasOverItsCondensate, UGasvt_wet_syngas, UInVessel, 80'000, 400'000)->Iterations(3);
BENCHMARK_CAPTURE(WarmEdgeOfTheSplitAboveNitrogensCriticalPoint, HGas_CO2_with_30_percent_of_nitrogen, Enthalpy,
                  600'000, 600'000)
    ->Iterations(3);
BENCHMARK_CAPTURE(WarmEdgeOfTheSplitAboveNitrogensCriticalPoint, TGasph_CO2_with_30_percent_of_nitrogen, TAtEnthalpy,
                  1'200'000, 2'000'000)
    ->Iterations(3);
BENCHMARK_CAPTURE(WarmEdgeOfTheSplitAboveNitrogensCriticalPoint, TGasps_CO2_with_30_percent_of_nitrogen, TAtEntropy,
                  3'000'000, 4'000'000)
    ->Iterations(3);
BENCHMARK_CAPTURE(NearCriticalStep, HGas_CO2_with_10_percent_N2, Enthalpy, 200'000, 300'000)->Iterations(3);
BENCHMARK_CAPTURE(NearCriticalStep, TGasph_CO2_with_10_percent_N2, TAtEnthalpy, 1'000'000, 2'000'000)->Iterations(3);
BENCHMARK_CAPTURE(StepsBetweenSplits, TGasph_where_the_flash_steps_between_splits, TAtEnthalpy, 4'000'000, 8'000'000)
    ->Iterations(1);
BENCHMARK_CAPTURE(StepsBetweenSplits, TGasps_where_the_flash_steps_between_splits, TAtEntropy, 4'000'000, 8'000'000)
    ->Iterations(1);
BENCHMARK_CAPTURE(DryGas, TGasph_rich_natural_gas, TAtEnthalpy, 80'000, 400'000)->Iterations(3);
BENCHMARK_CAPTURE(DryGas, TGasps_rich_natural_gas, TAtEntropy, 80'000, 400'000)->Iterations(3);
BENCHMARK_CAPTURE(Solution, xTSolTH2O_LiBr, 20);
BENCHMARK_CAPTURE(Regenerator, xOutRegTH2O_LiBr, 100);
// A vessel of the same gas; no vessel call may hold a sheet up for more than some 40 ms.
BENCHMARK_CAPTURE(DryGas, TGasvu_rich_natural_gas, TInVessel, 200'000, 1'500'000)->Iterations(3);
BENCHMARK_CAPTURE(DryGas, pGasvt_rich_natural_gas, PInVessel, 80'000, 1'500'000)->Iterations(3);
BENCHMARK_CAPTURE(DryGas, UGasvt_rich_natural_gas, UInVessel, 80'000, 1'500'000)->Iterations(3);
BENCHMARK_CAPTURE(SlowDryVessels, TGasvu_dry_gases_off_the_grid, TInVessel, 1'500'000, 1'500'000)->Iterations(1);
BENCHMARK_CAPTURE(SlowDryVessels, pGasvt_dry_gases_off_the_grid, PInVessel, 80'000, 1'500'000)->Iterations(3);
BENCHMARK_CAPTURE(VesselsNextToThePseudoCriticalPressure, TGasvu_ethane_with_propane_at_45_bar, TInVessel, 200'000,
                  1'500'000)
    ->Iterations(1);
BENCHMARK_CAPTURE(VesselsNextToTheUnsplitPressure, TGasvu_CO2_with_1_5_percent_of_nitrogen, TInVessel, 200'000,
                  1'500'000)
    ->Iterations(1);
// The rich gas's vessel of 60 bar and -50 C at 0 C, which the search of that state's temperature tries.
BENCHMARK_CAPTURE(Gas, pGasvt_rich_natural_gas_over_a_sliver, "pGasvt_", "RichGas", {0.0044024, 0, 0}, 1'500'000)
    ->Iterations(2);
BENCHMARK(GasTurbine);
BENCHMARK(RefrigerantPump);
BENCHMARK(MixtureLiquidPump);
BENCHMARK(SourWaterDrum)->Iterations(1000);
BENCHMARK(WaterIntoDryGas)->Iterations(1000);
BENCHMARK(LoadingAndFirstCall);

}  // namespace
}  // namespace kalvor
