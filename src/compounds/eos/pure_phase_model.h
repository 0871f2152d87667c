// The base of the equations of state of pure compounds. T is in kelvin, p in bar, volumes in m3/kmol. A model holds no
// state between calls, so one instance serves all compounds.
#pragma once

#include <string_view>

#include "compounds/eos/cubic.h"
#include "compounds/fluid_side.h"
#include "compounds/gen_compound.h"
#include "foundation/kalvor_object.h"

namespace kalvor {

class TCompound;

/// The cubic equation solved at one state.
struct CubicSolution {
  double A = 0.0, B = 0.0;
  CubicRoots roots{};
  double Vl = 0.0, Vv = 0.0;
};

/// One value for each phase.
struct VapourAndLiquid {
  double vapour = 0.0, liquid = 0.0;
};

/// The state at a given volume and temperature.
struct StateAtVolume {
  double p = 0.0;
  double x = 0.0;
  FluidRegion region = FluidRegion::Gas;
};

struct CompressibilityAndDensity {
  double Z = 0.0;
  double density = 0.0;  ///< kmol/m3
};

/// The outcome of DetRegion: the region, and the error that the side asked for meets there.
struct RegionTest : RegionFound {
  CompoundError error = CompoundError::None;
};

/// What a model does not implement gives 0. A side is FluidSide::Gas or FluidSide::Liquid unless said otherwise.
class TPC_PhaseModel : public TKalvorObject {
 public:
  /// Finds the region of (p, T) and raises the error that a property of `side`, which may also be Saturated or Any,
  /// meets there, unless SuppressCompoundErrors is on.
  virtual RegionTest DetRegion(const TCompound& compound, FluidSide side, double p, double T) const;

  /// The roots of the model's cubic equation.
  virtual CubicSolution FluidVolume(const TCompound& compound, double p, double T) const;
  /// The logarithmic fugacity coefficients of these roots.
  virtual VapourAndLiquid LnFug(const CubicSolution& cubic) const;
  virtual StateAtVolume FluidPressure(const TCompound& compound, double V, double T) const;

  /// The volume of the gas, sought from the compressibility factor `zStart`.
  virtual double Vptg(const TCompound& compound, double p, double T, double zStart) const;
  virtual double Vptl(const TCompound& compound, double p, double T) const;
  virtual CompressibilityAndDensity Zpt(const TCompound& compound, FluidSide side, double p, double T) const;
  virtual double lnFugCoef(const TCompound& compound, FluidSide side, double p, double T) const;

  /// The vapour pressure; here by the compound's correlation, continued outside its range as a line of ln p over 1 / T.
  virtual double pSat(const TCompound& compound, double T) const;
  /// The vapour pressure by the Lee-Kesler correlation through the compound's boiling point.
  virtual double pSatEstimate(const TCompound& compound, double Tr) const;

  // The departures, ideal gas less real fluid at the same p and T, in kJ/kmol and kJ/(kmol K).
  virtual double GExcess(const TCompound& compound, FluidSide side, double p, double T) const;
  virtual double HExcess(const TCompound& compound, FluidSide side, double p, double T) const;
  virtual double SExcess(const TCompound& compound, FluidSide side, double p, double T) const;
  virtual double UExcess(const TCompound& compound, FluidSide side, double p, double T) const;

 protected:
  /// The volume of the state to which the departures refer.
  virtual double DepartureVolume(const TCompound& compound, FluidSide side, double p, double T) const;
};

}  // namespace kalvor
