// The properties of a compound at pressure and temperature, and its saturation line.
#include <algorithm>
#include <limits>

#include "compounds/compound.h"
#include "compounds/eos/cubic.h"
#include "compounds/eos/lee_kesler_roots.h"
#include "compounds/eos/pure_phase_model.h"
#include "compounds/gas_constant.h"
#include "compounds/properties/own_slopes.h"
#include "compounds/properties/root_shifts.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/secant.h"
#include "compounds/switches.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

namespace {

/// The temperature step of the heat capacity of one side, K. It leads away from the saturation line.
constexpr double kCpStep = 0.1;

/// The liquid root of the cubic. Where it is small, at low pressure, the rounding of the reduced cubic moves it, by
/// 1E-6 of itself at Z = 0.004 and by more than itself below a millibar, where it falls below the co-volume and turns
/// negative; there the root is polished on the full cubic.
double LiquidCompressibility(const CubicSolution& cubic) {
  constexpr double kSmallRoot = 0.05;
  constexpr double kRounding = 1.0e-6;  // relative
  const double Z = cubic.roots.Zl;
  if (!(Z < kSmallRoot) || !(Z < cubic.roots.Zv)) return Z;
  const double polished = RedlichKwongLiquidRoot(cubic.A, cubic.B, Z);
  return std::abs(polished - Z) > kRounding * polished ? polished : Z;
}

/// A property of one side at (p, T) by the compound's phase model, per kmol.
double ModelProperty(const TCompound& c, FluidSide side, FluidProperty property, double p, double T) {
  const TPC_PhaseModel& model = *c.PhaseModel;
  const bool gas = side == FluidSide::Gas;
  switch (property) {
    case FluidProperty::LnFugacityCoefficient: {
      const VapourAndLiquid lnPhi = model.LnFug(model.FluidVolume(c, p, T));
      return gas ? lnPhi.vapour : lnPhi.liquid;
    }
    case FluidProperty::Compressibility: {
      const CubicSolution cubic = model.FluidVolume(c, p, T);
      return gas ? cubic.roots.Zv : LiquidCompressibility(cubic);
    }
    case FluidProperty::Volume:
      return gas ? model.Vptg(c, p, T, model.FluidVolume(c, p, T).roots.Zv) : model.Vptl(c, p, T);
    case FluidProperty::InternalEnergy: return c.UGasId(T) - model.UExcess(c, side, p, T);
    case FluidProperty::Enthalpy: return c.HGasId(T) - model.HExcess(c, side, p, T);
    case FluidProperty::Entropy: return c.SGasId(p, T) - model.SExcess(c, side, p, T);
    case FluidProperty::GibbsEnergy: return c.GGasId(p, T) - model.GExcess(c, side, p, T);
    case FluidProperty::Zero: return 0.0;
    default:
      throw ESimError("ERROR FOUND IN COMPOUND LIBRARY",
                      {Format("Unknown property code %4d.", static_cast<int>(property))});
  }
}

double InternalEnergyOf(const TCompound& c, const StateAtVolume& state, double T) {
  const auto share = [&](FluidSide side, double weight) {
    return weight > 0.0 ? weight * ModelProperty(c, side, FluidProperty::InternalEnergy, state.p, T) : 0.0;
  };
  return share(FluidSide::Liquid, 1.0 - state.x) + share(FluidSide::Gas, state.x);
}

/// The heat capacity of one side at p from its enthalpy over `step` kelvin from t, away from the saturation line
/// (warmer for the gas, colder for the liquid) and clear of the edges of the shift of its root.
double SideHeatCapacity(const TCompound& c, FluidSide side, Basis basis, double p, double t, double step) {
  const bool gas = side == FluidSide::Gas;
  const double tColder = ClearOfShiftOfRoot(c, side, p, gas ? t : t - step, step);
  const auto h = [&](double tAt) { return gas ? c.Hptg(basis, p, tAt) : c.Hptl(basis, p, tAt); };
  return (h(tColder + step) - h(tColder)) / step;
}

/// The heat capacity per kg for the Joule-Thomson coefficient of one side whose own, over a tenth of a kelvin, is
/// `cp`. Next to the critical point cp is so steep that this step misstates its value at t by up to a fifth; where it
/// parts from the one over a hundredth of a kelvin by more than a quarter per cent, it hands over to that one, wholly
/// from half a per cent.
double JouleThomsonHeatCapacity(const TCompound& c, FluidSide side, double p, double t, double cp) {
  constexpr double kShortStep = 0.01;                         // K
  constexpr double kAgreeing = 0.0025, kDisagreeing = 0.005;  // relative
  const double shortStep = SideHeatCapacity(c, side, Basis::PerKg, p, t, kShortStep);
  const double parting = std::abs(cp / shortStep - 1.0);
  const double share = std::clamp((parting - kAgreeing) / (kDisagreeing - kAgreeing), 0.0, 1.0);
  return share == 0.0 ? cp : cp + share * (shortStep - cp);
}

/// -(dh/dp) / cp of one side at constant temperature, by a difference from p to p2, with cp the side's own `cp`.
template <class Enthalpy>
double JouleThomson(const TCompound& c, FluidSide side, Enthalpy enthalpy, double cp, double p, double p2, double t) {
  const double h1 = (c.*enthalpy)(Basis::PerKg, p, t);
  const double h2 = (c.*enthalpy)(Basis::PerKg, p2, t);
  return -DivDbl(DivDbl(h2 - h1, p2 - p), JouleThomsonHeatCapacity(c, side, p, t, cp));
}

// The pressures of the Joule-Thomson coefficient's difference, of the state's own.
constexpr double kJouleThomsonExpanded = 0.99999, kJouleThomsonCompressed = 1.00001;

/// The far pressure of the Joule-Thomson coefficient's difference of `side` at (p, t): `toward` times p, or `away`
/// times p where that would pass the edge of a shift of the side's root.
double JouleThomsonPressure(const TCompound& c, FluidSide side, double p, double t, double toward, double away) {
  const double p2 = toward * p;
  return PassesShiftOfRoot(c, side, {p, t}, {p2, t}) ? away * p : p2;
}

/// Which of a side's functions of (p, t) give the slopes of an isentropic exponent besides its volume.
enum class SlopesOf { Enthalpy, Entropy };

/// The isentropic exponent at (p, t) from the slopes of the enthalpy h(p, t) or entropy s(p, t), `heat`, and of the
/// volume v(p, t) of one side, per kmol: -(v / p) (cp / cv) / (dv/dp)_T, with cv = cp - T (dv/dT)_p (ds/dp)_T /
/// (dv/dp)_T. With the enthalpy, cp = (dh/dT)_p and (ds/dp)_T = -(dv/dT)_p; with the entropy, cp = T (ds/dT)_p and the
/// exponent is that along the isentrope of s and v, whether or not h and v meet that relation. The differences keep
/// to one side of the edges of the shift of the root of `side`, and of Tc above pc, where the liquid passes into the
/// gas. Near the critical point cv is a small difference of large terms, and the steps are short enough to keep its
/// digits.
template <class Heat, class Volume>
double ExponentFromSlopes(const TCompound& c, FluidSide side, double p, double t, SlopesOf of, Heat heat, Volume v) {
  constexpr double kStepT = 0.001;                            // K, each way
  constexpr double kStepP = 1.0e-5;                           // relative, each way
  constexpr double kJoulesPerM3Bar = kPascalPerBar / 1000.0;  // kJ per m3 bar
  double tColder = ClearOfShiftOfRoot(c, side, p, t - kStepT, 2.0 * kStepT);
  // Above pc a state at Tc, in kelvin, is still the liquid, as the phase test has it.
  const auto isGas = [&](double tAt) { return Kelvin(tAt) > c.GetTCrit(); };
  if (p > c.GetpCrit() && isGas(tColder) != isGas(tColder + 2.0 * kStepT)) tColder = isGas(t) ? t : t - 2.0 * kStepT;
  const double tWarmer = tColder + 2.0 * kStepT;
  double pLow = (1.0 - kStepP) * p, pHigh = (1.0 + kStepP) * p;
  if (PassesShiftOfRoot(c, side, {pLow, t}, {pHigh, t})) {
    const bool lowPasses = PassesShiftOfRoot(c, side, {pLow, t}, {p, t});
    pLow = lowPasses ? p : (1.0 - 2.0 * kStepP) * p;
    pHigh = lowPasses ? (1.0 + 2.0 * kStepP) * p : p;
  }
  const double slopeT = (heat(p, tWarmer) - heat(p, tColder)) / (2.0 * kStepT);
  const double dvdT = (v(p, tWarmer) - v(p, tColder)) / (2.0 * kStepT);
  const double dvdp = (v(pHigh, t) - v(pLow, t)) / (pHigh - pLow);
  const bool byEntropy = of == SlopesOf::Entropy;
  const double cp = byEntropy ? Kelvin(t) * slopeT : slopeT;
  const double cv = byEntropy ? cp - Kelvin(t) * dvdT * ((heat(pHigh, t) - heat(pLow, t)) / (pHigh - pLow)) / dvdp
                              : cp + kJoulesPerM3Bar * Kelvin(t) * dvdT * dvdT / dvdp;
  const double exponent = -DivDbl(v(p, t), p) * DivDbl(cp, cv * dvdp);
  // A fluid whose volume does not fall as it is compressed has no speed of sound here.
  if (!(dvdp < 0.0) || !(exponent > 0.0)) c.RaiseCompoundError(CompoundError::TemperatureOutOfRange, {t});
  return exponent;
}

/// Whether the gas at (p, t) lies below pc where the shift of its root grows in above 0.96 Tc.
bool GasShiftGrows(const TCompound& c, double p, double t) {
  return p < c.GetpCrit() && lee_kesler::GasShiftGrows(Kelvin(t) / c.GetTCrit());
}

/// Whether the gas at (p, t) lies below pc where the shift of its root fades towards Tc.
bool GasShiftFades(const TCompound& c, double p, double t) {
  const double Tr = Kelvin(t) / c.GetTCrit();
  return p < c.GetpCrit() && Tr >= lee_kesler::kFadingGasTr && Tr < 1.0;
}

/// The gas's exponent from the slopes of its own functions. Where the shift of its root grows in, the growth swells
/// the gas's volume as it warms, and its enthalpy does not follow: (dh/dp)_T and v - T (dv/dT)_p part by up to four
/// times v next to the dew line, and the cv that h and v give falls towards nothing or below (speeds of sound of
/// thousands of m/s). Its entropy and volume still give an isentrope, the one that an expansion of the gas follows, and
/// there the exponent is taken along it; so too where it fades towards Tc, where they part by up to six times v, and
/// between the two, where the whole shift still parts them by a sixth of v next to the dew line.
double GasExponentFromSlopes(const TCompound& c, double p, double t) {
  const bool shifted = p < c.GetpCrit() && lee_kesler::GasRootIsShifted(Kelvin(t) / c.GetTCrit());
  const SlopesOf of = shifted ? SlopesOf::Entropy : SlopesOf::Enthalpy;
  const auto heat = [&](double pAt, double tAt) {
    return of == SlopesOf::Entropy ? c.Sptg(Basis::PerKmol, pAt, tAt) : c.Hptg(Basis::PerKmol, pAt, tAt);
  };
  return ExponentFromSlopes(c, FluidSide::Gas, p, t, of, heat,
                            [&](double pAt, double tAt) { return c.Vptg(Basis::PerKmol, pAt, tAt); });
}

/// `own()` handed over to `slopes()` by the share `share` of the latter, linearly; each is evaluated only where needed.
template <class Slopes, class Own>
double HandedOver(double share, Slopes slopes, Own own) {
  if (share == 0.0) return own();
  const double fromSlopes = slopes();
  if (share == 1.0) return fromSlopes;
  const double mine = own();
  return mine + share * (fromSlopes - mine);
}

/// The share at the reduced distance `distance` from an edge of an exponent taken from slopes: all of it up to
/// `full`, and none from twice as far.
double ShareOfSlopes(double distance, double full) { return std::clamp(2.0 - distance / full, 0.0, 1.0); }

// Above pc the liquid passes into the gas at Tc, where their enthalpy and volume run on, but the exponents of the two
// sides, the one over a compression by a tenth and the other over an expansion by a two-hundredth, do not meet: up to
// this reduced distance from Tc the exponent comes from the slopes of the stable phase's s and v, and over as much
// again it hands over to the side's own. They are taken along the isentrope: the fading there of the pressure at
// which each side is read, and of the liquid's shift, swells v without h following, so that (dh/dp)_T and
// v - T (dv/dT)_p part, and the cv that h and v give falls to nothing below 1.05 pc (speeds of sound of thousands of
// m/s, or none) and is up to a fifth low above it.
constexpr double kSlopesNearTc = 0.005;

/// The exponent at (p, t) of a side whose own exponent `own()` gives, handed over to that from the slopes next to Tc
/// above pc.
template <class Own>
double HandedOverNearTc(const TCompound& c, double p, double t, Own own) {
  const double distance = std::abs(Kelvin(t) / c.GetTCrit() - 1.0);
  const double share = p > c.GetpCrit() ? ShareOfSlopes(distance, kSlopesNearTc) : 0.0;
  const auto slopes = [&] {
    const FluidSide side = Kelvin(t) > c.GetTCrit() ? FluidSide::Gas : FluidSide::Liquid;
    return ExponentFromSlopes(
        c, side, p, t, SlopesOf::Entropy, [&](double pAt, double tAt) { return c.Spt(Basis::PerKmol, pAt, tAt).value; },
        [&](double pAt, double tAt) { return c.VptAnywhere(Basis::PerKmol, pAt, tAt).value; });
  };
  return HandedOver(share, slopes, own);
}

// Above Tc the gas's expansion by a two-hundredth from within as much above pc would end below pc, on an isobar that
// the inverses walk from saturation, and so is taken as a compression; the two differ by about 1 %. Up to this reduced
// distance from pc the exponent comes from the slopes of the gas's h and v, and over as much again it hands over to
// the expansion's.
constexpr double kSlopesNearPc = 0.006;

/// The gas's exponent at (p, t) that `own()` gives, handed over to that from the slopes next to pc above Tc.
template <class Own>
double HandedOverNearPc(const TCompound& c, double p, double t, Own own) {
  const double distance = std::abs(p / c.GetpCrit() - 1.0);
  const double share = Kelvin(t) > c.GetTCrit() ? ShareOfSlopes(distance, kSlopesNearPc) : 0.0;
  return HandedOver(
      share, [&] { return GasExponentFromSlopes(c, p, t); }, own);
}

/// Whether the gas at (p, t) lies below pc at Tc or above, from where an expansion may cool it across Tc.
bool FromTcBelowPc(const TCompound& c, double p, double t) { return p < c.GetpCrit() && !(t < Celsius(c.GetTCrit())); }

/// Whether an expansion of the gas from Tc or above, below pc, cools it into the fading shift of its root.
bool ExpansionEntersFading(const TCompound& c, double p, double t, const IsentropicStep& expansion) {
  return FromTcBelowPc(c, p, t) && expansion.t2 < Celsius(c.GetTCrit());
}

/// Whether an expansion of the gas from t along its isentrope to p2 reaches the dew line, past which its volume follows
/// the wet region's slope and not the gas's. Its end is found by entropy one pressure shift further in than the state's
/// own, and Tps stops a millikelvin from saturation, so the end counts as reaching it from this distance.
bool ExpansionReachesDewLine(const TCompound& c, double t, double p2, const IsentropicStep& expansion) {
  constexpr double kClearance = 0.1;  // K
  if (!(p2 < c.GetpCrit()) || !(Kelvin(t) < c.GetTCrit())) return false;
  return expansion.x2 < 1.0 || expansion.t2 < c.TSat(p2) + kClearance;
}

/// The gas's exponent over its expansion by a two-hundredth, or from its slopes where that would reach the dew line or
/// the fading shift of its root, or pass the pressure at half pc at which its shifted root steps: an expansion across
/// that step swells the exponent by up to a third.
double GasExpansionExponent(const TCompound& c, double p, double t) {
  // An expansion from above pc to below would end on an isobar that the inverses walk from saturation, and so take
  // its volume one pressure shift further into the gas; such a gas is compressed instead.
  constexpr double kExpansion = 0.995;
  const bool crossesPc = p > c.GetpCrit() && !(kExpansion * p > c.GetpCrit());
  const double p2 = crossesPc ? p / kExpansion : kExpansion * p;
  const auto expand = [&](double from) {
    return StepAlongIsentrope(c, p, p2, c.Sptg(Basis::PerKmol, p, from), c.Vptg(Basis::PerKmol, p, from));
  };
  if (PassesShiftOfRoot(c, FluidSide::Gas, {p, t}, {p2, t})) return GasExponentFromSlopes(c, p, t);
  const IsentropicStep expansion = expand(t);
  if (ExpansionReachesDewLine(c, t, p2, expansion) || ExpansionEntersFading(c, p, t, expansion)) {
    return GasExponentFromSlopes(c, p, t);
  }
  if (!MeetsJump(c, FluidSide::Gas, {p, t}, p2, expansion)) return expansion.exponent;

  // The expansion cools a gas by less than this share of T, so from that much warmer it stays clear of the jump.
  // Where the entropy overlaps across a jump, as near the critical pressure or in a metastable vapour, the
  // temperatures found from it may lie on the jump's far side; the state then moves warmer again.
  constexpr double kClearance = 0.003;
  constexpr int kMostClearances = 8;
  constexpr double kUndisturbed = 0.01;  // relative
  double clearFrom = t + kClearance * Kelvin(t);
  IsentropicStep clear = expand(clearFrom);
  for (int clearance = 2; clearance <= kMostClearances && MeetsJump(c, FluidSide::Gas, {p, clearFrom}, p2, clear);
       ++clearance) {
    clearFrom = t + clearance * kClearance * Kelvin(t);
    clear = expand(clearFrom);
  }
  if (std::abs(expansion.exponent - clear.exponent) < kUndisturbed * clear.exponent) return expansion.exponent;
  // Below pc from Tc up the jump met is Tc itself, where the gas's root becomes shifted as it cools, and the expansion
  // ends within a hundredth of a kelvin above it. The clear state lies a kelvin or two warmer, where a heavy gas's
  // exponent is up to 4 % higher; the slopes at the state stand instead, as where the expansion passes Tc.
  return FromTcBelowPc(c, p, t) ? GasExponentFromSlopes(c, p, t) : clear.exponent;
}

/// The share of the gas's exponent at (p, t) that comes from its slopes where the shift of its root grows in: all of it
/// but within a tenth of the band of either end, over which it hands over linearly to the expansion's, which the
/// growth hardly disturbs there.
double ShareOfSlopesWhereShiftGrows(const TCompound& c, double p, double t) {
  constexpr double kHandOver = 0.1;  // of the band
  if (!GasShiftGrows(c, p, t)) return 0.0;
  const double grown = (Kelvin(t) / c.GetTCrit() - lee_kesler::kShiftedGasTr) / lee_kesler::kGrowingGasBand;
  return std::min({1.0, grown / kHandOver, (1.0 - grown) / kHandOver});
}

}  // namespace

