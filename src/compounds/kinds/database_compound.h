#pragma once

#include "compounds/compound.h"

namespace kalvor {

/// The ID of the database compound initialised last.
inline int LastDBCompoundID = 0;

/// An organic compound of the database, IDs 55 and up: one cubic heat capacity for all temperatures, and Chung's
/// estimate of the gas conductivity. The routines of database_loading.h give it its data.
class TDBCompound : public TCompound {
 public:
  void Init(int id) override;
  /// Init with the ID after LastDBCompoundID, which it returns.
  virtual int InitNext();
  void AssignCompound(const TGenCompound& source) override;
  void Load(TBlockStream& stream) override;
  void Store(TBlockStream& stream) const override;

  CoefficientSet CpCoefsAt(double T) const override;
  double CpGasId(double T) const override;
  double HGasId(double T) const override;
  double SGasId(double p, double T) const override;
  double GGasId(double p, double T) const override;

  double Lambdaptg(double p, double t) const override;

  // The heat capacity, kJ/(kmol K), and its enthalpy and entropy integrals. The fifth coefficient of each is 0.
  CoefficientSet CpCoefs{}, HCoefs{}, SCoefs{};

 private:
  double ChungConductivity(double T, double viscosity) const;
};

}  // namespace kalvor
