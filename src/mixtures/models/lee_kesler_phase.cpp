#include "mixtures/models/lee_kesler_phase.h"

#include <algorithm>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/registry.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

using lee_kesler::Isotherm;
using lee_kesler::ReducedState;
using lee_kesler::Root;

/// A mixture's gas, as a compound's, takes the end of a fluid's gas branch where that ends short of the pressure: just
/// above the dew line from 0.96 of the pseudo-critical temperature and 0.77 to 0.8 of its pressure, where the equation
/// is still blended with the tables, the reference fluid's liquid root gave way at once to its gas root as that
/// appeared. Argon with 1 % N2, whose acentric factor is slightly negative, fell there by 0.034 kJ/kg as it warmed.
Root SolveGas(const Isotherm& fluid, const ReducedState& state) {
  KALVOR_ROUTINE("TVapourModel.LKVptg.IterationLoop");
  if (NeedsVapourScan(state)) {
    if (const auto root = ScanForVapour(fluid, state, lee_kesler::BeyondGasBranch::EndStandsIn)) return *root;
  }
  return SolveGasDensity(fluid, state, state.IdealVr(), 1.01);
}

/// `liquid` is the state at no less than the saturation pressure.
Root SolveLiquid(const Isotherm& fluid, const ReducedState& state, const ReducedState& liquid,
                 const PseudoCritical& critical) {
  KALVOR_ROUTINE("TVapourModel.LKVptl.IterationLoop");
  constexpr double kHottestLiquid = 0.99999;
  // Above the critical pressure the isotherm has one root, which the gas's search finds up to the critical
  // temperature and beyond.
  if (state.Tr >= kHottestLiquid && state.pr > 1.0) return SolveGas(fluid, state);
  const bool atCriticalPoint = liquid.Tr > 0.99 && liquid.pr > 0.99 && liquid.pr < 1.01;
  if (liquid.Tr >= kHottestLiquid || atCriticalPoint) return CriticalRoot(liquid, critical.ZcMix);
  return SolveLiquidDensity(fluid, liquid, critical.ZcMix, liquid.pr);
}

bool WithinTables(MixPhase phase, double pr, double Tr) {
  constexpr double kFirstPr = kTablesFromReducedPressure;
  const bool aboveLowerBounds =
      phase == MixPhase::Gas ? pr > kFirstPr && Tr > kTablesColdestTr : pr >= kFirstPr && Tr >= kTablesColdestTr;
  return aboveLowerBounds && pr < kTablesHighestPr && Tr < kTablesHottestTr;
}

/// 0 up to s = 0 and 1 from s = 1, and 3 s^2 - 2 s^3 between them, level at both ends.
double SmoothStep(double s) {
  if (!(s > 0.0)) return 0.0;
  if (!(s < 1.0)) return 1.0;
  return s * s * (3.0 - 2.0 * s);
}

/// How far the tables have come in by the pressure, within their range, 0 to 1.
double TableShareByPressure(double pr) {
  constexpr double kPrBand = 0.1;
  return SmoothStep((pr - kTablesFromReducedPressure) / kPrBand);
}

/// The reduced temperature from which a liquid takes in the tables, over the band above it.
constexpr double kColdLiquidTr = 0.9;

/// The share of the tables in a state within their range, 0 to 1. See the class.
double TableShare(MixPhase phase, double pr, double Tr) {
  constexpr double kTrBand = 0.05;
  const double byPressure = TableShareByPressure(pr);
  return phase == MixPhase::Gas ? byPressure : byPressure * SmoothStep((Tr - kColdLiquidTr) / kTrBand);
}

/// The liquid of a mixture no heavier than methane is taken as a simple fluid, and that of a heavier one with the
/// reference fluid. Between them the reference fluid comes in over the first hundredth of methane's critical
/// temperature above it, so that a trace of ethane moves liquid methane by a trace, not by the 4 kJ/kg of the
/// correction: the share of the heavier liquid's rule, 0 to 1.
double HeavyLiquidShare(const PseudoCritical& critical) {
  constexpr double kBand = 0.01;  // of methane's critical temperature
  return SmoothStep((critical.TcMix / Compound(id::kCH4).GetTCrit() - 1.0) / kBand);
}