WithPressureAndQuality TCompound::FluidProp(FluidSide side, FluidProperty property, double value, double t) const {
  KALVOR_ROUTINE("TCompound.FluidProp");
  if (PhaseModel == nullptr) throw ESimError("ERROR FOUND IN COMPOUND LIBRARY", {"No phase model for " + Name});
  const double T = Kelvin(t);

  if (property == FluidProperty::SaturationPressure) return {PhaseModel->pSat(*this, T)};
  if (property == FluidProperty::PressureAtVolume || property == FluidProperty::InternalEnergyAtVolume) {
    const StateAtVolume state = PhaseModel->FluidPressure(*this, value, T);
    return {property == FluidProperty::PressureAtVolume ? state.p : InternalEnergyOf(*this, state, T), state.p,
            state.x};
  }

  // A side that passes the test is evaluated as asked, metastable if need be.
  const RegionTest found = PhaseModel->DetRegion(*this, side, value, T);
  if (side != FluidSide::Gas && side != FluidSide::Liquid) side = found.IsLiquid() ? FluidSide::Liquid : FluidSide::Gas;
  return {ModelProperty(*this, side, property, value, T)};
}

namespace {

/// The pressure at which a side's own properties are read: a little into the side, but not next to the critical point
/// above pc, where the liquid runs on into the gas.
double SidePressure(const TCompound& c, FluidSide side, double p, double t) {
  const double inward = side == FluidSide::Gas ? kIntoGas : kIntoLiquid;
  return SidePressureFactor(inward, Kelvin(t) / c.GetTCrit(), p / c.GetpCrit()) * p;
}

}  // namespace

