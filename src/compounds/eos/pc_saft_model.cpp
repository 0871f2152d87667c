/*
 * Solves a chain-molecule equation of state for the packing fraction that gives the pressure asked
 * for, and derives volume, fugacity coefficient and departures from the state found. StateAt adds
 * a hard-chain and two dispersion terms into one FluidState, and Solve varies eta until the
 * pressure of that state matches p. pSat wraps a second search, over ln p, around two such
 * solutions. The calculations only read the tables a and b, which must hold their constants before
 * the first call.
 */
#include "compounds/eos/pc_saft_model.h"

#include <numbers>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/secant.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

std::unique_ptr<TPC_PC_SAFT_EOSModel> PCSAFTModel;

namespace {

using std::numbers::pi;

/// kmol/m3 in one molecule per cubic angstrom.
constexpr double kMolarDensityUnit = 1.0e30 / 6.02283e26;

/// A function of the packing fraction eta, with eta times its derivative.
struct Term {
  double value = 0.0;
  double etaDerivative = 0.0;
};

/// The residual Helmholtz energy over R T of chains of m hard spheres: Carnahan and Starling's for the segments, and
/// the radial distribution function at contact for their bonds.
Term HardChain(double m, double eta) {
  const double free = 1.0 - eta;
  const double free3 = free * free * free;
  const double contact = DivDbl(1.0 - eta / 2.0, free3);
  // With m = 1 there are no bonds and the terms in m - 1 drop out: at eta = 0.5 the value is 0.5 *
  // 2.5 / 0.25 = 5 and the eta derivative 0.5 * 3 / 0.125 = 12.
  return {m * eta * (4.0 - 3.0 * eta) / (free * free) - (m - 1.0) * ELog(contact),
          m * eta * (4.0 - 2.0 * eta) / free3 - (m - 1.0) * eta * (3.0 / free - 1.0 / (2.0 - eta))};
}

/// A dispersion integral, I1 or I2, as a power series in eta.
Term DispersionIntegral(const PCSAFTConstants& table, double m, double eta) {
  // The weights of columns 1 and 2 depend on the chain length: m = 1 gives 0 and 0, so column 0
  // acts alone, and m = 2 gives 0.5 and 0.
  const double first = (m - 1.0) / m;
  const double second = first * (m - 2.0) / m;
  Term integral;
  double etaPower = 1.0;
  double exponent = 0.0;
  for (const auto& row : table) {
    const double term = (row[0] + first * row[1] + second * row[2]) * etaPower;
    integral.value += term;
    // Eta times the derivative of eta^i is i eta^i, so the exponent must rise once per row, in
    // step with etaPower.
    integral.etaDerivative += exponent++ * term;
    etaPower *= eta;
  }
  return integral;
}

/// The compressibility term C1 of the second-order dispersion.
Term ChainCompressibility(double m, double eta) {
  const double free = 1.0 - eta;
  const double free4 = Square(free * free);
  const double chain = free * (2.0 - eta);
  const double C1 = DivDbl(1.0, 1.0 + m * eta * (8.0 - 2.0 * eta) / free4 +
                                    (1.0 - m) * eta * CubicPolynomial(eta, 20.0, -27.0, 12.0, -2.0) / (chain * chain));
  const double slope = m * (8.0 + eta * (20.0 - 4.0 * eta)) / (free4 * free) +
                       (1.0 - m) * CubicPolynomial(eta, 40.0, -48.0, 12.0, 2.0) / (chain * chain * chain);
  // C1 is a reciprocal, so its derivative is -C1^2 times that of the denominator, which slope
  // holds.
  return {C1, -C1 * C1 * slope * eta};
}

/// The fluid at one temperature and packing fraction. Energies are residual, at the same T and V, and over R T.
struct FluidState {
  double density;  ///< kmol/m3
  double Z;
  double helmholtz;
  double internalEnergy;
};

FluidState StateAt(const TPC_PC_SAFT_EOSModel& model, const TCompound& compound, double T, double eta) {
  const double m = compound.PCSAFTm;
  const double sigma = compound.PCSAFTSigma;
  const double energy = DivDbl(compound.PCSAFTEpsK, T);
  const double softness = 0.12 * Expon(-3.0 * energy);
  const double d = sigma * (1.0 - softness);
  const double rho = DivDbl(6.0 / pi * eta, m * d * d * d);

  const Term chain = HardChain(m, eta);
  const Term I1 = DispersionIntegral(model.a, m, eta);
  const Term I2 = DispersionIntegral(model.b, m, eta);
  const Term C1 = ChainCompressibility(m, eta);
  const double scale = -pi * rho * m * m * sigma * sigma * sigma * energy;
  const double firstOrder = 2.0 * scale * I1.value;
  const double secondOrder = scale * m * energy * C1.value * I2.value;

  // The density acts through eta and through the factor of the dispersion; the temperature through the segment
  // diameter, and so through eta, and through the powers of the energy.
  const double etaDerivative = chain.etaDerivative + 2.0 * scale * I1.etaDerivative +
                               scale * m * energy * (C1.value * I2.etaDerivative + C1.etaDerivative * I2.value);
  // At fixed density eta goes with d cubed, and d ln d / d ln T is -3 energy softness / (1 -
  // softness); hence the factor 9.
  const double dlnEta_dlnT = -9.0 * energy * softness / (1.0 - softness);
  // Both dispersion terms carry rho, which is proportional to eta at fixed T, so Z takes them in
  // full beside etaDerivative. The internal energy is minus the derivative over ln T at fixed
  // density: the first order goes as 1 / T and counts once, the second as 1 / T^2 and counts
  // twice.
  return {.density = rho * kMolarDensityUnit,
          .Z = 1.0 + etaDerivative + firstOrder + secondOrder,
          .helmholtz = chain.value + firstOrder + secondOrder,
          .internalEnergy = firstOrder + 2.0 * secondOrder - etaDerivative * dlnEta_dlnT};
}

/// The root of one side, approached from the densest liquid or the thinnest gas.
FluidState Solve(const TPC_PC_SAFT_EOSModel& model, const TCompound& compound, FluidSide side, double p, double T) {
  KALVOR_ROUTINE("TPC_PC_SAFT_EOSModel.Zpt");
  constexpr std::string_view kTitle = "ERROR IN TPC_SAFT_EOSMODEL.ZPT METHOD";
  constexpr int kMaxSteps = 100;
  constexpr double kTolerance = 1.0e-6;  // bar
  constexpr double kKeepSlopeBelow = 1.0e-9;

  const bool liquid = side == FluidSide::Liquid;
  if (!liquid && side != FluidSide::Gas) throw ESimError(kTitle, {"The phase must be liquid or vapour"});

  // Each evaluation of the residual overwrites this, so Solve returns the state of the last
  // packing fraction tried without computing it again.
  FluidState state{};
  const auto residual = [&](double eta) {
    state = StateAt(model, compound, T, eta);
    return p - state.Z * state.density * kGasConstant * T / kPascalPerBar;
  };
  // Where several packing fractions give the same pressure, the start decides which is approached.
  // The second point lies 1 % higher, 0.9595 for the liquid, and supplies the first slope.
  const double start = liquid ? 0.95 : 1.0e-5;
  Secant search(residual, start, 1.01 * start);
  for (int step = 1; step <= kMaxSteps; ++step) {
    // Limits by factor keep eta positive and let the gas search climb through powers of ten from
    // 1e-5; one step takes 0.95 no lower than 0.76.
    search.MoveWithinFactors(0.8, 1.25);
    if (std::abs(search.F()) < kTolerance) return state;
    // After a tiny step the difference between two pressures is mostly rounding, so the old slope
    // serves better.
    if (search.Step() > kKeepSlopeBelow) search.RenewSlope();
  }
  throw ESimError(kTitle,
                  {Format("Number of iterations out of bounds (>100) for %s phase", liquid ? "liquid" : "vapour")});
}

// The Helmholtz energy is residual at the same volume; -ln Z carries it over to the same pressure,
// and needs a positive Z.
double LnPhi(const FluidState& state) { return state.helmholtz + state.Z - 1.0 - ELog(state.Z); }

}  // namespace