// The terms of the fugacity are shared term by term, each as a property of its own.
using FugacityTerms = LeeKeslerPhase::FugacityTerms;
FugacityTerms operator+(const FugacityTerms& x, const FugacityTerms& y) {
  return {x.enthalpyDeparture + y.enthalpyDeparture, x.lnFug + y.lnFug, x.byOmega + y.byOmega};
}
FugacityTerms operator-(const FugacityTerms& x, const FugacityTerms& y) {
  return {x.enthalpyDeparture - y.enthalpyDeparture, x.lnFug - y.lnFug, x.byOmega - y.byOmega};
}
FugacityTerms operator*(double share, const FugacityTerms& x) {
  return {share * x.enthalpyDeparture, share * x.lnFug, share * x.byOmega};
}

/// A property of the simple fluid alone, or of both fluids, or between them by the share of the reference fluid.
template <class SimpleOnly, class BothFluids>
auto Share(double share, const SimpleOnly& simpleOnly, const BothFluids& bothFluids) {
  if (share == 0.0) return simpleOnly();
  if (share == 1.0) return bothFluids();
  const auto simple = simpleOnly();
  return simple + share * (bothFluids() - simple);
}

/// Whether a reduced state lies within the outer edges of the tables, beyond which the equation is solved.
constexpr bool WithinEdges(double pr, double Tr) {
  return pr < kTablesHighestPr && Tr > kTablesColdestTr && Tr < kTablesHottestTr;
}

}  // namespace

bool GasBendsInTablesBetween(double pr1, double Tr1, double pr2, double Tr2) {
  constexpr double kFirstPr = kTablesFromReducedPressure;
  // An end beyond an edge steps there, and that step is looked for on its own.
  if (!(WithinEdges(pr1, Tr1) && WithinEdges(pr2, Tr2) && std::max(pr1, pr2) > kFirstPr)) return false;
  return !GasInOneCellOfTables(std::max(pr1, kFirstPr), Tr1, std::max(pr2, kFirstPr), Tr2);
}

bool LiquidBendsInTablesBetween(double pr1, double Tr1, double pr2, double Tr2) {
  constexpr double kFirstPr = kTablesFromReducedPressure;
  const auto taken = [](double pr, double Tr) { return pr > kFirstPr && Tr > kColdLiquidTr; };
  if (!taken(pr1, Tr1) && !taken(pr2, Tr2)) return false;
  const bool within1 = WithinEdges(pr1, Tr1), within2 = WithinEdges(pr2, Tr2);
  if (!(within1 && within2)) return within1 != within2;
  return !LiquidInOneCellOfTables(std::max(pr1, kFirstPr), std::max(Tr1, kColdLiquidTr), std::max(pr2, kFirstPr),
                                  std::max(Tr2, kColdLiquidTr));
}

LeeKeslerPhase::LeeKeslerPhase(const PseudoCritical& critical, MixPhase phase, double p, double T, LightLiquid light)
    : Tc_(critical.TcMix),
      omega_(critical.OmegaMix),
      Tr_(DivDbl(T, Tc_)),
      pr_(DivDbl(p, critical.pcMix)),
      simple_(lee_kesler::kSimpleFluid, Tr_),
      reference_(lee_kesler::kReferenceFluid, Tr_),
      reference_share_(1.0) {
  const ReducedState state(p, T, critical.pcMix, Tc_);
  if (const double heavy = phase == MixPhase::Liquid ? HeavyLiquidShare(critical) : 1.0; heavy < 1.0) {
    const double ofLight =
        light == LightLiquid::PassesIntoGas ? lee_kesler::LightLiquidReferenceShare(state.pr, Tr_) : 0.0;
    reference_share_ = ofLight + heavy * (1.0 - ofLight);
  }
  from_tables_ = WithinTables(phase, state.pr, Tr_);
  if (from_tables_) {
    tables_by_pressure_ = TableShareByPressure(state.pr);
    table_share_ = TableShare(phase, state.pr, Tr_);
    if (table_share_ > 0.0) table_roots_ = LKPTableInterpolation(phase, state.pr, Tr_);
    if (reference_share_ == 0.0) table_roots_.reference = table_roots_.simple;
  }
  if (table_share_ < 1.0) Solve(critical, phase, state);
}

void LeeKeslerPhase::Solve(const PseudoCritical& critical, MixPhase phase, const ReducedState& state) {
  if (phase == MixPhase::Gas) {
    roots_ = {SolveGas(simple_, state), SolveGas(reference_, state)};
  } else {
    ReducedState liquid = state;
    liquid.pr = std::max(state.pr, lee_kesler::pSatLeeKeslerRed(Tr_, LiquidHeldAsOfAcentricFactor.value_or(omega_)));
    // A liquid taken at its saturation pressure is so only by the equation's share.
    pressure_ratio_ = Power(DivDbl(liquid.pr, state.pr), 1.0 - table_share_);
    roots_.simple = SolveLiquid(simple_, state, liquid, critical);
    if (reference_share_ > 0.0) roots_.reference = SolveLiquid(reference_, state, liquid, critical);
  }
  if (reference_share_ == 0.0) roots_.reference = roots_.simple;
}

