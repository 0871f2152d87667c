#pragma once

#include <memory>
#include <optional>
#include <typeinfo>

#include "mixtures/composition/composition.h"

namespace kalvor {

/// Raises when a phase composition is given and is not of the mixture's class.
inline void CheckSameClass(const TComposition& mixture, const TComposition* phase) {
  if (phase != nullptr && typeid(*phase) != typeid(mixture)) CompositionError(CompositionFault::PhaseOfAnotherClass);
}

/// A work mixture of the class and with the phase models of another, for the length of a scope.
///
/// For a plain mixture it lies on the stack; only a descendant, such as a gas that carries a fuel, takes the heap. It
/// converts to `TComposition&`, and `->` reaches its operations.
class Temporary {
 public:
  /// An empty mixture.
  explicit Temporary(const TComposition& like) : Temporary(like, nullptr) {}

  /// Stands for the mixture that the caller has `given`, if any, which must be of the same class.
  Temporary(const TComposition& like, TComposition* given) : mixture_(given) {
    CheckSameClass(like, given);
    if (given != nullptr) return;
    derived_ = like.NewOfDerivedClass();
    mixture_ = derived_ ? derived_.get() : &plain_.emplace(like.PhaseModels);
  }

  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  TComposition* get() const { return mixture_; }
  TComposition* operator->() const { return mixture_; }
  TComposition& operator*() const { return *mixture_; }
  operator TComposition&() const { return *mixture_; }
  double& operator[](int position) const { return (*mixture_)[position]; }

 private:
  TComposition* mixture_;
  std::unique_ptr<TComposition> derived_;
  std::optional<TComposition> plain_;
};

/// A `Temporary` that starts as a copy.
class TemporaryCopy : public Temporary {
 public:
  explicit TemporaryCopy(const TComposition& original) : Temporary(original) { original.AssignTo(**this); }
};

/// The vapour and the liquid of a flash: the caller's where given, temporaries otherwise.
struct TemporaryPhases {
  explicit TemporaryPhases(const TComposition& feed, Phases given = {}) : Vap(feed, given.Vap), Liq(feed, given.Liq) {}

  operator Phases() const { return {Vap.get(), Liq.get()}; }

  Temporary Vap;
  Temporary Liq;
};

}  // namespace kalvor
