#pragma once

#include <memory>

#include "compounds/eos/pure_phase_model.h"

namespace kalvor {

/// The phase model of every compound: volumes and departures after Lee and Kesler, and the compressibility factors and
/// the saturation pressure from the Soave-Redlich-Kwong equation.
class TPC_LKP_EOSModel final : public TPC_PhaseModel {
 public:
  CubicSolution FluidVolume(const TCompound& compound, double p, double T) const override;
  VapourAndLiquid LnFug(const CubicSolution& cubic) const override;
  StateAtVolume FluidPressure(const TCompound& compound, double V, double T) const override;
  double Vptg(const TCompound& compound, double p, double T, double zStart) const override;
  double Vptl(const TCompound& compound, double p, double T) const override;
  double pSat(const TCompound& compound, double T) const override;
  double GExcess(const TCompound& compound, FluidSide side, double p, double T) const override;
  double HExcess(const TCompound& compound, FluidSide side, double p, double T) const override;
  double SExcess(const TCompound& compound, FluidSide side, double p, double T) const override;

 protected:
  double DepartureVolume(const TCompound& compound, FluidSide side, double p, double T) const override;

 private:
  double EqualFugacityLnP(const TCompound& compound, double T, double start) const;
  /// The pressure at which `side` has the volume V, bar, no lower than `lowest`.
  double FluidPressureSinglePhase(const TCompound& compound, FluidSide side, double V, double T,
                                  double lowest = 0.0) const;
};

/// Made by the compound library's start-up before the first compound.
extern std::unique_ptr<TPC_LKP_EOSModel> LKPModel;

}  // namespace kalvor