// Asked at the pressure at which the side's properties are read, so that a side said to be there gives a state.
bool TCompound::HasSide(FluidSide side, double p, double t) const {
  if (PhaseModel == nullptr) return false;
  const ScopedValue quiet(SuppressCompoundErrors, true);
  return PhaseModel->DetRegion(*this, side, SidePressure(*this, side, p, t), Kelvin(t)).error == CompoundError::None;
}

double TCompound::SideProperty(FluidSide side, FluidProperty property, double p, double t) const {
  CheckState(p, t);
  return FluidProp(side, property, SidePressure(*this, side, p, t), t).value;
}

double TCompound::pSat(double t) const {
  KALVOR_ROUTINE("TCompound.pSat");
  CheckBounds(CompoundError::TemperatureOutOfRange, t, ColdestSaturation(), Celsius(GetTCrit()));
  return FluidProp(FluidSide::Any, FluidProperty::SaturationPressure, 0.0, t).value;
}

double TCompound::TSat(double p) const {
  KALVOR_ROUTINE("TCompound.TSat");
  constexpr int kMaxSteps = 26;
  constexpr double kTolerance = 1.0e-7;
  constexpr double kKeepSlopeBelow = 0.01;  // K
  constexpr double kBelowCritical = 0.001;  // K
  constexpr double kLargestInverse = 1.0e9;

  CheckSaturationPressure(p, pLow);
  // ln p is nearly a straight line over u = 1 / T. The vapour pressure has small jumps where its method changes, and
  // the search ends just short of the critical point, so the last temperature stands whether or not it has converged.
  // That end lies a millikelvin below Tc: a tenth of a kelvin gave the saturation temperature of the whole last 0.4 %
  // of the pressures below pc, and the liquids there, up to it, to the inverses as gases.
  const double lnP = ELog(p);
  const double start = DivDbl(1.0, Tb);
  const double smallestInverse = DivDbl(1.0, GetTCrit() - kBelowCritical);
  Secant search([&](double u) { return ELog(pSat(Celsius(1.0 / u))) - lnP; }, start, 1.01 * start);
  for (int step = 1; step <= kMaxSteps; ++step) {
    search.MoveTo(LimitToRange(smallestInverse, kLargestInverse, search.Proposal()));
    if (std::abs(search.F()) < kTolerance || search.Step() == 0.0) break;
    if (std::abs(1.0 / search.X() - 1.0 / search.PreviousX()) > kKeepSlopeBelow) search.RenewSlope();
  }
  return Celsius(1.0 / search.X());
}

