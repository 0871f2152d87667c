// Whether the gas of a reactor can deposit soot.
#include "flowsheet/kinds/reactor.h"

#include <cmath>

#include "flowsheet/equipment_call.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"

namespace kalvor {
namespace {

/// A mole fraction up to this is no source of soot.
constexpr double kTrace = 1.001e-7;

// The equilibrium constants with graphite, as fits in tau = 1000 K / T.

/// p(CO2) / p(CO)^2, 1/bar.
double BoudouardConstant(double tau) { return std::exp(CubicPolynomial(tau, -24.497, 28.5653, -6.2216, 1.596)); }
/// p(H2)^2 / p(CH4), bar.
double MethaneDecompositionConstant(double tau) {
  return std::exp(CubicPolynomial(tau, 13.764, -11.9673, 0.5279, 0.0231));
}

std::string SootReport(int NoEquip, const KalvorVariant& side) {
  const std::string subject = Numbered("Soot formation check for equipment no: ", NoEquip);
  // Set before the lookup, as this is also the text returned when the number belongs to equipment
  // that is no reactor: the cast then gives null.
  ErrorName = subject + ". Equipment does not exist.";
  auto* reactor = dynamic_cast<TReactor*>(GetEquipOfEitherSign(NoEquip));
  if (reactor == nullptr) return ErrorName;
  // Tested before the side is read, so a failed reactor reports its own failure even if the side
  // name is wrong.
  if (reactor->Failed()) return reactor->Failure;

  const std::string keyword = NormalName(TextOf(side));
  const bool inlet = keyword == "INLET";
  if (!inlet && keyword != "OUTLET") return subject + ". Side name neither inlet nor outlet.";

  const SootRisk& risk = reactor->Soot(inlet ? ReactorSide::Inlet : ReactorSide::Outlet);
  return Format("NoEquip = %4d; %s; %s formation possible; FactorBD = %10.4f; FactorMD = %10.4f ", reactor->NoEquip,
                inlet ? "Inlet" : "Outlet", risk.SootPossible() ? "Soot" : "No soot", risk.FactorBD, risk.FactorMD);
}

}  // namespace

bool SootRisk::SootPossible() const {
  // The lower bound is needed because kNoSootFactor, -9999, would otherwise count as below 1. A
  // factor of exactly 1 is equilibrium and deposits nothing.
  const auto deposits = [](double factor) { return factor < 1.0 && factor > kNoSootFactor; };
  return deposits(FactorBD) || deposits(FactorMD);
}

// With partial pressures written as mole fraction times p, one p is left over: below the line for
// CO, above it for CH4. A higher pressure thus favours soot from CO and hinders it from CH4. At
// 1000 K tau is 1 and the Boudouard constant exp(-0.5573) = 0.573; 0.2 CO and 0.1 CO2 give 4.4 at
// 1 bar, but 0.44 at 10 bar.
void TReactor::SootFactors(const TComposition& gas, ReactorSide side, double p, double t) {
  if (p < kLowestSootPressure) throw ESimError("Pressure too low.");
  const double tau = DivDbl(1000.0, Kelvin(t));
  const double CO = gas[id::kCO];
  const double CH4 = gas[id::kCH4];
  SootRisk risk{kNoSootFactor, kNoSootFactor};
  if (std::abs(CO) > kTrace) risk.FactorBD = DivDbl(gas[id::kCO2], Square(CO) * p * BoudouardConstant(tau));
  if (std::abs(CH4) > kTrace) risk.FactorMD = DivDbl(Square(gas[id::kH2]) * p, CH4 * MethaneDecompositionConstant(tau));
  // Stored last, so a throw above leaves the side's earlier factors in place.
  Soot(side) = risk;
}

// Needs In(1) filled beforehand, since its temperature sets the equilibrium.
void TReactor::EquilibrateInlet(TComposition& feed, double p) {
  ReactorComposition.Assign(feed.EquilibrateIsothermal(p, In(1).t));
  SootFactors(ReactorComposition, ReactorSide::Inlet, p, In(1).t);
}

}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL CheckSootFormation_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Side) {
  return GuardedVariant(
      Result, [] { return ErrorName; }, {}, [&] { return SootReport(NoEquip, Side); });
}
