// A mixture's transport properties, which its phase models supply, and its isentropic exponent.

#include <algorithm>
#include <cmath>

#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/equilibrium/phase_property.h"
#include "mixtures/models/lee_kesler_phase.h"
#include "mixtures/models/phase_model.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// How far the exponents over the two halves of the pressure step may lie apart, of the smaller, for one to stand.
constexpr double kHalvesAgree = 0.5;
/// How far the falls of a dense phase's volume over the two halves of a difference from one side may lie apart, of the
/// nearer, for it to stand.
constexpr double kOneSidedHalvesAgree = 0.005;
/// The same for a fluid whose volume moves by more, a gas or a liquid next to its critical point, where the isentrope's
/// own curvature parts the falls over the two halves by about a hundredth, and by more next to the critical point.
constexpr double kOneSidedGasHalvesAgree = 0.06;

// A liquid's volume hardly moves along the isentrope: in water at 12 bar by 5e-6 of it over the pressure step. Where
// the search at (p, s) ends on the other side of the bubble point than the state itself, on a liquid with a trace less
// of vapour, its volume can lie further off than that (liquid sour water at 12 bar, 25 C: 0.8 %, for an exponent of 577
// between 1827 at 10 C and 2043 at 40 C). The volume at p itself takes no search, and the exponents over the two halves
// of the step then disagree, or one is not positive: the exponent is refused.
void RefuseUnresolvedExponent(double p, double dp, double v, double vCompressed, double vExpanded) {
  const double upper = DivDbl(-v, p) * DivDbl(dp, vCompressed - v);
  const double lower = DivDbl(-v, p) * DivDbl(dp, v - vExpanded);
  if (!(upper > 0.0 && lower > 0.0 && std::abs(upper - lower) < kHalvesAgree * std::min(upper, lower))) {
    throw ESimError("ERROR IN KAPPAMIX.",
                    {"No isentropic exponent: the liquid's volume along the isentrope is not resolved."});
  }
}

/// The volume at one end of the pressure step about p where that end is not to be taken: the parabola through the
/// volumes at the other end, vNear, at the far end a step further on, vFar, and at p, continued, so that the difference
/// about p is that of second order from the other side alone.
constexpr double ContinuedAcross(double v, double vNear, double vFar) { return 3.0 * (v - vNear) + vFar; }

/// Whether a fluid of the vapour fraction x is in one phase.
constexpr bool OnePhase(double x) { return x == 0.0 || x == 1.0; }

}  // namespace