double TCompound::ptx(double t, double /*x*/) const {
  KALVOR_ROUTINE("TCompound.ptx");
  return pSat(t);
}

double TCompound::Tpx(double p, double /*x*/) const {
  KALVOR_ROUTINE("TCompound.Tpx");
  return TSat(p);
}

// Gas and liquid.

double TCompound::Zptg(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Zptg");
  return SideProperty(FluidSide::Gas, FluidProperty::Compressibility, p, t);
}

double TCompound::Zptl(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Zptl");
  return SideProperty(FluidSide::Liquid, FluidProperty::Compressibility, p, t);
}

double TCompound::Hptg(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Hptg");
  return SideProperty(FluidSide::Gas, FluidProperty::Enthalpy, p, t) * MolarBasisFactor(basis);
}

double TCompound::Hptl(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Hptl");
  return SideProperty(FluidSide::Liquid, FluidProperty::Enthalpy, p, t) * MolarBasisFactor(basis);
}

double TCompound::Sptg(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Sptg");
  return SideProperty(FluidSide::Gas, FluidProperty::Entropy, p, t) * MolarBasisFactor(basis);
}

double TCompound::Sptl(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Sptl");
  return SideProperty(FluidSide::Liquid, FluidProperty::Entropy, p, t) * MolarBasisFactor(basis);
}

