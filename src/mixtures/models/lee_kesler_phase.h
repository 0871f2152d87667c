// The Lee-Kesler equation for mixtures, after Ploecker, Knapp and Prausnitz, Ind. Eng. Chem. Process Des. Dev. 17
// (1978) 324: the mixture behaves as a pure fluid with its pseudo-critical data.
#pragma once

#include "compounds/eos/lee_kesler.h"
#include "mixtures/composition/vocabulary.h"
#include "mixtures/models/lee_kesler_table.h"

namespace kalvor {

/// The gas or the liquid root of a mixture at p (bar) and T (K). It is read from the tables in the dense region, where
/// the equation is hard to solve, and solved elsewhere.
///
/// A liquid below its saturation pressure has the compressibility factor of the saturated liquid, and one above its
/// critical temperature that of the critical point, so that phase equilibria can be searched across those limits.
class LeeKeslerPhase {
 public:
  LeeKeslerPhase(const PseudoCritical& critical, MixPhase phase, double p, double T);

  double Z() const;
  /// H - H ideal, kJ/kmol.
  double EnthalpyDeparture() const;

  /// The logarithm of the fugacity coefficient of the phase as a whole.
  double LnFug() const;
  /// Its derivative by the acentric factor.
  double LnFugByOmega() const;

  /// The pressure of the root over the one asked for: above 1 for a liquid that was taken at its saturation pressure.
  double PressureRatio() const { return pressure_ratio_; }
  bool FromTables() const { return from_tables_; }
  double ReferenceZ() const { return roots_.reference.Z; }

 private:
  double SimpleLnFug() const { return simple_.FiFunc(roots_.simple.Vr, roots_.simple.Z); }
  double ReferenceLnFug() const { return reference_.FiFunc(roots_.reference.Vr, roots_.reference.Z); }

  double Tc_, omega_, Tr_;
  lee_kesler::Isotherm simple_, reference_;
  /// The liquid of a mixture no heavier than methane is taken as a simple fluid.
  bool simple_fluid_only_;
  bool from_tables_;
  double pressure_ratio_ = 1.0;
  LeeKeslerRoots roots_;
};

}  // namespace kalvor