void SetPCSAFTConstants(PCSAFTConstants& table, int column, std::span<const double> values) {
  // A short list leaves the lower rows as they were: two values for column 1 set only table[0][1]
  // and table[1][1].
  GeneralIntRangeCheck("Column", column, 0, static_cast<int>(table[0].size()) - 1);
  GeneralIntRangeCheck("Number of values", static_cast<int>(values.size()), 0, static_cast<int>(table.size()));
  for (std::size_t row = 0; row < values.size(); ++row) table[row][static_cast<std::size_t>(column)] = values[row];
}

CompressibilityAndDensity TPC_PC_SAFT_EOSModel::Zpt(const TCompound& compound, FluidSide side, double p,
                                                    double T) const {
  const FluidState state = Solve(*this, compound, side, p, T);
  return {state.Z, state.density};
}

double TPC_PC_SAFT_EOSModel::DepartureVolume(const TCompound& compound, FluidSide side, double p, double T) const {
  return DivDbl(1.0, Zpt(compound, side, p, T).density);
}

double TPC_PC_SAFT_EOSModel::lnFugCoef(const TCompound& compound, FluidSide side, double p, double T) const {
  KALVOR_ROUTINE("TPC_PC_SAFT_EOSModel.lnFugCoef");
  return LnPhi(Solve(*this, compound, side, p, T));
}

