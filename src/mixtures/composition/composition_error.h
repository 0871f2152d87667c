#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kalvor {

/// Why a composition refuses. The comments name the values and the text that the error shows.
enum class CompositionFault {
  Stated = 99,                  ///< the text is the whole message
  PressureOutOfRange = 100,     ///< p, and t or `kNotGiven`
  TemperatureOutOfRange = 101,  ///< t, and p or `kNotGiven`
  AbsoluteTemperature = 120,    ///< T; the compound's name
  PressureTooLow = 121,         ///< p
  NotAFlowsheetCompound = 122,  ///< the compound ID
  ImpossibleSolids = 123,
  SourceNotZeroed = 124,
  QualityOutOfRange = 125,   ///< x
  LiquidNotPureWater = 130,  ///< the water fraction
  InputStillOpen = 131,
  NoInputToClose = 132,
  InputNotOpen = 133,
  NegativeAmount = 134,  ///< the amount; the compound's name
  NotInitialised = 140,
  EmptyMixture = 141,
  NoMixtureMolarMass = 142,
  NegativeSolidAmount = 144,  ///< the amount; the solid's name
  EmptySolids = 146,
  NoSolidsMolarMass = 147,
  NoFuelMolarMass = 148,
  NegativeFuelAmount = 154,  ///< the amount; the fuel element's name
  FuelUnknown = 155,
  SlagTooLean = 201,                   ///< the sum of SiO2 and Al2O3
  ViscosityAboveBubblePoint = 202,     ///< t and the bubble temperature
  ConductivityAboveBubblePoint = 203,  ///< t and the bubble temperature
  PhaseOfAnotherClass = 301,
};

/// Raises the error of a composition, titled with the routine on top of the `Pile`.
[[noreturn]] void CompositionError(CompositionFault code, std::initializer_list<double> values = {},
                                   std::string_view text = {});

/// Raises the error for amounts that cannot be normalised: the two lines of `heading`, then the `listing` of the
/// composition.
[[noreturn]] void UnnormalisedCompositionError(std::initializer_list<std::string_view> heading,
                                               std::span<const std::string> listing);

}  // namespace kalvor
