// The frame of every equipment function. kinds/valve.cpp shows how it is used.
//
// A function is a row of steps. Each first puts its text into `ErrorName`, and when it raises, that text and the
// equipment number are the function's result. Workbooks test for these texts, so their irregular spelling must stay.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "flowsheet/flowsheet.h"
#include "foundation/error.h"
#include "foundation/scoped_value.h"
#include "kalvor/kalvor.h"
#include "worksheet/error_value.h"
#include "worksheet/export_guard.h"
#include "worksheet/name_resolution.h"
#include "worksheet/named_gas.h"

namespace kalvor {

inline constexpr double kLowestEquipPressure = 0.007;    ///< bar
inline constexpr double kHighestEquipPressure = 1000.0;  ///< bar
/// Less than this is no flow: it has no state that would bind the outlet.
inline constexpr double kSmallestFlow = 1e-9;

/// Empties the text for a value within its bounds. For any other it appends the bound and tells the user; the
/// calculation then goes on with the value as it is.
void CheckData(std::string& Text, double Value, double Lower, double Upper);

/// The text of a stream argument as an inlet keeps it.
inline std::string InletName(const KalvorVariant& stream) { return NormalName(TextOf(stream)); }

/// The number of the equipment whose function runs; 0 between calls.
inline int NoEquipInProgress = 0;

/// Raised for an inlet fed by equipment whose last call failed.
class EFailedInlet : public ESimError {
 public:
  explicit EFailedInlet(const TEquip& feed) : ESimError("An inlet comes from failed equipment."), Cause(feed.Cause) {}
  /// The failure upstream that the equipment failed for.
  std::string Cause;
};

/// The equipment that publishes a stream. Raises with the message when there is none, and when that equipment has
/// failed, unless it is the equipment in progress, which may read its own last good outlet.
StreamOwner RequireStreamOwner(std::string_view name, std::string_view message = "InletStreamNameNotFound");
/// The same for an inlet that may be left without a stream.
StreamOwner FindSoundStreamOwner(std::string_view name);
/// The same for a stream that `EquipmentCall::TakeRecycledInlet` may have found recycled: its equipment may have
/// failed.
StreamOwner RequireInletOwner(std::string_view name, bool recycled,
                              std::string_view message = "InletStreamNameNotFound");

/// One call of an equipment function.
class EquipmentCall {
 public:
  EquipmentCall(const EquipKind& kind, int number)
      : NoEquip(number), Name(Numbered(kind.FluidPrefix, number)), kind_(kind) {}

  const int NoEquip;
  /// The name of outlet 1.
  const std::string Name;

  /// Begins a step, whose text is `Name` and the keyword.
  void Step(std::string_view keyword) const { ErrorName.assign(Name).append(keyword); }
  /// Begins a step and fails in it.
  [[noreturn]] void Fail(std::string_view keyword, std::string_view message) const;

  /// What the option stands for in a table of `Keyword`s.
  template <class Table>
  auto Option(const KalvorVariant& option, const Table& table) const {
    const std::string text = TextOf(option);
    Step(": UnknownCalcOption(" + text + ")");
    return MeaningOf(text, table);
  }

  /// The same under the step in progress. Unlike `MatchKeyword` it sets no error code.
  template <class Table>
  static auto MeaningOf(std::string_view text, const Table& table) {
    for (const auto& entry : table) {
      if (SameText(entry.text, Trim(text))) return entry.meaning;
    }
    throw ESimError("Unknown CalcOption");
  }

  /// A step that is `CheckData`.
  void Check(std::string_view keyword, double value, double lower, double upper) const;
  void CheckPressure(double p, double highest = kHighestEquipPressure) const;
  /// For equipment that works on the saturation line: up to the critical pressure of water.
  void CheckSubcriticalPressure(double p) const;

  /// Fail when the outlet pressure lies above the inlet's: a stream that is given no work cannot climb. An outlet
  /// within a millionth of the inlet keeps its pressure.
  void RequireNoPressureRise(double pInlet, double pOutlet) const;
  /// The same for equipment that joins streams, against the lowest inlet that carries flow.
  void RequireNoPressureRise(std::initializer_list<StreamState> inlets, double pOutlet) const;
  /// Fail when a machine that takes work in, a compressor or a pump, is asked for a lower pressure.
  void RequireNoPressureFall(double pInlet, double pOutlet) const;

