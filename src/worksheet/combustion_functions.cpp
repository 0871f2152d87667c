// The exports that burn a named fuel with a named oxidant: amounts, flue gas, flame temperature and NOx.
#include <algorithm>
#include <cmath>

#include "compounds/secant.h"
#include "fuels/checked_routines.h"
#include "kalvor/kalvor.h"
#include "platform/text.h"
#include "refrigerants/variant_compound.h"
#include "worksheet/excess_air.h"
#include "worksheet/gas_export.h"
#include "worksheet/gas_properties.h"

namespace kalvor {
namespace {

/// Whether a failure that has no error code of its own shows that of an earlier call.
enum class EarlierCode { Kept, Cleared };

// The common frame of the exports below. Both names are resolved inside the guarded lambda, the
// fuel first, and `body` runs only once both gases are found.
template <class Body>
double CombustionExport(EarlierCode earlier, const KalvorVariant& fuel, const KalvorVariant& oxidant, Numbers arguments,
                        const Body& body) {
  // This has to come before `Guarded`, since resolving the gases or the body may set a code that
  // must outlast the call.
  if (earlier == EarlierCode::Cleared) LastErrorCode = ErrorCode::None;
  return Guarded(ErrorValue, arguments, [&] { return body(Reactants{NamedGas(fuel), NamedGas(oxidant)}); });
}

// ---- Amounts ----

double FlueContentExport(int position, const KalvorVariant& fuel, const KalvorVariant& oxidant, double Lambda,
                         Pollutants in) {
  return CombustionExport(
      EarlierCode::Kept, fuel, oxidant, {Lambda, in.COppm, in.NOppm},
      [&](const Reactants& streams) { return FlueComponentPercent(streams, position, Lambda, in); });
}

// The inverse of `FlueContentExport`: the content of one component is given and the air ratio is
// sought.
double LambdaExport(int position, const KalvorVariant& fuel, const KalvorVariant& oxidant, double percent,
                    Pollutants in) {
  return CombustionExport(
      EarlierCode::Kept, fuel, oxidant, {percent, in.COppm, in.NOppm},
      [&](const Reactants& streams) { return LambdaForFlueComponent(streams, position, percent, in); });
}

/// Normal cubic metres per normal cubic metre are kmol per kmol.
Basis AmountUnit(const KalvorVariant& keyword) {
  // The code is set ahead of the conversion, so that it stands if `TextOf` raises an error; once
  // the text is there, it is cleared again.
  LastErrorCode = ErrorCode::UnitNotText;
  const std::string text = NormalName(TextOf(keyword));
  LastErrorCode = ErrorCode::None;
  if (text == "KG") return Basis::PerKg;
  if (text == "NM3") return Basis::PerKmol;
  FailWith(ErrorCode::UnknownUnit, "Unknown unit.");
}

double AmountExport(double (Reactants::*amount)(Basis, double) const, const KalvorVariant& unit,
                    const KalvorVariant& fuel, const KalvorVariant& oxidant, double Lambda) {
  // The unit is read in the body, after the gases, so a bad fuel name is reported before a bad
  // unit.
  return CombustionExport(EarlierCode::Cleared, fuel, oxidant, {Lambda},
                          [&](const Reactants& streams) { return (streams.*amount)(AmountUnit(unit), Lambda); });
}

// ---- Flame temperature ----

/// A mass flow with its enthalpy, kJ/kg.
struct Inflow {
  // Only the ratio of the two flows matters for the mean enthalpy in `FlameTemperature`, so any
  // mass unit will do if both streams share it.
  double m;
  double h;

  /// On the basis of the mixtures, which includes the enthalpy of formation.
  double EnthalpyFlow(const TComposition& gas) const { return m * (h + VariantEnthalpyOffset(gas.PureCompoundID)); }
};

// The adiabatic flame temperature: the flue gas keeps the enthalpy of what flows in. As that
// includes the enthalpy of formation, the heat of combustion needs no term of its own.
double FlameTemperature(const Reactants& streams, Inflow fuel, Inflow oxidant, double p, Pollutants pollutants) {
  // The mean by mass: 1 kg of fuel at -4000 kJ/kg with 19 kg of oxidant at 0 gives -200 kJ/kg of
  // flue gas.
  const double h = DivDbl(oxidant.EnthalpyFlow(streams.oxidant) + fuel.EnthalpyFlow(streams.fuel), oxidant.m + fuel.m);
  const auto flue = CompleteFlueGas(streams, LambdaOfFlows(streams, fuel.m, oxidant.m), pollutants);
  return TMixph(flue.get(), Basis::PerKg, p, h).t;
}

Inflow Supplied(TComposition gas, double m, double p, double t) {
  // The route holds until this function returns, so the search for the flame temperature
  // afterwards runs under the setting that was there before.
  const ScopedValue route(Thermodynamics, Thermo::FastThermodynamics);
  return {m, GasEnthalpy(gas, p, t)};
}

// ---- NOx ----

constexpr double kMgPerGram = 1000.0;
constexpr double kNOxTolerance = 1e-9;  // mg/Nm3
// Limits each of the two loops below by itself; a step of the secant runs a whole substitution
// loop inside it.
constexpr int kMaxNOxSteps = 50;

/// The wet flue gas of one GJ of fuel, by its lower heating value.
struct FlueOfGigajoule {
  // Wet volume, water vapour included.
  double Nm3;
  // Mole fraction, so that 1 - xWater is the dry share.
  double xWater;

