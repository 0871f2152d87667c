#pragma once

#include <cstdint>
#include <initializer_list>

namespace kalvor {

/// Names one further property that a temperature inverse is to leave in `ExtraOutputs`.
enum class ExtraOutput : std::int32_t { None = 0, G = 1, H = 2, S = 3, V = 4 };

/// Gibbs energy, enthalpy, entropy and volume of the state that a temperature inverse found; 0 where not asked for.
struct ExtraOutputValues {
  double G = 0.0;
  double H = 0.0;
  double S = 0.0;
  double V = 0.0;

  /// The value that `selector` names; null when it names none.
  constexpr double* Slot(ExtraOutput selector) {
    switch (selector) {
      case ExtraOutput::G: return &G;
      case ExtraOutput::H: return &H;
      case ExtraOutput::S: return &S;
      case ExtraOutput::V: return &V;
      default: return nullptr;
    }
  }
};

/// Shared by the temperature inverses of water, compounds, mixtures and fuels: read it right after the call.
inline constinit ExtraOutputValues ExtraOutputs;

/// Stores `property(selector)` for each selector that names a property other than the `given` one.
template <class Property>
void StoreExtraOutputs(ExtraOutput given, ExtraOutput first, ExtraOutput second, Property property) {
  for (const ExtraOutput selector : {first, second}) {
    double* const slot = ExtraOutputs.Slot(selector);
    if (slot != nullptr && selector != given) *slot = property(selector);
  }
}

/// The rule of the pure fluids: all four are cleared, the slot of the `given` property receives the temperature found,
/// `t`, and the selected ones are stored.
template <class Property>
void PublishExtraOutputs(ExtraOutput given, double t, ExtraOutput first, ExtraOutput second, Property property) {
  ExtraOutputs = {};
  if (double* const slot = ExtraOutputs.Slot(given)) *slot = t;
  StoreExtraOutputs(given, first, second, property);
}

}  // namespace kalvor