double TCompound::Vptg(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Vptg");
  return SideProperty(FluidSide::Gas, FluidProperty::Volume, p, t) * MolarBasisFactor(basis);
}

double TCompound::Vptl(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Vptl");
  return SideProperty(FluidSide::Liquid, FluidProperty::Volume, p, t) * MolarBasisFactor(basis);
}

double TCompound::Gptg(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Gptg");
  return Hptg(basis, p, t) - Kelvin(t) * Sptg(basis, p, t);
}

double TCompound::Gptl(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Gptl");
  return Hptl(basis, p, t) - Kelvin(t) * Sptl(basis, p, t);
}

double TCompound::Cpptg(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Cpptg");
  CheckState(p, t);
  // Where the shift of the root fades, the heat capacity carries the fading and bends within a tenth of a kelvin.
  constexpr double kFadingStep = 0.01;  // K
  const bool fades = GasShiftFades(*this, p, t) || GasShiftFades(*this, p, t + kCpStep);
  return SideHeatCapacity(*this, FluidSide::Gas, basis, p, t, fades ? kFadingStep : kCpStep);
}

double TCompound::Cpptl(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Cpptl");
  CheckState(p, t);
  return SideHeatCapacity(*this, FluidSide::Liquid, basis, p, t, kCpStep);
}