template <class Value>
Value LeeKeslerPhase::Blend(Value (LeeKeslerPhase::*property)(const LeeKeslerRoots&) const) const {
  return Share(
      table_share_, [&] { return (this->*property)(roots_); }, [&] { return (this->*property)(table_roots_); });
}

// Z and the enthalpy departure, inline in the header, blend plain numbers.
template double LeeKeslerPhase::Blend(double (LeeKeslerPhase::*)(const LeeKeslerRoots&) const) const;

LeeKeslerPhase::FugacityTerms LeeKeslerPhase::Fugacity() const { return Blend(&LeeKeslerPhase::FugacityTermsOf); }

double LeeKeslerPhase::ZOf(const LeeKeslerRoots& roots) const {
  const auto simple = [&] { return roots.simple.Z; };
  const auto both = [&] { return lee_kesler::Interpolate(roots.simple.Z, roots.reference.Z, omega_); };
  return Share(reference_share_, simple, both);
}

double LeeKeslerPhase::ReferenceZOf(const LeeKeslerRoots& roots) const {
  const auto simple = [&] { return roots.simple.Z; };
  const auto both = [&] { return roots.reference.Z; };
  return Share(reference_share_, simple, both);
}

double LeeKeslerPhase::EnthalpyDepartureOf(const LeeKeslerRoots& roots) const {
  const double simple = simple_.HFunc(roots.simple.Vr, roots.simple.Z);
  const auto simpleOnly = [&] { return simple; };
  const auto both = [&] {
    return lee_kesler::Interpolate(simple, reference_.HFunc(roots.reference.Vr, roots.reference.Z), omega_);
  };
  return -kGasConstantKJ * Tc_ * Share(reference_share_, simpleOnly, both);
}

// A liquid read below its saturation pressure psat keeps the compressibility factor Z of the saturated liquid of its
// temperature and that liquid's enthalpy, so that its Gibbs energy lies above the saturated liquid's by
// Z R T ln(p / psat), and ln phi by (1 - Z) ln(psat / p). (Its enthalpy would take R T^2 (dZ/dT) ln(psat / p) more,
// dZ/dT along the saturation curve; left out, it leaves dh = T ds off by 0.1 % a quarter of a bar below the curve, but
// h runs on where the curve meets the critical isobar, across which dZ/dT steps.)
double LeeKeslerPhase::BelowSaturation(const LeeKeslerRoots& roots) const {
  return roots.pr > pr_ ? ELog(roots.pr / pr_) : 0.0;
}

double LeeKeslerPhase::ReferenceLnFug(const LeeKeslerRoots& roots, const lee_kesler::Root& root) const {
  return reference_.FiFunc(root.Vr, root.Z) + (1.0 - root.Z) * BelowSaturation(roots);
}

// The simple fluid alone takes the reference fluid's function at its own root, as it always has. The enthalpy
// departure is EnthalpyDepartureOf's; each fluid's departures at its own root are taken together.
LeeKeslerPhase::FugacityTerms LeeKeslerPhase::FugacityTermsOf(const LeeKeslerRoots& roots) const {
  const Isotherm::Departures simple = simple_.HAndFiFunc(roots.simple.Vr, roots.simple.Z);
  const double simpleLnFug = simple.Fi + (1.0 - roots.simple.Z) * BelowSaturation(roots);
  const auto terms = [&](double enthalpy, double referenceLnFug) {
    return FugacityTerms{enthalpy, lee_kesler::Interpolate(simpleLnFug, referenceLnFug, omega_),
                         (referenceLnFug - simpleLnFug) / lee_kesler::kReferenceOmega};
  };
  const auto simpleOnly = [&] { return terms(simple.H, ReferenceLnFug(roots, roots.simple)); };
  const auto both = [&] {
    const Isotherm::Departures reference = reference_.HAndFiFunc(roots.reference.Vr, roots.reference.Z);
    return terms(lee_kesler::Interpolate(simple.H, reference.H, omega_),
                 reference.Fi + (1.0 - roots.reference.Z) * BelowSaturation(roots));
  };
  FugacityTerms shared = Share(reference_share_, simpleOnly, both);
  shared.enthalpyDeparture = -kGasConstantKJ * Tc_ * shared.enthalpyDeparture;
  return shared;
}

}  // namespace kalvor
