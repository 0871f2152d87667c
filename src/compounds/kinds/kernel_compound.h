// The kernel compounds: the gases of combustion and gas treatment, which every mixture has a place for.
#pragma once

#include "compounds/compound.h"

namespace kalvor {

/// A polynomial's coefficients on the two sides of 25 C.
struct TwoRangeCoefs {
  CoefficientSet warm{};  ///< from 298.15 K up
  CoefficientSet cold{};

  /// The set for T in kelvin.
  const CoefficientSet& At(double T) const;
};

/// A compound whose ideal-gas heat capacity is A + B T + C T^2 + D T^3 + E / T^2 in each of two ranges.
class TCpDataCompound : public TCompound {
 public:
  void AssignCompound(const TGenCompound& source) override;
  /// Derives HCoefs and SCoefs from CpCoefs.
  virtual void CalcIntegrationCoefs();

  CoefficientSet CpCoefsAt(double T) const override;
  void SetCpCoefs(CoefficientSet& sum) const override;
  void SetHCoefs(CoefficientSet& sum) const override;
  void SetSCoefs(CoefficientSet& sum) const override;

  double CpGasId(double T) const override;
  // With FormationEnthalpyBasis on, these include the formation values, less RefEnthalpy and RefEntropy.
  double HGasId(double T) const override;
  double SGasId(double p, double T) const override;
  double GGasId(double p, double T) const override;

  TwoRangeCoefs CpCoefs;           ///< kJ/(kmol K)
  TwoRangeCoefs HCoefs, SCoefs;    ///< of the enthalpy and the entropy integral
  double LiquidMolarVolume = 0.0;  ///< m3/kmol; for sodium hydroxide that of the solid
};

class TKernelCompound : public TCpDataCompound {
 public:
  /// Takes all other data from the kernel tables, and the flowsheet position that equals the ID.
  void InitStoech(int id, std::string_view name, std::span<const std::uint8_t> elements,
                  std::span<const int> counts) override;

  double Lambdaptg(double p, double t) const override;

 private:
  void LoadTransportData();
  double DiluteGasConductivity(double t) const;
};

/// Sodium hydroxide, whose data describe the solid.
class TKernelElectrolyte : public TKernelCompound {
 public:
  double Gpts(Basis basis, double p, double t) const override;
  double Hpts(Basis basis, double p, double t) const override;

  // Per kmol, at p in bar and t in C. The formation values are included whatever FormationEnthalpyBasis says.
  virtual double GSolid(double p, double t) const;
  virtual double HSolid(double p, double t) const;
  virtual double SSolid(double p, double t) const;
  virtual double VSolid(double p, double t) const;

 private:
  double InBasis(Basis basis, double perKmol) const;
};

}  // namespace kalvor