double TCompound::Wptg(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Wptg");
  CheckState(p, t);
  return SqrRoot(kPascalPerBar * p * Vptg(Basis::PerKg, p, t) * Kappaptg(p, t));
}

double TCompound::Wptl(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Wptl");
  CheckState(p, t);
  return SqrRoot(kPascalPerBar * p * Vptl(Basis::PerKg, p, t) * Kappaptl(p, t));
}

double TCompound::Kappaptg(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Kappaptg");
  CheckState(p, t);
  return HandedOverNearTc(*this, p, t, [&] {
    return HandedOverNearPc(*this, p, t, [&] {
      // Where the shift of the gas's root fades towards Tc below pc, the gas's volume and enthalpy carry the fading,
      // and an expansion, which cools the gas across it, keeps to none of their slopes: up to half above their
      // exponent.
      if (GasShiftFades(*this, p, t)) return GasExponentFromSlopes(*this, p, t);
      // Where it grows in, the exponent rises steeply with t, and an expansion, which cools the gas through a kelvin
      // of the growth, comes out up to 3 % off the isentrope's own slope.
      return HandedOver(
          ShareOfSlopesWhereShiftGrows(*this, p, t), [&] { return GasExponentFromSlopes(*this, p, t); },
          [&] { return GasExpansionExponent(*this, p, t); });
    });
  });
}

