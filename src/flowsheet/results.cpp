// The exports that read an equipment without calculating it.
#include <functional>

#include "flowsheet/equipment_call.h"
#include "worksheet/recalculation.h"

namespace kalvor {
namespace {

// `read` may be a function or a pointer to a member such as &TEquip::Duty, as std::invoke takes
// both. A number without equipment, and equipment that has failed, give the error value, so no
// stale result gets out.
template <class Read>
double EquipResult(int NoEquip, const Read& read) {
  return Guarded(ErrorValue, {}, [&] {
    const TEquip* equip = GetEquipOfEitherSign(NoEquip);
    return equip != nullptr && !equip->Failed() ? std::invoke(read, *equip) : ErrorValue();
  });
}

// Only 1 selects the first outlet. Any other number, 0 and 3 included, reads the second.
double OutletResult(int NoEquip, int outlet, double StreamState::*value) {
  return EquipResult(NoEquip, [=](const TEquip& equip) { return equip.Out(outlet == 1 ? 1 : 2).*value; });
}

// Returns the equipment number with a sign and remembers it for the next call. For equipment 7 a
// trigger with '+' gives 7 and one with '-' gives -7; any other text flips what is stored, so 7
// becomes -7 and then 7 again. A text with both signs counts as '+'. The equipment is looked up
// before TriggerValue is indexed by its number.
double SignedNumber(int NoEquip, const KalvorVariant& trigger) {
  if (GetEquip(NoEquip) == nullptr) return kErrorResult;
  const std::string text = TextOf(trigger);
  int& value = FlowsheetWorkbook().FlowSheet.TriggerValue[NoEquip];
  if (text.find('+') != std::string::npos) return value = NoEquip;
  if (text.find('-') != std::string::npos) return value = -NoEquip;
  return value = -value;
}

/// One of the exports that name an outlet 2.
struct SecondOutlet {
  bool (*exists)(const TEquip& equip);
  /// The result without a workbook or a valid number, which follows it.
  std::string_view failure;
  /// The result for equipment without such an outlet, as a format for its number.
  std::string_view refusal;
};

// Wider than the two below: it accepts a splitter as well as equipment with a liquid outlet. Its
// refusal appends the bare number, as in "No Second Stream7".
constexpr SecondOutlet kSecondStream{
    [](const TEquip& equip) { return equip.Kind.Roles == OutletRoles::Split || equip.HasLiquidOutlet(); },
    "No Second Stream", "No Second Stream%d"};
// The refusals here and below pad the number to four places, so 7 is preceded by three blanks.
constexpr SecondOutlet kLiquid{[](const TEquip& equip) { return equip.HasLiquidOutlet(); }, "No Liquid stream",
                               "Equipment numbered %4d does not have a liquid outlet flow."};
constexpr SecondOutlet kRemainder{[](const TEquip& equip) { return equip.Kind.Roles == OutletRoles::Separated; },
                                  "No Separated stream", "Equipment numbered %4d is not a component splitter."};

// The checks run from the number to the equipment, then to its kind, then to its state, and each
// has its own message. Equipment of the wrong kind is therefore refused as such even when it has
// failed. The same failure text serves a number out of range and an error raised inside the guard.
KalvorVariant* SecondOutletName(KalvorVariant* result, int NoEquip, const SecondOutlet& outlet) {
  const auto failure = [&] { return Numbered(outlet.failure, NoEquip); };
  return GuardedVariant(result, failure, {}, [&] {
    if (NoEquip < 1 || NoEquip > kLastEquipNumber) return failure();
    TEquip* equip = GetEquip(NoEquip);
    if (equip == nullptr) return Format("Equipment numbered %4d does not exists.", NoEquip);
    if (!outlet.exists(*equip)) return Format(outlet.refusal, NoEquip);
    // Its outlets fail together.
    if (equip->Failed()) return equip->Failure;
    // Toggling changes the equipment, so it comes last: a call that ends in a message leaves the
    // sign as it was. The sign follows the name in the returned text.
    return equip->Out(2).Name + SignChar(equip->ToggleRecalcSign());
  });
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL SecondStream_(KalvorVariant* Result, int32_t NoEquip) {
  return SecondOutletName(Result, NoEquip, kSecondStream);
}

KalvorVariant* KALVOR_CALL Liquid_(KalvorVariant* Result, int32_t NoEquip) {
  return SecondOutletName(Result, NoEquip, kLiquid);
}

KalvorVariant* KALVOR_CALL FluidRem_(KalvorVariant* Result, int32_t NoEquip) {
  return SecondOutletName(Result, NoEquip, kRemainder);
}

// Missing equipment and an error raised on the way give the same kErrorResult.
double KALVOR_CALL ET_(int32_t NoEquip, KalvorVariant Trigger) {
  return Guarded(kErrorResult, {}, [&] { return SignedNumber(NoEquip, Trigger); });
}

double KALVOR_CALL MEquip_(int32_t NoEquip, int32_t Outlet) { return OutletResult(NoEquip, Outlet, &StreamState::m); }
double KALVOR_CALL pEquip_(int32_t NoEquip, int32_t Outlet) { return OutletResult(NoEquip, Outlet, &StreamState::p); }
double KALVOR_CALL TEquip_(int32_t NoEquip, int32_t Outlet) { return OutletResult(NoEquip, Outlet, &StreamState::t); }
double KALVOR_CALL HEquip_(int32_t NoEquip, int32_t Outlet) { return OutletResult(NoEquip, Outlet, &StreamState::h); }
double KALVOR_CALL XEquip_(int32_t NoEquip, int32_t Outlet) { return OutletResult(NoEquip, Outlet, &StreamState::x); }
// Duty and power belong to the equipment as a whole, so these two take no outlet number.
double KALVOR_CALL DutyEquip_(int32_t NoEquip) { return EquipResult(NoEquip, &TEquip::Duty); }
double KALVOR_CALL PowerEquip_(int32_t NoEquip) { return EquipResult(NoEquip, &TEquip::Power); }
