// Chemical equilibrium of a gas by the law of mass action.
//
// The unknowns are the amounts X of the compounds that take part in a reaction, in kmol per kmol of feed. They satisfy
//
//   for each element e    sum of a_ec X_c = the atoms of e that these compounds have in the feed
//   for each reaction r   sum of nu_rc ln(phi_c p y_c) = ln Kp_r,   y_c = X_c / (inerts + sum of X)
//
// A damped Newton iteration solves this at fixed fugacity coefficients phi, and an outer loop renews those.
#include "mixtures/reaction/chemical_equilibrium.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "compounds/compound.h"
#include "compounds/elements.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/linear_equations.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// The elements up to helium are those that occur in gases.
constexpr int kLastGasElement = element::kHe;

struct Unknown {
  int position;
  /// Its coefficient in the last reaction that has it, by which its ln phi counts in the outer loop's test.
  int weight = 0;
  double phi = 1.0;
};

struct ElementBalance {
  int element;
  double atoms;
};

struct MassAction {
  struct Term {
    size_t unknown;
    int nu;
  };
  std::vector<Term> terms;
  double lnKp;
};

class EquationSet {
 public:
  EquationSet(const TComposition& feed, std::span<const ReactionSlot> reactions, double p, double t);

  const std::vector<Unknown>& Unknowns() const { return unknowns_; }
  /// The Newton step from X.
  TRootVec Step(const TRootVec& X) const;
  /// The normalised gas with the amounts X.
  void NewComposition(const TRootVec& X, TComposition& gas) const;
  void RenewFugacityCoefs(const TComposition& gas);

 private:
  size_t Size() const { return balances_.size() + laws_.size(); }
  int Atoms(size_t unknown, int element) const { return CompoundAt(unknowns_[unknown].position).ElementCount[element]; }
  double TotalAmount(const TRootVec& X) const { return std::accumulate(X.begin(), X.end(), inerts_); }

  void AddReaction(const ReactionSlot& slot);
  void AddElementBalances();
  TSimEq Jacobian(const TRootVec& X) const;
  TRootVec VectorFunction(const TRootVec& X) const;

  const TComposition& feed_;
  double p_;
  double t_;
  double inerts_ = 1.0;
  std::vector<Unknown> unknowns_;
  std::vector<ElementBalance> balances_;
  std::vector<MassAction> laws_;
};

EquationSet::EquationSet(const TComposition& feed, std::span<const ReactionSlot> reactions, double p, double t)
    : feed_(feed), p_(p), t_(t) {
  KALVOR_ROUTINE("TReactionsList.Initialise");
  for (const ReactionSlot& slot : reactions) AddReaction(slot);
  AddElementBalances();
  if (Size() < unknowns_.size()) {
    throw ESimError(kEquilibrateTitle, {"System underdetermined.", Format("Number of equations         = %3d.", Size()),
                                        Format("Number of unknown Compounds = %3d.", unknowns_.size())});
  }
  for (const Unknown& unknown : unknowns_) inerts_ -= feed[unknown.position];
}

void EquationSet::AddReaction(const ReactionSlot& slot) {
  std::vector<std::pair<int, int>> byPosition;
  slot.reaction->ForEachTerm([&](int ID, int nu) { byPosition.emplace_back(FindCmp(ID), nu); });
  std::ranges::sort(byPosition);

  MassAction law{.terms = {}, .lnKp = ELog(slot.reaction->KpReac(t_ + slot.deviation))};
  for (const auto& [position, nu] : byPosition) {
    const size_t index = std::ranges::find(unknowns_, position, &Unknown::position) - unknowns_.begin();
    if (index == unknowns_.size()) unknowns_.push_back({position});
    unknowns_[index].weight = nu;
    law.terms.push_back({index, nu});
  }
  laws_.push_back(std::move(law));
}

void EquationSet::AddElementBalances() {
  for (int element = 0; element <= kLastGasElement; ++element) {
    bool occurs = false;
    double atoms = 0.0;
    for (size_t c = 0; c < unknowns_.size(); ++c) {
      occurs = occurs || Atoms(c, element) != 0;
      atoms += Atoms(c, element) * feed_[unknowns_[c].position];
    }
    if (occurs) balances_.push_back({element, atoms});
  }
}

TRootVec EquationSet::VectorFunction(const TRootVec& X) const {
  TRootVec F;
  F.reserve(Size());
  for (const auto& [element, atoms] : balances_) {
    double missing = atoms;
    for (size_t c = 0; c < X.size(); ++c) missing -= Atoms(c, element) * X[c];
    F.push_back(missing);
  }
  const double total = TotalAmount(X);
  for (const MassAction& law : laws_) {
    double defect = law.lnKp;
    for (const auto& [c, nu] : law.terms) defect -= nu * ELog(unknowns_[c].phi * p_ * DivDbl(X[c], total));
    F.push_back(defect);
  }
  return F;
}

