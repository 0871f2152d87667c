// A fuel as a mechanical mixture of dry ash-free matter, ash and moisture: its properties and their inverses.
#include <algorithm>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/secant.h"
#include "foundation/units.h"
#include "fuels/element_products.h"
#include "fuels/fuel_composition.h"
#include "fuels/mass_fractions.h"
#include "fuels/moisture.h"
#include "mixtures/composition/standard_mixtures.h"

namespace kalvor {

// Gives a fuel's thermal properties at a pressure and temperature, and searches backwards for the
// pressure or temperature that belongs to a given volume, energy or enthalpy. The four basic
// properties go through `FuelProperty`, which normalises a copy, splits it into matter, ash and
// moisture, adds up their shares per kg and converts the unit at the end. Gibbs and internal
// energy are built from these, and the inverses call the forward functions repeatedly. The heating
// values skip all this and only convert stored numbers.
KALVOR_UNIT("PROPLIB1");

using namespace fuel_element;

namespace {

/// The temperature to which the heating value and the coefficients refer, degrees Celsius.
constexpr double kReferenceTemperature = 25.0;
/// The volume and the heat capacity of the moisture are taken no higher than this, degrees Celsius.
constexpr double kHottestMoisture = 289.9;
// At or below this mass fraction the moisture adds nothing to the enthalpy and the heat capacity.
constexpr double kNoMoisture = 1e-9;
// Bounds `pvtFuel` and `TFuelvu` separately. The second runs the first inside its own steps, so
// the two counts multiply in the worst case.
constexpr int kMaxVesselSteps = 100;

// This must be asked before normalising: with `EmptyFuelAllowed` on, `Normalise` leaves its target
// unchanged for an empty source, and with it off it raises. It tests the fractions themselves, so
// elements written without a count are seen.
bool SkipAsEmpty(const TFuelComposition& fuel) { return EmptyFuelAllowed && !fuel.HasElements(); }

/// A normalised fuel with the mass fractions of its three parts.
struct Parts {
  // Normalising skips the molar mass, which `FromPerKg` asks for only when the unit is per kmol.
  explicit Parts(const TFuelComposition& amounts) : fuel(Normalised(amounts)) {}

