// The vapour model's fugacity coefficients.
#include <algorithm>
#include <cmath>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/switches.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/models/cubic_mixture.h"
#include "mixtures/models/lee_kesler_phase.h"
#include "mixtures/models/pair_parameters.h"
#include "mixtures/models/vapour_model.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

// The cubic equations are not trusted beyond these fugacity coefficients of a gas.
constexpr double kLowestRedlichKwongPhi = 0.4;
constexpr double kHighestRedlichKwongPhi = 1.5;
constexpr double kLowestSoavePhi = 0.2;

/// A fugacity coefficient from its logarithm, kept finite.
double CappedExp(double lnPhi) { return std::exp(std::min(lnPhi, 700.0)); }

/// The vapour pressure, bar, continued above the critical temperature.
double ExtendedVapourPressure(const TCompound& compound, double T) {
  if (compound.GetTCrit() > T) return compound.pSat(Celsius(T));
  return PseudoSaturationPressure(compound.GetpCrit(), DivDbl(T, compound.GetTCrit()));
}

void FillRedlichKwong(PositionVector& phi, const TComposition& mix, double p, double T) {
  const RedlichKwongGas gas(mix, p, T);
  for (const int i : mix.Present()) {
    phi[i] = LimitToRange(kLowestRedlichKwongPhi, kHighestRedlichKwongPhi, CappedExp(gas.LnPhi(i)));
  }
}

void FillSoave(PositionVector& phi, const TComposition& mix, MixPhase phase, double p, double T) {
  // Below this pressure, bar, a quantum gas in a liquid follows Raoult's law with its pseudo saturation pressure. Where
  // no compound of the mixture condenses at ordinary temperatures, this liquid is the phase model's own, and the rule
  // gave hydrogen in liquid methane the Henry's constant of that pressure, 104 to 115 bar at every temperature, where
  // Soave's equation gives 600 to 1500 and the gas dissolves by a few per cent: methane with 20 % of it was all liquid
  // at -150 C from 23.5 bar up to 50 bar, where the rule ends and it split again. There the gas takes Soave's own
  // coefficient; the rule stays with the points of a mixture that holds a heavier compound, which only place its
  // states.
  constexpr double kQuantumGasPressure = 50.0;
  const SoavePhase fluid(mix, phase, p, T);
  for (const int i : mix.Present()) {
    if (phase == MixPhase::Gas) {
      phi[i] = UnflooredSoaveGas ? CappedExp(fluid.LnPhi(i)) : std::max(kLowestSoavePhi, CappedExp(fluid.LnPhi(i)));
    } else if (IsQuantumGas(i) && p < kQuantumGasPressure && mix.CondensablePresent) {
      phi[i] = DivDbl(ExtendedVapourPressure(CompoundAt(i), T), p);
    } else {
      phi[i] = CappedExp(fluid.LnPhi(i));
    }
  }
}

/// How the pseudo-critical data answer to one mole fraction while the others stay.
struct CriticalSlopes {
  double Tc;          ///< K
  double relativePc;  ///< d ln pc
  double omega;
};

/// Vc in cm3/mol, as in the pairs, and its fourth root: the same for every compound of the mixture.
struct CriticalVolume {
  double Vc, fourthRoot;
  explicit CriticalVolume(const PseudoCritical& critical)
      : Vc(1000.0 * critical.VcMix), fourthRoot(std::sqrt(SqrRoot(Vc))) {}
};

CriticalSlopes PseudoCriticalDerivatives(const TComposition& mix, const PseudoCritical& critical,
                                         const CriticalVolume& volume, int k) {
  constexpr double kZcPerOmega = -0.085;
  const double Vc = volume.Vc;
  double dVc = 0.0;
  double dVcTc = 0.0;  // of Vc^0.25 Tc
  for (const int i : mix.Present()) {
    const CompoundPair& pair = PairParameters(k, i);
    dVc += 2.0 * mix[i] * pair.Vcij;
    dVcTc += 2.0 * mix[i] * pair.Vcij025 * pair.Tcij;
  }
  const double relativeDVc = DivDbl(dVc, Vc);
  const double dTc = dVcTc / volume.fourthRoot - 0.25 * critical.TcMix * relativeDVc;
  const double omega = CompoundAt(k).Estimates().OmegaLK;
  return {dTc, DivDbl(kZcPerOmega * omega, critical.ZcMix) + dTc / critical.TcMix - relativeDVc, omega};
}