double TCompound::Kappaptl(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Kappaptl");
  CheckState(p, t);
  return HandedOverNearTc(*this, p, t, [&] {
    // Tps finds temperatures within 0.5 % of Tc too roughly for the edges of the shift to be told apart, and there, as
    // wherever no compressions clear of an edge are found, the compression across it stands.
    constexpr double kNearCriticalTr = 0.995;
    const IsentropicStep compression =
        StepAlongIsentrope(*this, p, kLiquidCompression * p, Sptl(Basis::PerKmol, p, t), Vptl(Basis::PerKmol, p, t));
    double exponent = compression.exponent;
    if (MeetsJump(*this, FluidSide::Liquid, {p, t}, kLiquidCompression * p, compression) &&
        Kelvin(t) < kNearCriticalTr * GetTCrit()) {
      exponent = ExponentAcrossShiftOfLiquidRoot(*this, {p, t}, exponent);
    }
    // Below about 0.4 Tc the liquid of the generalised equation may expand as it is compressed.
    if (!(exponent > 0.0)) RaiseCompoundError(CompoundError::TemperatureOutOfRange, {t});
    return exponent;
  });
}

double TCompound::JTCoefptg(double p, double t) const {
  KALVOR_ROUTINE("TCompound.JTCoefptg");
  CheckState(p, t);
  // Expanded, so as to stay gas; compressed where the expansion would pass the step of the gas's root at half pc.
  const double p2 = JouleThomsonPressure(*this, FluidSide::Gas, p, t, kJouleThomsonExpanded, kJouleThomsonCompressed);
  return JouleThomson(*this, FluidSide::Gas, &TCompound::Hptg, Cpptg(Basis::PerKg, p, t), p, p2, t);
}

double TCompound::JTCoefptl(double p, double t) const {
  KALVOR_ROUTINE("TCompound.JTCoefptl");
  CheckState(p, t);
  // Compressed, so as to stay liquid; expanded where the compression would leave the shift of its root.
  const double p2 =
      JouleThomsonPressure(*this, FluidSide::Liquid, p, t, kJouleThomsonCompressed, kJouleThomsonExpanded);
  return JouleThomson(*this, FluidSide::Liquid, &TCompound::Hptl, Cpptl(Basis::PerKg, p, t), p, p2, t);
}

// The stable phase.

WithQuality TCompound::Zpt(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Zpt");
  if (!LiquidIsStable(p, t)) return {Zptg(p, t), 1.0};
  CheckLiquidVolumeFalls(p, t);
  return {Zptl(p, t), 0.0};
}