// A term of a reaction is differentiated by its own compound alone, as a central difference over 2 % of the amount.
TSimEq EquationSet::Jacobian(const TRootVec& X) const {
  const double total = TotalAmount(X);
  TRootVec slope(X.size());  // of ln y_c against X_c
  for (size_t c = 0; c < X.size(); ++c) {
    const double others = total - X[c];
    const double low = 0.99 * X[c];
    const double high = 1.01 * X[c];
    slope[c] = ELog(high / low * (others + low) / (others + high)) / (high - low);
  }

  TSimEq matrix(Size());
  size_t row = 0;
  for (const ElementBalance& balance : balances_) {
    for (size_t c = 0; c < X.size(); ++c) matrix(row, c) = Atoms(c, balance.element);
    ++row;
  }
  for (const MassAction& law : laws_) {
    for (const auto& [c, nu] : law.terms) matrix(row, c) = nu * slope[c];
    ++row;
  }
  // A surplus equation gets a slack variable in the first balance.
  for (size_t column = X.size(); column < Size(); ++column) matrix(0, column) = 1.0;
  return matrix;
}

TRootVec EquationSet::Step(const TRootVec& X) const {
  TSimEq matrix = Jacobian(X);
  TRootVec F = VectorFunction(X);
  TRootVec step;
  SolveLinearEquations(matrix, F, step);
  step.resize(X.size());
  return step;
}

void EquationSet::NewComposition(const TRootVec& X, TComposition& gas) const {
  gas.Zero();
  gas.Fractions = feed_.Fractions;
  for (size_t c = 0; c < X.size(); ++c) gas[unknowns_[c].position] = X[c];
  gas.SelfNormalise();
}

void EquationSet::RenewFugacityCoefs(const TComposition& gas) {
  for (Unknown& unknown : unknowns_) unknown.phi = gas.FugCoefComp(unknown.position, p_, t_);
}

/// Newton's method on amounts that must stay positive and may fall by many orders of magnitude.
class DampedNewton {
 public:
  explicit DampedNewton(const TRootVec& start) : X_(start), previous_(start) {}

  const TRootVec& Solve(const EquationSet& equations) {
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
      Damp();
      const double stepLength = Advance(equations.Step(X_));
      damping_ = stepLength < kUndampedStep ? 0.0 : kDamping;
      if (stepLength < kTolerance) break;
    }
    return X_;
  }

 private:
  static constexpr int kMaxPasses = 101;
  static constexpr double kTolerance = 1e-12;
  static constexpr double kDamping = 0.5;
  static constexpr double kUndampedStep = 1e-6;
  /// The most by which an amount is multiplied or divided in one pass.
  static constexpr double kLargestFactor = 50.0;
  static constexpr double kSmallestAmount = 1e-20;
  static constexpr double kLargestAmount = 1e20;

  void Damp() {
    for (size_t c = 0; c < X_.size(); ++c) {
      const double damped = (1.0 - damping_) * X_[c] + damping_ * previous_[c];
      X_[c] = LimitToRange(previous_[c] / kLargestFactor, previous_[c] * kLargestFactor, damped);
    }
    previous_ = X_;
  }

  /// Returns the length of the step.
  double Advance(const TRootVec& step) {
    for (size_t c = 0; c < X_.size(); ++c) X_[c] = LimitToRange(kSmallestAmount, kLargestAmount, X_[c] + step[c]);
    return std::sqrt(std::inner_product(step.begin(), step.end(), step.begin(), 0.0));
  }

  TRootVec X_;
  TRootVec previous_;
  double damping_ = kDamping;
};

}  // namespace

void Equilibrate_Isothermal(const TComposition& feed, std::span<const ReactionSlot> reactions, double p, double t,
                            TComposition& gas) {
  KALVOR_ROUTINE("TComposition.EquilibrateIsothermal.Equilibrate_Isothermal");
  constexpr double kSmallestStart = 1e-6;
  constexpr int kMaxOuterPasses = 20;
  constexpr double kSettledLnPhi = 0.01;
  constexpr double kNearlyIdeal = 0.2;

  EquationSet equations(feed, reactions, p, t);
  TRootVec start;
  for (const Unknown& unknown : equations.Unknowns()) start.push_back(std::max(gas[unknown.position], kSmallestStart));
  DampedNewton newton(start);

  double previousLnPhi = 0.0;
  for (int pass = 1;; ++pass) {
    GeneralIntRangeCheck("Too many iterations in EquilibrateIsothermal routine", pass, 1, kMaxOuterPasses);
    equations.NewComposition(newton.Solve(equations), gas);
    equations.RenewFugacityCoefs(gas);

    double lnPhi = 0.0;
    double nonIdeality = 0.0;
    for (const auto& [position, weight, phi] : equations.Unknowns()) {
      lnPhi += weight * ELog(phi);
      nonIdeality += std::abs(1.0 - phi) * gas[position];
    }
    if (std::abs(lnPhi - previousLnPhi) < kSettledLnPhi || nonIdeality < kNearlyIdeal) return;
    previousLnPhi = lnPhi;
  }
}

}  // namespace kalvor