double TComposition::KappaMix(double p, double t) {
  KALVOR_ROUTINE("TComposition.KappaMix");
  CheckPressure(p, t);
  CheckTemperature(t, p);
  const double s = SMix(Basis::PerKmol, p, t);
  MixState state{p, t};
  const double v = VMix(Basis::PerKmol, state, StateKey::Temperature);
  const double dp = 0.005 * p;
  // The gas's properties step at half the critical pressure from 0.96 Tc to Tc: those of its Lee-Kesler model at half
  // its pseudo-critical pressure, and the compound's own, which a gas of one compound has, and one that is nearly one
  // compound in part, at half the compound's. They step too where the model's tables end, at 4 Tc, 0.3 Tc and 10 pc,
  // which the isentrope can cross by its temperature (air at 150 bar moves by 0.8 K over the pressure step), and their
  // slopes bend where the tables pass from one column or row to the next, so that the exponent changes at once there,
  // by a fifth at 7 pc. A difference that spans a step gives the exponent off by up to a sixth, and one that spans a
  // bend by up to a third, so it is taken on the side of the state that is free of them all, or refused where neither
  // side is. A liquid read from the tables bends and steps there too. The steps in pressure are looked for before the
  // search along the isentrope, those that its temperature reaches after it. The vapour of a mixture in two phases has
  // another composition, whose steps lie elsewhere.
  const auto steps = [&](double pEnd, double tEnd) { return OnePhaseStepsBetween(state.xVapour, p, t, pEnd, tEnd); };
  // The volume at pEnd along the isentrope, where the fluid does not step on the way there; `inPhase`, whether the end
  // lies in one phase where the state does, or in two where it does (a dense fluid above its pseudo-critical point may
  // be called a liquid at one end and a gas at the other).
  const auto freeTo = [&](double pEnd, double& vEnd, bool& inPhase) {
    inPhase = false;
    if (pEnd > kMaxMixturePressure || steps(pEnd, t)) return false;
    MixState end;
    vEnd = VMixps(Basis::PerKmol, pEnd, s, {}, &end);
    inPhase = OnePhase(end.xVapour) == OnePhase(state.xVapour);
    return !steps(pEnd, end.t);
  };
  double vExpanded = 0.0, vCompressed = 0.0, vFar = 0.0;
  bool belowInPhase = false, aboveInPhase = false, farInPhase = false;
  const bool freeBelow = freeTo(p - dp, vExpanded, belowInPhase);
  const bool freeAbove = freeTo(p + dp, vCompressed, aboveInPhase);
  // A difference from one side alone keeps to one phase as well: next to its dew line the gas condenses along the
  // expanding side, and that side's slope is not the gas's (syngas at 100 bar, -59 C, whose tables bend just above:
  // 1.91 for 1.667).
  const auto fromSide = [&](bool free, bool inPhase, double pFar) {
    return free && inPhase && freeTo(pFar, vFar, farInPhase) && farInPhase;
  };
  // The exponent of a dry fluid in one phase is that phase's, and so is a central difference whose ends both keep to
  // it. Next to a dew or bubble line one end splits, and its volume there is the two phases', which falls by far more
  // than the phase's own (methane with a fifth of propane at 101 bar, -10 C, whose expanded end splits: 0.164
  // for 4.18). A gas holding water, on the wet route, keeps the central difference there.
  Thermo route = Thermodynamics;
  const bool dry = Thermodynamics == Thermo::EquationOfState || ChooseThermodynamics(route);
  const bool dryInOnePhase = dry && OnePhase(state.xVapour);
  const bool centralInPhase = !dryInOnePhase || (belowInPhase && aboveInPhase);
  const bool sideForPhase = freeBelow && freeAbove && !centralInPhase;
  double vNear = 0.0;
  if (!(freeBelow && freeAbove && centralInPhase)) {
    if (fromSide(freeBelow, belowInPhase, p - 2.0 * dp)) {
      vCompressed = ContinuedAcross(v, vNear = vExpanded, vFar);
    } else if (fromSide(freeAbove, aboveInPhase, p + 2.0 * dp)) {
      vExpanded = ContinuedAcross(v, vNear = vCompressed, vFar);
    } else {
      throw ESimError(
          "ERROR IN KAPPAMIX.",
          {"No isentropic exponent: on both sides of the state the fluid's properties step or it leaves its phase."});
    }
  }
  // A gas's volume moves by some 0.7 % of it over the pressure step; only a dense phase moves by less than 1e-3, and
  // there a trace of vapour more or less at either end of the step outweighs what the pressure does. So it does where
  // a liquid next to its bubble point boils along the expanding half of the step alone.
  constexpr double kDense = 1e-3;
  const double denserHalf = std::min(std::abs(vCompressed - v), std::abs(v - vExpanded));
  const bool dense =
      std::abs(vCompressed - vExpanded) < kDense * std::abs(v) || denserHalf < kDense / 2.0 * std::abs(v);
  if (dense) RefuseUnresolvedExponent(p, dp, v, vCompressed, vExpanded);
  // The difference from one side weighs its three volumes 4:3:1 where the one about the state weighs two 1:1, and so
  // what the searches at its ends leave: a cold liquid's volume moves along the isentrope by as little as 1e-7 of it
  // over the step (methane with a fifth of propane at 1 bar), less than that, and at single states next to its dew
  // point a gas's falls otherwise over the two halves than its neighbours' does (the same at 100 bar, -15.15 C: 6.52
  // for 5.63). Taken for the phase next to its dew or bubble point, it stands only where the volume falls alike over
  // its two halves, as far as the phase's own curvature allows.
  const double halvesAgree = dense ? kOneSidedHalvesAgree : kOneSidedGasHalvesAgree;
  if (sideForPhase && !(std::abs((v - vNear) - (vNear - vFar)) < halvesAgree * std::abs(v - vNear))) {
    throw ESimError("ERROR IN KAPPAMIX.", {"No isentropic exponent: the volume along the isentrope is not resolved."});
  }
  const double kappa = DivDbl(-v, p) * DivDbl(2.0 * dp, vCompressed - vExpanded);
  // Along the isentrope the volume of every fluid falls as the pressure rises. Where the difference says otherwise,
  // as where the liquid of a mixture lighter than methane passes on into the gas just above the critical pressure, the
  // exponent is refused rather than given.
  if (!(kappa > 0.0)) {
    throw ESimError("ERROR IN KAPPAMIX.", {"No isentropic exponent: the volume does not fall with the pressure."});
  }
  return kappa;
}

bool TComposition::LiquidBendsBetween(double p, double t, double pEnd, double tEnd) const {
  // The liquid of a dry mixture is its model's, on whichever route it is asked for; one that is nearly one compound has
  // the share w of that compound's own properties, which do not bend there, and the model's by 1 - w; one compound
  // alone has its own properties. A wet mixture's liquid is a solution.
  constexpr double kNegligibleBend = 0.01;
  const bool model = Thermodynamics == Thermo::EquationOfState || !(DryRouteShare(*this) < 1.0);
  if (!model || IsPureCompound() != nullptr) return false;
  int position = 0;
  if (NearlyOneCompound(position) && !(1.0 - OwnPropertiesWeight(Fractions[position]) > kNegligibleBend)) return false;
  const PseudoCritical critical = PseudoCriticals();
  const auto pr = [&](double at) { return at / critical.pcMix; };
  const auto Tr = [&](double at) { return Kelvin(at) / critical.TcMix; };
  return LiquidBendsInTablesBetween(pr(p), Tr(t), pr(pEnd), Tr(tEnd));
}

bool TComposition::OnePhaseStepsBetween(double x, double p, double t, double pEnd, double tEnd) const {
  if (x == 1.0) return GasStepsBetween(p, t, pEnd, tEnd);
  return x == 0.0 && LiquidBendsBetween(p, t, pEnd, tEnd);
}

double TComposition::ViscGas(double p, double t) {
  KALVOR_ROUTINE("TComposition.ViscGas");
  return GasModel != nullptr ? GasModel->ViscGas(*this, p, t) : 0.0;
}

double TComposition::ViscLiq(double p, double t) {
  KALVOR_ROUTINE("TComposition.ViscLiq");
  return LiquidModel != nullptr ? LiquidModel->ViscLiq(*this, p, t) : 0.0;
}

double TComposition::LambdaGas(double p, double t) {
  KALVOR_ROUTINE("TComposition.LambdaGas");
  return GasModel != nullptr ? GasModel->LambdaGas(*this, p, t) : 0.0;
}

double TComposition::LambdaLiq(double p, double t) {
  KALVOR_ROUTINE("TComposition.LambdaLiq");
  return LiquidModel != nullptr ? LiquidModel->LambdaLiq(*this, p, t) : 0.0;
}

}  // namespace kalvor