WithQuality TCompound::Gpt(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Gpt");
  return LiquidIsStable(p, t) ? WithQuality{Gptl(basis, p, t), 0.0} : WithQuality{Gptg(basis, p, t), 1.0};
}

WithQuality TCompound::Hpt(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Hpt");
  return LiquidIsStable(p, t) ? WithQuality{Hptl(basis, p, t), 0.0} : WithQuality{Hptg(basis, p, t), 1.0};
}

WithQuality TCompound::Spt(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Spt");
  return LiquidIsStable(p, t) ? WithQuality{Sptl(basis, p, t), 0.0} : WithQuality{Sptg(basis, p, t), 1.0};
}

WithQuality TCompound::Vpt(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Vpt");
  if (!LiquidIsStable(p, t)) return {Vptg(basis, p, t), 1.0};
  CheckLiquidVolumeFalls(p, t);
  return {Vptl(basis, p, t), 0.0};
}

WithQuality TCompound::VptAnywhere(Basis basis, double p, double t) const {
  return LiquidIsStable(p, t) ? WithQuality{Vptl(basis, p, t), 0.0} : WithQuality{Vptg(basis, p, t), 1.0};
}

WithQuality TCompound::Wpt(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Hpt");
  if (!LiquidIsStable(p, t)) return KeptToOwnSlopes(*this, Derivative::SpeedOfSound, p, t, {Wptg(p, t), 1.0});
  CheckLiquidCompresses(p, t);
  return KeptToOwnSlopes(*this, Derivative::SpeedOfSound, p, t, {Wptl(p, t), 0.0});
}

WithQuality TCompound::Kappapt(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Kappapt");
  if (!LiquidIsStable(p, t)) return KeptToOwnSlopes(*this, Derivative::Exponent, p, t, {Kappaptg(p, t), 1.0});
  CheckLiquidCompresses(p, t);
  return KeptToOwnSlopes(*this, Derivative::Exponent, p, t, {Kappaptl(p, t), 0.0});
}

WithQuality TCompound::JTCoefpt(double p, double t) const {
  KALVOR_ROUTINE("TCompound.JTCoefpt");
  const WithQuality jt = LiquidIsStable(p, t) ? WithQuality{JTCoefptl(p, t), 0.0} : WithQuality{JTCoefptg(p, t), 1.0};
  return KeptToOwnSlopes(*this, Derivative::JouleThomson, p, t, jt);
}

double TCompound::Xpt(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Xpt");
  return LiquidIsStable(p, t) ? -0.001 : 1.001;
}

WithQuality TCompound::Cppt(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompound.Cppt");
  constexpr double kStep = 0.01;  // K
  constexpr double kNearSaturation = 0.1;
  constexpr double kNearCritical = 0.011;
  CheckState(p, t);

  // The difference is central unless it would reach across the jump of h at saturation or at the critical temperature.
  double tColder = t - kStep / 2.0;
  double tWarmest = std::numeric_limits<double>::infinity();  // of the difference, in its phase
  const double tc = Celsius(GetTCrit());
  // Above pc the liquid runs on into the gas at Tc, and the difference stays central.
  const bool belowPc = !(p > GetpCrit());
  if (belowPc && t >= tc) {
    if (t <= tc + kNearCritical) tColder = t;
  } else if (belowPc) {
    if (const double tSaturation = TSat(p); std::abs(t - tSaturation) <= kNearSaturation) {
      tColder = t > tSaturation ? t : t - kStep;
      if (t < tSaturation) tWarmest = tSaturation;
    }
  }
  // Nor across the edge of a shift of the root of the stable phase.
  const auto clear = [&](FluidSide side) { return ClearOfShiftOfRoot(*this, side, p, tColder, kStep, tWarmest); };
  if (clear(FluidSide::Gas) != tColder || clear(FluidSide::Liquid) != tColder) {
    tColder = clear(LiquidIsStable(p, t) ? FluidSide::Liquid : FluidSide::Gas);
  }
  const double hHigh = Hpt(basis, p, tColder + kStep);
  const auto [hLow, x] = Hpt(basis, p, tColder);
  return KeptToOwnSlopes(*this, Derivative::HeatCapacity, p, t, {(hHigh - hLow) / kStep, x}, basis);
}

}  // namespace kalvor
