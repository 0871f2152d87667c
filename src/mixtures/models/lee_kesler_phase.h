// The Lee-Kesler equation for mixtures, after Ploecker, Knapp and Prausnitz, Ind. Eng. Chem. Process Des. Dev. 17
// (1978) 324: the mixture behaves as a pure fluid with its pseudo-critical data.
#pragma once

#include <cstdint>

#include "compounds/eos/lee_kesler.h"
#include "mixtures/composition/vocabulary.h"
#include "mixtures/models/lee_kesler_table.h"

namespace kalvor {

/// The gas or the liquid root of a mixture at p (bar) and T (K). It is read from the tables in the dense region, where
/// the equation is hard to solve, and solved elsewhere.
///
/// A liquid below its saturation pressure has the compressibility factor of the saturated liquid, and one above its
/// critical temperature that of the critical point, so that phase equilibria can be searched across those limits.
/// Above the critical pressure there is one fluid, whose root the liquid shares with the gas from the critical
/// temperature up.
class LeeKeslerPhase {
 public:
  /// How the liquid of a mixture no heavier than methane is taken. For its properties it passes on into the gas above
  /// the critical pressure. The fugacity coefficients from which splits and saturation points are found keep it a
  /// simple fluid throughout: two nearly equal phases near the critical point are not to be told apart by where the
  /// one fluid turns from the other.
  enum class LightLiquid : std::uint8_t { PassesIntoGas, SimpleFluid };

  LeeKeslerPhase(const PseudoCritical& critical, MixPhase phase, double p, double T,
                 LightLiquid light = LightLiquid::PassesIntoGas);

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
  double ReferenceZ() const;

 private:
  double SimpleLnFug() const { return simple_.FiFunc(roots_.simple.Vr, roots_.simple.Z); }
  double ReferenceLnFug(const lee_kesler::Root& root) const { return reference_.FiFunc(root.Vr, root.Z); }

  double Tc_, omega_, Tr_;
  lee_kesler::Isotherm simple_, reference_;
  /// The liquid of a mixture no heavier than methane is a simple fluid, but where it passes on into the gas the
  /// reference fluid comes in towards the critical temperature above the critical pressure: 0 to 1.
  double reference_share_;
  bool from_tables_;
  double pressure_ratio_ = 1.0;
  LeeKeslerRoots roots_;
};

}  // namespace kalvor
