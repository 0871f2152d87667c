// The Lee-Kesler equation for mixtures, after Ploecker, Knapp and Prausnitz, Ind. Eng. Chem. Process Des. Dev. 17
// (1978) 324: the mixture behaves as a pure fluid with its pseudo-critical data.
#pragma once

#include <cstdint>
#include <optional>

#include "compounds/eos/lee_kesler.h"
#include "mixtures/composition/vocabulary.h"
#include "mixtures/models/lee_kesler_table.h"

namespace kalvor {

/// The reduced pressure from which a phase is read from the Lee-Kesler tables, which come in over the tenth above it.
inline constexpr double kTablesFromReducedPressure = 0.7;
/// The outer edges of the tables, in reduced temperature and pressure: at these a phase passes from the tables to the
/// equation at once.
inline constexpr double kTablesColdestTr = 0.3, kTablesHottestTr = 4.0, kTablesHighestPr = 10.0;

/// While this holds an acentric factor, a liquid below its saturation pressure is held at the reduced saturation
/// pressure of a fluid of that acentric factor instead of at its own. The phase model's liquid of a compound alone is
/// so held where it stands for a fluid of nearly that compound, at the reduced state of that fluid.
inline std::optional<double> LiquidHeldAsOfAcentricFactor;

/// Whether the gas's Z, where it is read from the tables, bends between the reduced states (pr1, Tr1) and (pr2, Tr2)
/// within their outer edges: where it passes from one cell of the tables to the next, its slopes, and those of every
/// property read from it, bend. The tables come in level in their share, so the pressure from which they do is none.
bool GasBendsInTablesBetween(double pr1, double Tr1, double pr2, double Tr2);
/// The same for the liquid, which takes in the tables level in its share from 0.9 of the critical temperature up, and
/// also where it passes an outer edge of the tables, at which it goes over from them to the equation at once.
bool LiquidBendsInTablesBetween(double pr1, double Tr1, double pr2, double Tr2);

/// The gas or the liquid root of a mixture at p (bar) and T (K). It is read from the tables in the dense region, where
/// the equation is hard to solve, and solved elsewhere. The tables are not quite the equation: a cold liquid's volume
/// lies up to 0.2 % off, a gas's next to the critical temperature up to 4 %. So from 0.7 of the critical pressure the
/// equation passes over into the tables smoothly over the tenth of that pressure above. A liquid, whose volume hardly
/// moves with the pressure, would still rise in volume there, so it keeps the equation up to 0.9 of the critical
/// temperature and takes in the tables by 0.95.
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

  double Z() const { return Blend(&LeeKeslerPhase::ZOf); }
  /// H - H ideal, kJ/kmol.
  double EnthalpyDeparture() const { return Blend(&LeeKeslerPhase::EnthalpyDepartureOf); }

  /// The enthalpy departure as above, the logarithm of the fugacity coefficient of the phase as a whole, and its
  /// derivative by the acentric factor: each fluid's departures at a root share their exponential term.
  struct FugacityTerms {
    double enthalpyDeparture, lnFug, byOmega;
  };
  FugacityTerms Fugacity() const;
  double LnFug() const { return Fugacity().lnFug; }

  /// The pressure of the root over the one asked for: above 1 for a liquid that was taken at its saturation pressure.
  double PressureRatio() const { return pressure_ratio_; }
  bool FromTables() const { return from_tables_; }
  /// Whether the equation's roots, where they are taken, were found: below the critical temperature a gas's search
  /// ends short of a root where the isotherm has no gas at the pressure, and its last point stands in.
  bool RootsFound() const { return !(table_share_ < 1.0) || (roots_.simple.converged && roots_.reference.converged); }
  /// How far the tables have come in by the pressure alone, whatever the temperature: 0 to 1.
  double TablesByPressure() const { return tables_by_pressure_; }
  double ReferenceZ() const { return Blend(&LeeKeslerPhase::ReferenceZOf); }

 private:
  /// The roots of the equation where the tables are not taken alone.
  void Solve(const PseudoCritical& critical, MixPhase phase, const lee_kesler::ReducedState& state);

  // The properties of one set of roots.
  double ZOf(const LeeKeslerRoots& roots) const;
  double ReferenceZOf(const LeeKeslerRoots& roots) const;
  double EnthalpyDepartureOf(const LeeKeslerRoots& roots) const;
  FugacityTerms FugacityTermsOf(const LeeKeslerRoots& roots) const;

  /// A property of the equation's roots and of the tables', by the tables' share.
  template <class Value>
  Value Blend(Value (LeeKeslerPhase::*property)(const LeeKeslerRoots&) const) const;

  /// ln phi of the reference fluid at a root of the set `roots`.
  double ReferenceLnFug(const LeeKeslerRoots& roots, const lee_kesler::Root& root) const;
  /// ln (psat / p) of roots read at a saturation pressure psat above the state's, else 0.
  double BelowSaturation(const LeeKeslerRoots& roots) const;

  double Tc_, omega_, Tr_, pr_;
  lee_kesler::Isotherm simple_, reference_;
  /// The liquid of a mixture no heavier than methane is a simple fluid, but where it passes on into the gas the
  /// reference fluid comes in towards the critical temperature above the critical pressure; that of a mixture a
  /// little heavier takes it in by its critical temperature: 0 to 1.
  double reference_share_;
  bool from_tables_;
  /// 0 where the equation is solved, 1 where the tables alone are taken.
  double table_share_ = 0.0;
  double tables_by_pressure_ = 0.0;
  double pressure_ratio_ = 1.0;
  LeeKeslerRoots roots_, table_roots_;
};

}  // namespace kalvor
