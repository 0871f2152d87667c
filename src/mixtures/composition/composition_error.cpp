/*
 * Turns a refused composition value into an ESimError whose lines explain the refusal.
 * CompositionError hands its code, values and text to DetailLines, which picks the message and
 * formats the numbers into it, and then throws under a title with the current routine's name.
 * UnnormalisedCompositionError goes past that table, since its caller brings heading and listing
 * ready-made. Both functions leave only by throwing, and the code decides how many values must
 * come along.
 */
#include "mixtures/composition/composition_error.h"

#include <string>
#include <vector>

#include "foundation/error.h"
#include "mixtures/composition/vocabulary.h"

namespace kalvor {
namespace {

using Lines = std::vector<std::string>;

/// The lines of a range error: the value refused and, when it is known, the other state variable.
Lines RangeLines(std::string refused, std::string_view otherFormat, double other) {
  // kNotGiven is matched exactly, so a caller without the other variable must pass that very
  // constant; two lines then come back instead of three.
  if (other == kNotGiven) return {std::move(refused), ""};
  return {std::move(refused), Format(otherFormat, other), ""};
}

// The position in `values` carries the meaning: index 0 is the refused value, index 1 the other
// state variable or the bubble temperature. Values that a message does not read are ignored.
Lines DetailLines(CompositionFault code, std::span<const double> values, const std::string& text) {
  const auto value = [values](int index) {
    // Checked before the span is read, because a code may be raised with too few values: one value
    // allows the range 0 to 0, none gives 0 to -1, which no index meets.
    GeneralIntRangeCheck("Value of a composition error", index, 0, static_cast<int>(values.size()) - 1);
    return values[index];
  };
  const auto first = [&value](std::string_view format) { return Format(format, value(0)); };
  // Kept as a lambda, because a second value comes only with some codes and must not be read for
  // the others.
  const auto bubblePoint = [&value] { return Format("Bubble point temperature = %10.1f .", value(1)); };

  using enum CompositionFault;
  switch (code) {
    case Stated: return {text};
    case PressureOutOfRange:
      // value(1) is evaluated before RangeLines can test it, so both range codes need two values
      // even when the second is kNotGiven.
      return RangeLines(first("Pressure out of range (0.001 - 1000 bar). p = %10.5f [bar]."),
                        "Temperature is %10.1f [°C].", value(1));
    case TemperatureOutOfRange:
      return RangeLines(first("Temperature out of range (-200 - 3000 °C). t = %10.1f [°C]."),
                        "Pressure is %10.1f [bar].", value(1));
    case AbsoluteTemperature:
      return {first("Absolute temperature out of range. T = %10.1f  [K]."), "", "Problem compound is: " + text};
    case PressureTooLow: return {first("Pressure too low. p = ,%10.4f  [bar]."), ""};
    case NotAFlowsheetCompound:
      // The ID travels as a double like the other values; %10.0f prints it without decimals, so 42
      // appears as 42 padded to ten places.
      return {first("Compound with ID=  %10.0f  not existing or included in run compound list. "), ""};
    case ImpossibleSolids: return {"No or impossible solid composition given."};
    case SourceNotZeroed: return {"Inlet general composition of Normalise procedure not zeroed."};
    case QualityOutOfRange: return {first("Mixture quality out of range (0 - 1). x = %10.5f [-]"), ""};
    case LiquidNotPureWater: return {first("Liquid must be pure H2O. Water mole fraction given =  %10.5f  [-]."), ""};
    case InputStillOpen: return {"General composition input mode not allowed here: close mixture input mode."};
    case NoInputToClose: return {"Must be in general composition input mode for closing general mixture input."};
    case InputNotOpen: return {"General composition not opened for input."};
    case NegativeAmount:
      return {first("Negative unnormalised composition given. Value given = %15.5f ."),
              "Problem compound is:  " + text + " ."};
    case NotInitialised: return {"General composition not initialised."};
    case EmptyMixture: return {"TComposition.Count= 0; no composition given. "};
    case NoMixtureMolarMass: return {"Status = 0 in TComposition"};
    case NegativeSolidAmount:
      return {first("Negative unnormalised solids composition given. Value given = %15.5f ."), "",
              "Problem compound is:  " + text + " ."};
    case EmptySolids: return {"TSolidComposition.Count= 0; no solids composition given."};
    case NoSolidsMolarMass: return {"TSolidComposition.status= 0 in TSolidComposition"};
    case NoFuelMolarMass: return {"TFuel.Status=0 in TFuel"};
    case NegativeFuelAmount:
      return {first("Negative unnormalised fuel composition given. Value given =  %15.5f ."),
              "Problem fuel element is:  " + text + " ."};
    case FuelUnknown: return {"To input LHV, fuel composition must be known."};
    case SlagTooLean: return {first("Sum of SiO2 and Al2O3 cont.in slag must be > 0.30 [kg/kg]. Sum =  %10.5f ."), ""};
    case ViscosityAboveBubblePoint:
      return {first("ViscLiq-function: Temperature above Bubble point . Temperature  = %10.1f . "), bubblePoint()};
    case ConductivityAboveBubblePoint:
      return {first("LambdaLiq-function: Temperature above Bubble point . Temperature  = %10.1f ."), bubblePoint()};
    case PhaseOfAnotherClass: return {"Class types of xmix, pvap and pliq are not identical"};
  }
  // Reached only by a number that is no enumerator, since each enumerator has a case that returns.
  return {};
}

}  // namespace

void CompositionError(CompositionFault code, std::initializer_list<double> values, std::string_view text) {
  const Lines lines = DetailLines(code, values, std::string(text));
  throw ESimError(Format("ERROR IN COMPOSITION PROPERTIES LIBRARY. ERROR FOUND IN ROUTINE: %s", CurrentRoutineName()),
                  lines);
}

void UnnormalisedCompositionError(std::initializer_list<std::string_view> heading,
                                  std::span<const std::string> listing) {
  // The blank lines come first: with a heading of two lines, the heading takes indices 4 and 5 and
  // the listing starts at 6.
  constexpr size_t kBlankLines = 4;
  Lines lines(kBlankLines);
  for (const std::string_view line : heading) lines.emplace_back(line);
  lines.insert(lines.end(), listing.begin(), listing.end());
  throw ESimError(Format("ERROR IN COMPOSITION LIBRARY FUNCTION%s", CurrentRoutineName()), lines);
}

}  // namespace kalvor