  // With 300 Nm3 per GJ, 200 mg/Nm3 are 300 * 200 / 1000 = 60 g/GJ; `PerNm3` leads back from 60 to
  // 200.
  double PerGigajoule(double mgPerNm3) const { return Nm3 * mgPerNm3 / kMgPerGram; }
  double PerNm3(double gPerGJ) const { return DivDbl(gPerGJ * kMgPerGram, Nm3); }
};

/// O2 is in mol % of the wet gas.
FlueOfGigajoule FlueAtOxygen(const Reactants& streams, double O2) {
  constexpr double kKilojoulePerGigajoule = 1e6;
  constexpr double kLowestLambda = 1.0001;
  TComposition fuel(streams.fuel);
  // The kilograms of fuel that release one GJ: 20 kg at a lower heating value of 50000 kJ/kg.
  const double mFuel = DivDbl(kKilojoulePerGigajoule, GasHeatingValue(fuel, HeatingValueKind::Lower));
  const double Lambda = LambdaForFlueComponent(streams, id::kO2, O2, {});
  // The floor keeps the composition just on the side of excess oxidant when the O2 content is 0 or
  // close to it.
  const auto flue = LeanFlueGas(streams, std::max(kLowestLambda, Lambda), {});
  // `SpecificFlue` gives kg of flue gas per kg of fuel, so the product is the mass that `Nm3Gas`
  // turns into a volume.
  return {Nm3Gas(flue.get(), mFuel * streams.SpecificFlue(Basis::PerKg, Lambda)), (*flue)[id::kH2O]};
}

/// From mg per wet Nm3 at the actual O2 content, which is of the wet gas, to mg per dry Nm3 at the reference O2
/// content, which is of the dry gas. The water that links the two bases is found by substitution.
double NOxReferenceConversion(const Reactants& streams, double NOx, double O2Actual, double O2Reference) {
  // The grams per GJ are the link between the two states: dilution with more air changes the
  // concentration but not the NOx that a GJ of fuel brings with it.
  const double emission = FlueAtOxygen(streams, O2Actual).PerGigajoule(NOx);
  // The first round takes the gas as dry; each later one uses the water found in the round before.
  double xWater = 0.0;
  double previous = 0.0;
  for (int step = 1;; ++step) {
    CheckStepCount(" Too many iterations in ResultLoc", step, kMaxNOxSteps);
    // From dry to wet O2: 3 % in the dry gas is 0.85 * 3 = 2.55 % in the wet gas when xWater is
    // 0.15.
    const FlueOfGigajoule flue = FlueAtOxygen(streams, (1.0 - xWater) * O2Reference);
    const double wet = flue.PerNm3(emission);
    // Updated before the test, so that the result is put on the dry basis with the water of the
    // same flue gas as `wet`: 170 mg at xWater 0.15 gives 170 / 0.85 = 200 mg. A NOx of 0 ends in
    // the first round, as `previous` starts at 0.
    xWater = flue.xWater;
    if (std::abs(wet - previous) < kNOxTolerance) return DivDbl(wet, 1.0 - xWater);
    previous = wet;
  }
}

/// The actual value whose `NOxReferenceConversion` is the one given.
double NOxActualConversion(const Reactants& streams, double NOx, double O2Actual, double O2Reference) {
  // From 0 the two starting points of the secant would coincide and give no slope.
  if (NOx == 0.0) return 0.0;
  // The flue gases depend on the O2 contents alone, so the conversion is all but proportional to
  // `actual` and the secant needs few steps. For 200 mg it starts from 200 and 202.
  Secant secant([&](double actual) { return NOxReferenceConversion(streams, actual, O2Actual, O2Reference) - NOx; },
                NOx, 1.01 * NOx);
  do {
    CheckStepCount("Too many iterations in NOxConv_", secant.Steps() + 1, kMaxNOxSteps);
    secant.StepTo(secant.Proposal(), kNOxTolerance);
  } while (!(std::abs(secant.F()) < kNOxTolerance));
  return secant.X();
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

double KALVOR_CALL Lambda_(KalvorVariant Fuel, KalvorVariant Oxidant, double mFuel, double mOx) {
  return CombustionExport(EarlierCode::Cleared, Fuel, Oxidant, {mFuel, mOx},
                          [=](const Reactants& streams) { return LambdaOfFlows(streams, mFuel, mOx); });
}

double KALVOR_CALL O2Flue_(KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda, double COppm, double NOppm) {
  return FlueContentExport(id::kO2, Fuel, Oxidant, Lambda, {COppm, NOppm});
}

double KALVOR_CALL CO2Flue_(KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda, double COppm, double NOppm) {
  return FlueContentExport(id::kCO2, Fuel, Oxidant, Lambda, {COppm, NOppm});
}

double KALVOR_CALL H2OFlue_(KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda, double COppm, double NOppm) {
  return FlueContentExport(id::kH2O, Fuel, Oxidant, Lambda, {COppm, NOppm});
}

double KALVOR_CALL LambdaO2_(KalvorVariant Fuel, KalvorVariant Oxidant, double O2, double COppm, double NOppm) {
  return LambdaExport(id::kO2, Fuel, Oxidant, O2, {COppm, NOppm});
}

double KALVOR_CALL LambdaCO2_(KalvorVariant Fuel, KalvorVariant Oxidant, double CO2, double COppm, double NOppm) {
  return LambdaExport(id::kCO2, Fuel, Oxidant, CO2, {COppm, NOppm});
}

double KALVOR_CALL MSpecOx_(KalvorVariant Unit, KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda) {
  return AmountExport(&Reactants::SpecificOxidant, Unit, Fuel, Oxidant, Lambda);
}

double KALVOR_CALL MSpecFlue_(KalvorVariant Unit, KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda) {
  return AmountExport(&Reactants::SpecificFlue, Unit, Fuel, Oxidant, Lambda);
}

double KALVOR_CALL NOx_g_GJ_from_mg_Nm3_(KalvorVariant Fuel, KalvorVariant Oxidant, double O2, double NOx) {
  return CombustionExport(EarlierCode::Cleared, Fuel, Oxidant, {O2, NOx},
                          [=](const Reactants& streams) { return FlueAtOxygen(streams, O2).PerGigajoule(NOx); });
}

double KALVOR_CALL NOx_mg_Nm3_from_g_GJ_(KalvorVariant Fuel, KalvorVariant Oxidant, double O2, double NOx) {
  // The inverse of `NOx_g_GJ_from_mg_Nm3_` at the same O2, which is again in mol % of the wet gas.
  return CombustionExport(EarlierCode::Cleared, Fuel, Oxidant, {O2, NOx},
                          [=](const Reactants& streams) { return FlueAtOxygen(streams, O2).PerNm3(NOx); });
}

double KALVOR_CALL NOxConv_(KalvorVariant Mode, KalvorVariant Fuel, KalvorVariant Oxidant, double NOx, double O2Actual,
                            double O2Reference) {
  return CombustionExport(
      EarlierCode::Cleared, Fuel, Oxidant, {NOx, O2Actual, O2Reference}, [&](const Reactants& streams) {
        // Every other text, not just one keyword, selects the conversion from reference to actual.
        const auto convert = NormalName(TextOf(Mode)) == "ACT_TO_REF" ? NOxReferenceConversion : NOxActualConversion;
        return convert(streams, NOx, O2Actual, O2Reference);
      });
}

double KALVOR_CALL TCombust_(KalvorVariant Fuel, KalvorVariant Oxidant, double mOx, double hOx, double mFuel,
                             double hFuel, double p, double COppm, double NOppm) {
  const auto burn = [=](const Reactants& streams) {
    // The export lists the oxidant before the fuel, while `FlameTemperature` takes the fuel first.
    return FlameTemperature(streams, {mFuel, hFuel}, {mOx, hOx}, p, {COppm, NOppm});
  };
  return CombustionExport(EarlierCode::Cleared, Fuel, Oxidant, {mOx, hOx, mFuel, hFuel, p, COppm, NOppm}, burn);
}

double KALVOR_CALL TCombLambda_(KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda, double tFuel, double tOx,
                                double p, double COppm, double NOppm) {
  const auto burn = [=](const Reactants& streams) {
    // Both flows are per kg of fuel, hence the 1.0 for the fuel below; `FlameTemperature` works
    // the air ratio out again from them.
    const Inflow oxidant = Supplied(streams.oxidant, streams.SpecificOxidant(Basis::PerKg, Lambda), p, tOx);
    return FlameTemperature(streams, Supplied(streams.fuel, 1.0, p, tFuel), oxidant, p, {COppm, NOppm});
  };
  return CombustionExport(EarlierCode::Cleared, Fuel, Oxidant, {Lambda, tFuel, tOx, p, COppm, NOppm}, burn);
}