/// ln phi_k = ln phi + sum over j of x_j (s_j - s_k), with s the sensitivity of the mixture to each mole fraction
/// through its pseudo-critical temperature and pressure and its acentric factor.
void FillLeeKeslerPloecker(PositionVector& phi, const TComposition& mix, MixPhase phase, double p, double T) {
  const PseudoCritical critical = mix.PseudoCriticals();
  const LeeKeslerPhase fluid(critical, phase, p, T, LeeKeslerPhase::LightLiquid::SimpleFluid);
  // A simplification: the pressure term does not take the compressibility factor of the phase itself, but that of the
  // last root found: Soave's largest below the tables, the phase's own reference root within them. It passes from the
  // one to the other as the tables come in by pressure, as the roots themselves do, from Soave's root as it stands
  // where they begin. For a liquid Soave's largest root is the vapour's, so its K values stepped where its
  // pseudo-reduced pressure crossed 0.7, and the split with them: the LPG of propane and butanes at 90 C split on
  // either side of a liquid from 28.59 to 28.69 bar, 16 kJ/kg apart, and its bubble pressure rose by 0.84 bar from 89
  // to 90 C, against 0.5 a kelvin on either side. Soave's root read at the pressure itself would bring back the jumps
  // of his cubic within the band, where it loses that root: ethane with propane at 34.3 bar flicked between a liquid
  // and a split from 45.5 to 46 C, by up to 5 kJ/kg.
  const double tables = fluid.FromTables() ? fluid.TablesByPressure() : 0.0;
  const double pSoave = tables > 0.0 ? kTablesFromReducedPressure * critical.pcMix : p;
  const double soave = tables < 1.0 ? SoavePhase::LargestZ(mix, phase, pSoave, T) : 0.0;
  const double Z = tables == 1.0  ? fluid.ReferenceZ()
                   : tables > 0.0 ? soave + tables * (fluid.ReferenceZ() - soave)
                                  : soave;
  const LeeKeslerPhase::FugacityTerms fugacity = fluid.Fugacity();
  const double byTc = -fugacity.enthalpyDeparture / (kGasConstantKJ * T * critical.TcMix);
  const double byOmega = fugacity.byOmega;

  // Only the entries of the compounds present are written and read: the vector is left unfilled beyond them.
  PositionArray sensitivity;
  if (fluid.PressureRatio() != 1.0) ++SaturatedLiquidStandIns;
  double lnPhi = fugacity.lnFug + (SaturatedLiquidCoefficients ? 0.0 : ELog(fluid.PressureRatio()));
  double total = 0.0;
  const CriticalVolume volume(critical);
  for (const int k : mix.Present()) {
    const CriticalSlopes slopes = PseudoCriticalDerivatives(mix, critical, volume, k);
    sensitivity[k] = byTc * slopes.Tc + (Z - 1.0) * slopes.relativePc - byOmega * slopes.omega;
    lnPhi += mix[k] * sensitivity[k];
    total += mix[k];
  }
  for (const int k : mix.Present()) phi[k] = Expon(lnPhi - total * sensitivity[k]);

  // In a liquid at low pressure a dilute, supercritical gas is at least as soluble as Raoult's law makes it. The
  // pseudo vapour pressure starts at 0.765 of the critical pressure, far under the fugacity that the equation of state
  // gives the gas at its critical temperature (nitrogen in the liquid of a natural gas at 3 bar: phi 22.4 against
  // 8.7), so the bound comes in over a band of reduced temperature above 1, smoothly in ln phi, lest the split jump
  // and cp break where the compound passes its critical point.
  // The generalised curve of that pressure ends at 3.19 times the critical temperature, and held at its last value,
  // 8 pc, beyond it, it gave helium and hydrogen Henry's constants of 18 and 104 bar, where theirs in hydrocarbons are
  // hundreds to thousands of bar: benzene dissolved 16 % of helium whole at 25 C up to 7 bar, and where the pressure
  // passed 0.2 of the liquid's critical one and the bound fell away, the gas stood again, v rising with p. The bound
  // goes out beyond the curve's end, over a band of reduced temperature, smoothly in ln phi as it comes in.
  constexpr double kLowReducedPressure = 0.2;
  constexpr double kDilute = 0.1;
  constexpr double kRaoultBand = 0.05;
  const auto smooth = [](double s) { return s <= 0.0 ? 0.0 : s >= 1.0 ? 1.0 : s * s * (3.0 - 2.0 * s); };
  if (phase == MixPhase::Gas || !(p < kLowReducedPressure * critical.pcMix)) return;
  for (const int k : mix.Present()) {
    // Nor does the bound hold a quantum gas, whose pseudo saturation pressure stands near 8 pc wherever the mixtures
    // have a liquid: hydrogen under 0.2 of the liquid's pseudo-critical pressure was as soluble as a Henry's constant
    // of 115 bar makes it, and above it the gas stood, v stepping up with p (ethane with 10 % of it at -167 C: 0.00198
    // m3/kg at 9.5 bar, 0.00474 at 10 bar).
    const TCompound& compound = CompoundAt(k);
    if (IsQuantumGas(k) || !(compound.GetTCrit() < T && mix[k] < kDilute)) continue;
    const double Tr = T / compound.GetTCrit();
    const double beyond = smooth((Tr - kPseudoSaturationTrLimit) / kPseudoSaturationFadeBand);
    if (beyond == 1.0) continue;
    const double raoult = ExtendedVapourPressure(compound, T) / p;
    if (!(raoult < phi[k])) continue;
    const double s = (Tr - 1.0) / kRaoultBand;
    const double weight = (1.0 - beyond) * smooth(s);
    phi[k] = weight == 1.0 ? raoult : phi[k] * Power(DivDbl(raoult, phi[k]), weight);
  }
}

}  // namespace

