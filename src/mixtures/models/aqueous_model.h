#pragma once

#include <cmath>

#include "mixtures/composition/composition.h"
#include "mixtures/models/ph_bracket.h"
#include "mixtures/models/phase_model.h"

namespace kalvor {

/// The share of a liquid's water that is ice, and so no solvent. A flash on the melting line sets it for its duration.
inline double IceFraction = 0.0;

/// While this is on, a liquid's species settle only as far as a trial split needs, which does no more than start a
/// search that iterates to a tolerance of its own.
inline bool RoughSpeciation = false;

/// How closely a solution's ionic strength settles, relative: that of the species and of a flash, and the rough one of
/// the searches whose pH is no finer. Stopped at 10 %, the vapour over a solution of NH3 and CO2 halved where the
/// count of passes changed, and its enthalpy fell by up to 7 kJ/kg with a rise of 0.05 K.
inline constexpr double kSettledIonicStrength = 1e-4, kRoughIonicStrength = 0.1;

/// Where the Debye-Hueckel parameter takes the density and the dielectric constant of water from.
enum class SolventState {
  Saturated = 0,   ///< the saturated liquid and a correlation in T
  AtPressure = 1,  ///< the steam tables at p and T, as a volume needs
};

/// A liquid as a solution of gases and electrolytes in water, after Edwards, Maurer, Newman and Prausnitz, AIChE J. 24
/// (1978) 966. What it finds of the species stays in the liquid's `Aqueous()`.
///
/// The fugacity coefficient of a soluble gas refers to its molality. That of any other compound but water is huge or
/// tiny, so that it stays in the vapour or in the liquid.
class TAqueousModel : public TPhaseModel {
 public:
  std::string_view ClassName() const override { return "TAqueousModel"; }

  /// All 0 unless the route is an aqueous one; the ideal-gas route leaves out the activity coefficients.
  PositionVector CalcFugCoefs(TComposition& mix, MixPhase phase, double p, double T, TrialPH* trial) const override;
  double MolalityFactor(const TComposition& mix, int position, double T, double fH2O) const override;
  /// Above the critical temperature: the pseudo saturation pressure for water, else 0.
  double pSatPureLiq(int position, PhaseState& state, double T) const override;

  /// Finds the molalities of the species, and with them pH and activities. With a `trial` it keeps the activities and
  /// gives the charge balance at that pH.
  static void DetermineAqueousCompounds(TComposition& liquid, double p, double T, TrialPH* trial = nullptr);

  /// The activities that go with a set of molalities.
  static Activities ActivitiesOf(const SpeciesVector& molality, double p, double T,
                                 SolventState solvent = SolventState::Saturated);
  /// Brings the liquid's activities and its carbamate up to date with its molalities.
  static void CalculateGammas(TComposition& liquid, double p, double T);
  /// Makes the liquid an ideal solution without carbamate.
  static void ResetGammas(TComposition& liquid);

  /// Starts from an ideal solution and alternates between `findPH(start)`, which leaves the liquid's species at a pH
  /// where its charges balance and returns the slope of the balance there (0 if it has none), and new activities,
  /// until the ionic strength moves by less than `tolerance`, relative. That can be no finer than the search for the
  /// pH allows. The first search scans upward; each later one walks from the last pH. Returns the number of passes;
  /// one more than `limit` if it gave up.
  template <class FindPH>
  static int IterateIonicStrength(TComposition& liquid, double p, double T, int limit, double tolerance,
                                  const FindPH& findPH) {
    constexpr double kDilute = 1e-4;  // mol/kg
    constexpr double kLowestPH = -4.0, kCoarseStep = 6.0;
    // Without a slope, a walk's first step is the last move of the pH, within these bounds; the first walk's is 0.01.
    constexpr double kShortestWalk = 1e-7, kLongestWalk = 0.5;
    ResetGammas(liquid);
    double previous = 0.0;
    double move = 0.01, slope = 0.0;
    for (int pass = 1;; ++pass) {
      const double lastPH = liquid.Aqueous().pH;
      slope = findPH(pass == 1 ? PHStart{kLowestPH, kCoarseStep}
                               : PHStart{lastPH, LimitToRange(kShortestWalk, kLongestWalk, move), false, slope});
      if (pass > 1) move = std::abs(liquid.Aqueous().pH - lastPH);
      const double I = RelaxGammas(liquid, p, T, pass);
      if (I < kDilute || std::abs(I - previous) / I < tolerance || pass > limit) return pass;
      previous = I;
    }
  }

  /// The Debye-Hueckel parameter for natural logarithms, (kg/mol)^0.5.
  static double DebyeHueckelA(double p, double T, SolventState solvent);
  /// The ion product of water, (mol/kg)^2.
  static double KWater(double T);

 private:
  static void DetermineUndissociatedFractions(TComposition& liquid, double p, double T, TrialPH* trial);
  /// `CalculateGammas`, damped more with every pass. Returns the ionic strength.
  static double RelaxGammas(TComposition& liquid, double p, double T, int pass);
};

}  // namespace kalvor