  /// Fails when the inlet is named like outlet 1. With a sign behind it the name passes, and the last outlet is read.
  void CheckNotOwnOutlet(std::string_view inlet) const;
  /// Fails with the code `IdenticalNames` in the step of that name.
  [[noreturn]] void FailOnNamingConflict() const;

  /// The composition of outlet 1. Fails when a fuel or an oxidant of the same name would hide it from other cells.
  TComposition& OwnComposition(TEquip& equip) const;

  /// Finds the stream that feeds inlet 1 and takes over its name and its state.
  void ConnectInlet(TEquip& equip, std::string_view inlet) const;

  /// The usual opening of equipment that one fluid passes through: finds or creates it, connects inlet 1 and gives the
  /// outlet the fluid, which is `resolve`d from the inlet's name.
  template <class Class>
  Class& PassThrough(const KalvorVariant& stream,
                     TComposition& (&resolve)(std::string_view) = ResolveComposition) const {
    const std::string inlet = InletName(stream);
    const TComposition fluid = NormalisedCopy(resolve(inlet));
    Class& equip = UpdateEquipmentList<Class>(NoEquip, fluid.PureCompoundID);
    ConnectInlet(equip, inlet);
    OwnComposition(equip).Assign(fluid);
    return equip;
  }

  /// Makes the result of a call that does not fail the number -9999 instead of the outlet's name.
  void ReportNoFlow() { no_flow_ = true; }

  /// Fails when a stream argument is the result of equipment that has failed. Equipment that closes a recycle looks at
  /// its inlets itself, with `TakeRecycledInlet`.
  void ScreenInlet(const KalvorVariant& stream) const;
  template <class Number>
  void ScreenInlet(const Number& /*value*/) const {}

  /// For equipment that closes a recycle. A stream that comes back to the inlet from its outlet, through equipment that
  /// has failed, is read as that equipment left it when it last worked, under its name in the last call; the loop
  /// then settles again once the failure is mended. Returns whether `name` is now such a stream, whose owner may be
  /// found although it has failed. Other failed streams fail the call.
  bool TakeRecycledInlet(int inlet, std::string& name) const;

  /// Runs the steps and gives the function's result.
  template <class Steps>
  KalvorVariant Run(const Steps& steps) {
    ErrorName.clear();
    TEquip* kept = nullptr;
    try {
      const ScopedValue route(Thermodynamics, kind_.FastThermodynamics ? Thermo::FastThermodynamics : Thermodynamics);
      const ScopedValue inProgress(NoEquipInProgress, NoEquip);
      kept = KeepResults();
      steps(*this);
    } catch (const EFailedInlet& failed) {
      cause_ = failed.Cause;
      failure_ = Numbered(Name + ": InletFailed(" + failed.Cause + ")", NoEquip);
    } catch (const std::exception&) {
      failure_ = Numbered(ErrorName, NoEquip);
    }
    return Finish(kept);
  }

 private:
  /// The equipment of this call, whose results it keeps; none when it is yet to be made, of this kind.
  TEquip* KeepResults() const;
  /// The sign, and the result. After a failure `kept` gets its results back, once the test for a settled recycle has
  /// seen the outlet as the call left it.
  KalvorVariant Finish(TEquip* kept) const;

  const EquipKind& kind_;
  std::optional<std::string> failure_;
  /// Set when the call failed for a failed inlet.
  std::optional<std::string> cause_;
  bool no_flow_ = false;
};

/// The body of an equipment export: `steps(call, arguments...)` within the frame and the export guard.
template <class Class, class Steps, class... Arguments>
KalvorVariant* EquipmentFunction(KalvorVariant* result, int NoEquip, const Steps& steps,
                                 const Arguments&... arguments) noexcept {
  const auto real = [](const auto& argument) {
    if constexpr (std::is_floating_point_v<std::remove_cvref_t<decltype(argument)>>) {
      return argument;
    } else {
      return 0.0;
    }
  };
  const auto refusal = [=] {
    return Numbered(Numbered(Class::kKind.FluidPrefix, NoEquip) + ": InvalidInput", NoEquip);
  };
  return GuardedVariant(result, refusal, {real(arguments)...}, [&] {
    return EquipmentCall(Class::kKind, NoEquip).Run([&](EquipmentCall& call) {
      (call.ScreenInlet(arguments), ...);
      steps(call, arguments...);
    });
  });
}

}  // namespace kalvor