PositionVector TVapourModel::CalcFugCoefs(TComposition& mix, MixPhase phase, double p, double T, TrialPH* trial) const {
  PositionVector phi;
  FillFugCoefs(phi, mix, phase, p, T, trial);
  return phi;
}

void TVapourModel::FillFugCoefs(PositionVector& phi, TComposition& mix, MixPhase phase, double p, double T,
                                TrialPH* trial) const {
  KALVOR_ROUTINE("TVapourModel.CalcFugCoefs");
  const bool gas = phase == MixPhase::Gas;
  std::fill_n(phi.begin(), LastFlowsheetCompound + 1, 0.0);
  if (gas && trial != nullptr && trial->reuse) {
    phi = trial->gasPhi;
  } else if (Thermodynamics == Thermo::EquationOfState) {
    (mix.CondensablePresent && !SoaveSwitch ? FillLeeKeslerPloecker : FillSoave)(phi, mix, phase, p, T);
  } else if (gas && OnRedlichKwongRoute()) {
    FillRedlichKwong(phi, mix, p, T);
  } else if (gas && Thermodynamics == Thermo::IdealGas) {
    for (const int i : mix.Present()) phi[i] = 1.0;
  }
  if (gas && trial != nullptr) trial->gasPhi = phi;
}

double TVapourModel::FugCoefComp(const TComposition& mix, int position, double p, double T) const {
  KALVOR_ROUTINE("TVapourModel.FugCoefComp");
  if (OnRedlichKwongRoute()) return std::max(kLowestRedlichKwongPhi, Expon(RedlichKwongGas(mix, p, T).LnPhi(position)));
  if (Thermodynamics == Thermo::IdealGas) return 1.0;
  return std::max(kLowestSoavePhi, Expon(SoavePhase(mix, MixPhase::Gas, p, T).LnPhi(position)));
}

bool TVapourModel::SoaveGasBelowFloor(const TComposition& gas, double p, double T) {
  const SoavePhase fluid(gas, MixPhase::Gas, p, T);
  return std::ranges::any_of(gas.Present(), [&](int i) { return CappedExp(fluid.LnPhi(i)) < kLowestSoavePhi; });
}

double TVapourModel::pSatPureLiq(int position, PhaseState& state, double T) const {
  KALVOR_ROUTINE("TVapourModel.pSatPureLiq");
  const TCompound& compound = CompoundAt(position);
  const bool subcritical = compound.GetTCrit() > T;
  state = subcritical ? PhaseState::Found : PhaseState::Supercritical;
  return subcritical || Thermodynamics == Thermo::IdealGas ? ExtendedVapourPressure(compound, T) : 0.0;
}

}  // namespace kalvor