double TPC_PC_SAFT_EOSModel::pSat(const TCompound& compound, double T) const {
  KALVOR_ROUTINE("TPC_PC_SAFT_EOSModel.pSat");
  constexpr int kMaxSteps = 50;
  constexpr double kLargestStep = 0.1;
  constexpr double kTolerance = 1.0e-6;
  constexpr double kKeepSlopeBelow = 0.001;

  // Both phases share p, so their fugacities are equal where the coefficients are. Each evaluation
  // solves the equation of state twice, once from either end.
  const auto fugacityGap = [&](double lnP) {
    const double p = Expon(lnP);
    return lnFugCoef(compound, FluidSide::Liquid, p, T) - lnFugCoef(compound, FluidSide::Gas, p, T);
  };
  const double estimate = pSatEstimate(compound, DivDbl(T, compound.GetTCrit()));
  Secant search(fugacityGap, ELog(estimate), ELog(0.99 * estimate));
  // The loop has no bound of its own and relies on CheckStepCount to end a search that does not
  // converge.
  for (int step = 1;; ++step) {
    CheckStepCount("Too many iteration in saturation pressure calculation", step, kMaxSteps);
    search.MoveWithinDistance(kLargestStep);
    if (std::abs(search.F()) < kTolerance) return Expon(search.X());
    if (search.Step() > kKeepSlopeBelow) search.RenewSlope();
  }
}

double TPC_PC_SAFT_EOSModel::GExcess(const TCompound& compound, FluidSide side, double p, double T) const {
  KALVOR_ROUTINE("TPC_PC_SAFT_EOSModel.dGExcess");
  return -kGasConstantKJ * T * LnPhi(Solve(*this, compound, side, p, T));
}

double TPC_PC_SAFT_EOSModel::HExcess(const TCompound& compound, FluidSide side, double p, double T) const {
  KALVOR_ROUTINE("TPC_PC_SAFT_EOSModel.dHExcess");
  const FluidState state = Solve(*this, compound, side, p, T);
  return -kGasConstantKJ * T * (state.internalEnergy + state.Z - 1.0);
}

double TPC_PC_SAFT_EOSModel::SExcess(const TCompound& compound, FluidSide side, double p, double T) const {
  KALVOR_ROUTINE("TPC_PC_SAFT_EOSModel.dSExcess");
  const FluidState state = Solve(*this, compound, side, p, T);
  // This is (H - G) / T of the two departures above: Z - 1 cancels and ln Z remains, so a change
  // to one of the three must be carried into the others.
  return -kGasConstantKJ * (state.internalEnergy - state.helmholtz + ELog(state.Z));
}

}  // namespace kalvor
