/*
 * Computes the ideal-gas properties and the gas conductivity of a compound from three coefficient
 * sets, one each for heat capacity, enthalpy and entropy. The sets are assigned from outside,
 * copied from a compound of the same class or read from a stream. Nothing here derives one from
 * another, so a change to CpCoefs must be carried into HCoefs and SCoefs as well.
 */
#include "compounds/kinds/database_compound.h"

#include <algorithm>

#include "compounds/kinds/heat_capacity.h"
#include "compounds/switches.h"
#include "compounds/transport/gas_transport.h"
#include "foundation/block_stream.h"
#include "foundation/pile.h"

namespace kalvor {
namespace {

KALVOR_UNIT("COMPLIB0");

/// The coefficients of each set that go into a stream.
constexpr size_t kCubicTerms = 4;

}  // namespace

void TDBCompound::Init(int id) {
  TCompound::Init(id);
  // A direct Init moves the counter too: after Init(60), InitNext gives 61.
  LastDBCompoundID = id;
}

int TDBCompound::InitNext() {
  Init(LastDBCompoundID + 1);
  return ID;
}

void TDBCompound::AssignCompound(const TGenCompound& source) {
  TCompound::AssignCompound(source);
  // A source of another class leaves the three sets as they were.
  if (const auto* other = dynamic_cast<const TDBCompound*>(&source)) {
    CpCoefs = other->CpCoefs;
    HCoefs = other->HCoefs;
    SCoefs = other->SCoefs;
  }
}

void TDBCompound::Load(TBlockStream& stream) {
  TCompound::Load(stream);
  // Set order and term count must match Store, or later reads start at the wrong place. The fifth
  // coefficient keeps its value.
  for (auto* set : {&CpCoefs, &HCoefs, &SCoefs}) {
    stream.Read(std::as_writable_bytes(std::span(*set).first(kCubicTerms)));
  }
}

void TDBCompound::Store(TBlockStream& stream) const {
  TCompound::Store(stream);
  for (auto* set : {&CpCoefs, &HCoefs, &SCoefs}) stream.Write(std::as_bytes(std::span(*set).first(kCubicTerms)));
}

CoefficientSet TDBCompound::CpCoefsAt(double /*T*/) const { return CpCoefs; }

double TDBCompound::CpGasId(double T) const {
  KALVOR_ROUTINE("TDBCompound.CpGasId");
  return CubicHeatCapacityAt(CpCoefs, T);
}

double TDBCompound::HGasId(double T) const {
  KALVOR_ROUTINE("TDBCompound.HGasId");
  const double h = SensibleEnthalpy(HCoefs, T, kRoundedPowers);
  return FormationEnthalpyBasis ? h + HRefCorrection + Hf : h;
}

double TDBCompound::SGasId(double p, double T) const {
  KALVOR_ROUTINE("TDBCompound.SGasId");
  const double s = SensibleEntropy(SCoefs, T) + PressureEntropy(p);
  return FormationEnthalpyBasis ? s + SRefCorrection + Sf : s;
}

double TDBCompound::GGasId(double p, double T) const {
  KALVOR_ROUTINE("TDBCompound.GGasId");
  return TCompound::GGasId(p, T);
}

/// The conductivity of the dilute gas, W/(m K), from its viscosity in Pa s: Chung, Lee and Starling, Ind. Eng. Chem.
/// Fundam. 23 (1984) 8.
double TDBCompound::ChungConductivity(double T, double viscosity) const {
  const double cv = CpGasId(T) - kIdealGasConstant;
  // With cv = 2.5 R, alpha is 1.0; with 1.5 R it is 0 and psi becomes 1.
  const double alpha = cv / kIdealGasConstant - 1.5;
  const double beta = 0.7862 - 0.7109 * Omega + 1.3168 * Square(Omega);
  const double Z = 2.0 + 10.5 * Square(DivDbl(T, GetTCrit()));
  const double psi = 1.0 + alpha * DivDbl(0.215 + 0.28288 * alpha - 1.061 * beta + 0.26665 * Z,
                                          0.6366 + beta * Z + 1.061 * alpha * beta);
  // kJ/(kmol K) equals J/(mol K), so the factor 0.001 takes the molar mass to kg/mol to match.
  return DivDbl(3.75 * psi * viscosity * kIdealGasConstant, 0.001 * GetMW());
}

double TDBCompound::Lambdaptg(double p, double t) const {
  KALVOR_ROUTINE("TDBCompound.Lambdaptg");
  CheckPhase(FluidSide::Gas, p, t);
  // A heavy vapour may condense below this pressure; then its own is dilute enough.
  constexpr double kDilutePressure = 0.01;
  // At 5 bar the viscosity is taken at 0.01 bar, at 0.004 bar at 0.004.
  const double dilute = ChungConductivity(Kelvin(t), Viscptg(std::min(kDilutePressure, p), t));
  return dilute + DenseGasExcess(*this, Vptg(Basis::PerKmol, p, t));
}

}  // namespace kalvor
