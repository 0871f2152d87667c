#pragma once

#include <array>
#include <memory>
#include <span>

#include "compounds/eos/pure_phase_model.h"

namespace kalvor {

/// Universal constants of the dispersion term: a row for each power 0 to 6 of the packing fraction.
using PCSAFTConstants = std::array<std::array<double, 3>, 7>;

/// Writes up to seven values down column 0, 1 or 2.
void SetPCSAFTConstants(PCSAFTConstants& table, int column, std::span<const double> values);

/// The PC-SAFT equation of state of a non-associating compound: Gross and Sadowski, Ind. Eng. Chem. Res. 40 (2001)
/// 1244. It is complete, but no compound has it as its phase model. A side other than gas or liquid raises.
class TPC_PC_SAFT_EOSModel final : public TPC_PhaseModel {
 public:
  CompressibilityAndDensity Zpt(const TCompound& compound, FluidSide side, double p, double T) const override;
  double lnFugCoef(const TCompound& compound, FluidSide side, double p, double T) const override;
  double pSat(const TCompound& compound, double T) const override;
  double GExcess(const TCompound& compound, FluidSide side, double p, double T) const override;
  double HExcess(const TCompound& compound, FluidSide side, double p, double T) const override;
  double SExcess(const TCompound& compound, FluidSide side, double p, double T) const override;

  PCSAFTConstants a{};  ///< of the first-order dispersion integral
  PCSAFTConstants b{};  ///< of the second-order one

 protected:
  double DepartureVolume(const TCompound& compound, FluidSide side, double p, double T) const override;
};

/// Made by the compound library's start-up.
extern std::unique_ptr<TPC_PC_SAFT_EOSModel> PCSAFTModel;

}  // namespace kalvor
