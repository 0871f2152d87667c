// Splits a mixture compound by compound, by the factors of a named list. Outlet 1 is what is taken out.
#include "flowsheet/equipment_call.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/standard_mixtures.h"

namespace kalvor {
namespace {

struct TSeparator : TEquip {
  static constexpr EquipKind kKind{.ClassName = "TSeparator",
                                   .EquipLabel = "Separator",
                                   .FluidPrefix = "SEP_SEP",
                                   .SecondPrefix = "SEP_REM",
                                   .Roles = OutletRoles::Separated,
                                   .FastThermodynamics = false};
  using TEquip::TEquip;
};

// A factor a hair below 0 passes as rounding and is cut to 0 in Split. The upper limit stays short
// of 1, so at least 1e-9 of each compound present goes to the remainder.
constexpr double kLowestFactor = -1e-9, kHighestFactor = 0.999999999;

/// Normalises the amounts of one side and returns their sum. A side with next to nothing becomes water, so that it
/// still has properties.
double Close(TComposition& side) {
  constexpr double kNextToNothing = 1e-9;  // kmol per kg of feed
  double amount = 0.0;
  // Summed before the side is normalised, as the fractions no longer hold the amounts afterwards.
  for (const double n : side.Fractions) amount += n;
  if (amount > kNextToNothing) {
    side.SelfNormalise();
  } else {
    side.Assign(*SteamVapour);
  }
  // Still the amount before any swap for water, so a side that was nearly empty carries at most
  // about 1.8e-8 kg per kg of feed.
  return amount;
}

/// Returns the share of the feed's mass that is separated.
double Split(const TComposition& feed, const TComposition& factors, TComposition& separated, TComposition& remainder) {
  separated.Zero();
  remainder.Zero();
  // Kmol in one kg of feed, which puts both sides on a common basis of feed mass.
  const double nFeed = DivDbl(1.0, feed.MW());
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    const double f = factors[i];
    GeneralRangeCheck("Separation factor for a given compound out of bounds.", f, kLowestFactor, kHighestFactor);
    // With a feed of 20 kg/kmol, a mole fraction of 0.4 and a factor of 0.9, 0.05 * 0.4 * 0.9 =
    // 0.018 kmol is separated and 0.002 kmol remains.
    separated[i] = std::max(nFeed * feed[i] * f, 0.0);
    remainder[i] = std::max(nFeed * feed[i] * (1.0 - f), 0.0);
  }
  Close(remainder);
  const double nSeparated = Close(separated);
  // The molar mass is read after Close, when the fractions are normalised. If the 0.018 kmol above
  // were all, at 16 kg/kmol, the share would be 0.288.
  return separated.MW() * nSeparated;
}

// Both outlets take the pressure and temperature that the caller gives; no energy balance links
// them to the inlet.
void Separate(const EquipmentCall& call, const KalvorVariant& stream, const KalvorVariant& factorList, double pSep,
              double tSep, double pRem, double tRem) {
  call.Check(": Pressure(Sep)OutOfBounds", pSep, kLowestEquipPressure, kHighestEquipPressure);
  call.Check(": Pressure(Rem)OutOfBounds", pRem, kLowestEquipPressure, kHighestEquipPressure);
  call.Step(": InletStreamNameNotFound");
  const std::string inlet = InletName(stream);
  // Held by value, so that updating the equipment list below cannot change it.
  const StreamState upstream = RequireStreamOwner(inlet).Stream();
  const TComposition feed = NamedGas(inlet);
  auto& separator = UpdateEquipmentList<TSeparator>(call.NoEquip, feed.PureCompoundID);
  // There are two outlets, so the inlet is compared with both names: a separator must not feed
  // itself.
  if (inlet == call.Name || inlet == separator.FluidRem()) call.FailOnNamingConflict();
  if (feed.PureCompoundID != id::kNone) throw ESimError("Separator routine not allowed for pure compound streams");

  // A composition serves here as a plain table with one factor per compound; its entries need not
  // add up to 1.
  const TComposition& factors = *GetServerComposition({&Workbook().SepFactors}, NormalName(TextOf(factorList)));
  TComposition& separated = separator.Out(1).Composition;
  TComposition& remainder = separator.Out(2).Composition;
  const double mSep = Split(feed, factors, separated, remainder) * upstream.m;
  separator.CopyInletValues(1, upstream);

  call.Step(": Hpt(Sep)_Error");
  separator.SetOutletValues(1, StateAtpt(separated, mSep, pSep, tSep));
  call.Step(": Hpt(Rem)_Error");
  // The remainder's flow is found by difference, so the two outlets add up to the inlet's flow.
  separator.SetOutletValues(2, StateAtpt(remainder, upstream.m - mSep, pRem, tRem));
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Separator_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet,
                                      KalvorVariant SepFactors, double pSep, double tSep, double pRem, double tRem) {
  return EquipmentFunction<TSeparator>(Result, NoEquip, Separate, Inlet, SepFactors, pSep, tSep, pRem, tRem);
}