  // Must stay the first member: members are initialised in order of declaration, and the fractions
  // below read it.
  const TFuelComposition fuel;
  const double moisture = fuel.ElementFraction[kMoisture];
  const double ash = fuel.ElementFraction[kAsh];
  // What is left after moisture and ash: with 0.1 moisture and 0.2 ash it is 0.7.
  const double matter = 1.0 - moisture - ash;
};

/// `perKg(parts)` in the unit asked for.
template <class Property>
double FuelProperty(const TFuelComposition& amounts, Basis unit, Property perKg) {
  if (SkipAsEmpty(amounts)) return 0.0;
  const Parts parts(amounts);
  return FromPerKg(parts.fuel, unit, perKg(parts));
}

/// Hess's law at 25 C, kJ/kg: the fuel and its oxygen hold the heating value more than their products, all gases. The
/// nitrogen counts as burnt to NO.
double ChemicalEnthalpy(const TFuelComposition& fuel) {
  // The products are counted in kmol per kg of fuel, so the moisture fraction is divided by its
  // molar mass to join the water formed by burning. Each N2 gives two NO, and their oxygen, half a
  // kmol per kmol of NO, is added to `O2Used` in the balance below.
  constexpr double kMoistureMolarMass = 18.01534;
  const ElementProducts burnt(fuel.ElementFraction);
  const double NO = 2.0 * burnt.N2;
  const double H2O = burnt.H2O + fuel.ElementFraction[kMoisture] / kMoistureMolarMass;
  // A fuel of ash alone has no products, so it gets no chemical enthalpy, whatever heating value
  // is stored.
  if (burnt.CO2 + burnt.SO2 + NO + burnt.HCl + H2O == 0.0) return 0.0;

  const auto h = [](int ID) { return Compound(ID).Hf + Compound(ID).HRefCorrection; };
  return burnt.CO2 * h(id::kCO2) + burnt.SO2 * h(id::kSO2) + NO * h(id::kNO) + burnt.HCl * h(id::kHCl) +
         H2O * h(id::kH2O) + fuel.LHVAsReceived - (burnt.O2Used + NO / 2.0) * h(id::kO2);
}

}  // namespace

double TFuelComposition::HFuel(Basis unit, double p, double t) const {
  KALVOR_ROUTINE("TFuelComposition.HFuel");
  return FuelProperty(*this, unit, [&](const Parts& x) {
    const double d = t - kReferenceTemperature;
    // The matter's share is its heat capacity integrated from 25 C, CpA d + CpB d²/2, and so is
    // zero at 25 C. The coefficients come from this object, while the fractions and the ash come
    // from the normalised copy.
    double h = ChemicalEnthalpy(x.fuel) + x.ash * HSolid(&x.fuel.Ash, Basis::PerKg, t) +
               x.matter * (CpA * d + CpB * d * d / 2.0);
    if (x.moisture > kNoMoisture) h += x.moisture * HFuelMois(t);
    // dh/dp = v - T dv/dT.
    return h + (V0 + DV * d - DV * Kelvin(t)) * (p - kAtmosphere) * kKJPerBarM3;
  });
}

double TFuelComposition::SFuel(Basis unit, double p, double t) const {
  KALVOR_ROUTINE("TFuelComposition.SFuel");
  constexpr double kEntropyAt0C = 0.24;      // kJ/(kg K)
  constexpr double kLogOf25C = 5.6976;       // ln 298.15
  constexpr double kLogFrom0To25C = 0.0876;  // ln(298.15 / 273.15)
  return FuelProperty(*this, unit, [&](const Parts& x) {
    const double L = ELog(Kelvin(t)) - kLogOf25C;
    // The first term covers the matter from 0 to 25 C with the heat capacity at the midpoint: at
    // 12.5 C it is CpA + CpB (12.5 - 25) = CpA - 12.5 CpB.
    const double ofMatter =
        kLogFrom0To25C * (CpA - 12.5 * CpB) + CpA * L + CpB * (t - kReferenceTemperature - kZeroCelsius * L);
    double s = kEntropyAt0C + x.matter * ofMatter + x.ash * SSolid(&x.fuel.Ash, Basis::PerKg, t);
    if (x.moisture > 0.0) s += x.moisture * SMois(t);
    // ds/dp = -dv/dT.
    return s - DV * (p - kAtmosphere) * kKJPerBarM3;
  });
}

double TFuelComposition::VFuel(Basis unit, double p, double t) const {
  KALVOR_ROUTINE("TFuelComposition.VFuel");
  return FuelProperty(*this, unit, [&](const Parts& x) {
    // `Compressibility` has to be read from this object, since the normalised copy does not
    // receive it. Only the matter responds to pressure, so `pvtFuel` can find a pressure only when
    // there is matter and its compressibility is not zero.
    return (V0 + DV * (t - kReferenceTemperature)) * x.matter * (1.0 + Compressibility * (p - 1.01)) +
           x.moisture * VMois(std::min(t, kHottestMoisture)) + x.ash * VSolid(&x.fuel.Ash, Basis::PerKg, t);
  });
}

double TFuelComposition::CpFuel(Basis unit, double t) const {
  KALVOR_ROUTINE("TFuelComposition.CpFuel");
  return FuelProperty(*this, unit, [&](const Parts& x) {
    const double dry =
        x.matter * (CpA + CpB * (t - kReferenceTemperature)) + x.ash * CpSolid(&x.fuel.Ash, Basis::PerKg, t);
    return x.moisture > kNoMoisture ? dry + x.moisture * CpMois(std::min(t, kHottestMoisture)) : dry;
  });
}

double TFuelComposition::GFuel(Basis unit, double p, double t) const {
  KALVOR_ROUTINE("TFuelComposition.GFuel");
  return HFuel(unit, p, t) - Kelvin(t) * SFuel(unit, p, t);
}

double TFuelComposition::UFuel(Basis unit, double p, double t) const {
  KALVOR_ROUTINE("TFuelComposition.UFuel");
  // The factor turns bar m3 into kJ, so that p v can be taken from the enthalpy.
  return HFuel(unit, p, t) - kKJPerBarM3 * p * VFuel(unit, p, t);
}

// ---- Inverses ----

double TFuelComposition::pvtFuel(Basis unit, double v, double t) const {
  KALVOR_ROUTINE("TFuelComposition.pvtFuel");
  constexpr double kShortestChord = 0.01;  // bar
  constexpr double kTolerance = 1e-7;      // of the volume
  // The defect is relative to v, which makes the tolerance independent of the unit. Volume is
  // linear in p, so a chord through two pressures points straight at the root.
  Secant secant([&](double p) { return DivDbl(VFuel(unit, p, t) - v, v); }, 1.01, 2.02);
  do {
    CheckStepCount("Too many iterations in pvtFuel", secant.Steps() + 1, kMaxVesselSteps);
    secant.StepTo(secant.Proposal(), kShortestChord);
  } while (!(std::abs(secant.F()) < kTolerance));
  return secant.X();
}

double TFuelComposition::UFuelvt(Basis unit, double v, double t) const {
  KALVOR_ROUTINE("TFuelComposition.UFuelvt");
  return UFuel(unit, pvtFuel(unit, v, t), t);
}

double TFuelComposition::TFuelvu(Basis unit, double v, double u) const {
  KALVOR_ROUTINE("TFuelComposition.TFuelvu");
  constexpr double kShortestChord = 1.0;  // K
  constexpr double kTolerance = 0.001;    // K
  // Every trial temperature needs a complete pressure search, because the volume is held fixed
  // while t changes. The loop ends on the size of the temperature step, not on the remaining error
  // in u.
  Secant secant([&](double t) { return UFuelvt(unit, v, t) - u; }, 25.0, 26.0);
  do {
    CheckStepCount("Too many iterations in TFuelvu", secant.Steps() + 1, kMaxVesselSteps);
    secant.StepTo(secant.Proposal(), kShortestChord);
  } while (!(secant.Step() < kTolerance));
  return secant.X();
}

namespace {

/// The temperature at an enthalpy in kJ/kmol: a secant that starts with the heat capacity at 0 C as its slope.
double TemperatureAtEnthalpy(const TFuelComposition& fuel, double p, double h) {
  constexpr double kLongestStep = 100.0;   // K
  constexpr double kShortestChord = 0.01;  // K
  constexpr double kTolerance = 0.1;       // kJ/kmol
  constexpr int kMaxSteps = 40;

  const auto defect = [&](double t) { return fuel.HFuel(Basis::PerKmol, p, t) - h; };
  double slope = fuel.CpFuel(Basis::PerKmol, 0.0);
  // A first step from 0 C, shortened to 90 %: a defect of -9000 kJ/kmol with a slope of 50 gives
  // 162 C. It is not held to the longest step, as the later ones are.
  double t = DivDbl(-0.9 * defect(0.0), slope);
  double f = defect(t);
  for (int step = 1;; ++step) {
    CheckStepCount("Too many iterations in TFuelph", step, kMaxSteps);
    const double next = LimitToRange(t - kLongestStep, t + kLongestStep, t - DivDbl(f, slope));
    const double fNext = defect(next);
    if (std::abs(fNext) < kTolerance) return next;
    // Over a very short chord, rounding would dominate the difference of the two enthalpies, so
    // the previous slope is kept.
    if (std::abs(next - t) > kShortestChord) slope = (fNext - f) / (next - t);
    t = next;
    f = fNext;
  }
}

}  // namespace

double TFuelComposition::TFuelph(Basis unit, double p, double h, ExtraOutput Sel1, ExtraOutput Sel2) const {
  KALVOR_ROUTINE("TFuelComposition.TFuelph");
  if (SkipAsEmpty(*this)) return 0.0;
  // The search works per kmol, so that its tolerance means the same for either unit. An enthalpy
  // per kg is first multiplied by the molar mass of the normalised fuel.
  const double t = TemperatureAtEnthalpy(*this, p, unit == Basis::PerKg ? Normalised(*this).MW() * h : h);
  StoreExtraOutputs(ExtraOutput::H, Sel1, Sel2, [&](ExtraOutput selector) {
    if (selector == ExtraOutput::G) return GFuel(unit, p, t);
    return selector == ExtraOutput::S ? SFuel(unit, p, t) : VFuel(unit, p, t);
  });
  return t;
}

double TFuelComposition::GFuelph(Basis unit, double p, double h) const {
  KALVOR_ROUTINE("TFuelComposition.GFuelph");
  return GFuel(unit, p, TFuelph(unit, p, h));
}

double TFuelComposition::SFuelph(Basis unit, double p, double h) const {
  KALVOR_ROUTINE("TFuelComposition.SFuelph");
  // `TFuelph` returns early for a skipped fuel without storing anything, so without this test an
  // entropy left by an earlier call would be returned.
  if (SkipAsEmpty(*this)) return 0.0;
  // The temperature is dropped here; the call is made for the entropy it leaves in the shared
  // `ExtraOutputs`, which must be read before another call replaces it.
  TFuelph(unit, p, h, ExtraOutput::S);
  return ExtraOutputs.S;
}

// ---- Heating values ----

double TFuelComposition::LHVC(Basis unit) const { return FromPerKg(*this, unit, LHVAsReceived); }

double TFuelComposition::HHVC(Basis unit) const { return FromPerKg(*this, unit, HHVAsReceived); }

double TFuelComposition::HeatingValue(Basis unit, HeatingValueKind kind, double /*t*/) const {
  KALVOR_ROUTINE("TFuelComposition.HeatingValue");
  return kind == HeatingValueKind::Higher ? HHVC(unit) : LHVC(unit);
}

double TFuelComposition::HigherHeatingValue(Basis unit, double t) const {
  KALVOR_ROUTINE("TFuelComposition.HigherHeatingValue");
  return HeatingValue(unit, HeatingValueKind::Higher, t);
}

double TFuelComposition::LowerHeatingValue(Basis unit, double t) const {
  KALVOR_ROUTINE("TFuelComposition.LowerHeatingValue");
  return HeatingValue(unit, HeatingValueKind::Lower, t);
}

}  // namespace kalvor
