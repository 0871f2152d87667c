// Injected water (inlet 2) cools steam (inlet 1) to a given temperature; the water flow follows.
#include "compounds/compound.h"
#include "flowsheet/equipment_call.h"
#include "flowsheet/mixing.h"
#include "foundation/guarded_math.h"

namespace kalvor {
namespace {

// Finds the water flow that brings steam to the target temperature, and sets the mixed outlet.
// Desuperheat looks up both inlet streams, Inject solves the enthalpy balance, and the results go
// to the equipment's inlets and outlet. The member shares holds the split between steam and water
// from one calculation to the next, so a flow imposed on the outlet can be divided before or after
// a new balance. The water flow goes on to the second inlet last, once the outlet is set.
struct TDesuperHeater : TEquip {
  static constexpr EquipKind kKind{
      .ClassName = "TDesuperHeater", .EquipLabel = "Desuperheater", .FluidPrefix = "FLUID_DESUP"};
  using TEquip::TEquip;
  TFlowsPropagater* Propagater() override { return &shares; }

  /// Splits a flow imposed on the outlet into steam and water as the last calculation did.
  TRatioInletStreamPropagater shares{*this};
  TSecondInletStreamPropagater SecondInletPropagater{*this};
};

/// A target this close to the steam's temperature, K, is that temperature.
constexpr double kSameTemperature = 0.01;

struct Injection {
  double mWater;
  StreamState outlet;
};

// Solves steam.m * steam.h + mWater * hWater = (steam.m + mWater) * hTarget for mWater. With 10 of
// steam at 3000 kJ/kg, water at 800 and a target of 2800, that is 200 / 2000 * 10 = 1 of water.
Injection Inject(const EquipmentCall& call, const TCompound& compound, const StreamState& steam, double hWater,
                 double p, double t) {
  const auto refuseWater = [&call] { call.Fail(" hWater>hSteam", "The water is too hot to cool the steam."); };
  if (hWater > steam.h) refuseWater();
  const double hTarget = compound.Hptg(Basis::PerKg, p, t);
  // Steam that only drops in pressure keeps its enthalpy but may change temperature, so t is
  // compared with the outlet at p, not with the inlet's temperature.
  if (hTarget > steam.h) {
    // Water only cools; a target at the steam's own temperature needs none.
    const StreamState outlet = StateAtph(compound, steam.m, p, steam.h);
    if (t > outlet.t + kSameTemperature) call.Fail(" tTarget>tSteam", "The target is hotter than the steam.");
    return {0.0, outlet};
  }
  // Water between the target and the steam in enthalpy passes the first check, but would make the
  // divisor below negative and so the water flow too.
  if (hWater > hTarget) refuseWater();
  const double mWater = DivDbl(steam.h - hTarget, hTarget - hWater) * steam.m;
  return {mWater, {.m = steam.m + mWater, .p = p, .t = t, .h = hTarget, .x = 1.0}};
}

void Desuperheat(const EquipmentCall& call, const KalvorVariant& steamStream, const KalvorVariant& waterStream,
                 double p, double t) {
  call.CheckSubcriticalPressure(p);
  const std::string steamName = InletName(steamStream);
  const std::string waterName = InletName(waterStream);
  const TComposition fluid = NamedGas(steamName);
  auto& cooler = UpdateEquipmentList<TDesuperHeater>(call.NoEquip, fluid.PureCompoundID);

  ErrorName = "Desuperheater:WaterInletStreamName not found";
  const StreamOwner waterOwner = RequireStreamOwner(waterName, "WaterInletStreamName not found");
  ErrorName = "Desuperheater:SteamInletStreamName not found";
  const StreamOwner steamOwner = RequireStreamOwner(steamName, "SteamInletStreamName not found");
  cooler.In(1).Name = steamName;
  cooler.In(2).Name = waterName;
  TRatioInletStreamPropagater& shares = cooler.shares;
  // An imposed flow is divided by the ratios of the last calculation, so they are reset to all
  // steam only when none is imposed.
  if (!cooler.FlowImposed) {
    shares.Ratio1 = 1.0;
    shares.Ratio2 = 0.0;
  }
  call.CheckNotOwnOutlet(steamName);
  const TCompound& compound = CommonCompound(call, steamOwner.equip, waterOwner.equip);
  call.OwnComposition(cooler).Assign(fluid);

  const StreamState steam = steamOwner.Stream();
  const StreamState water = waterOwner.Stream();
  auto [mWater, outlet] = Inject(call, compound, steam, water.h, p, t);
  cooler.CopyInletValues(1, steam);
  cooler.CopyInletValues(2, water);
  // Without any outlet flow there is nothing to divide by, and the ratios stay as they were.
  if (outlet.m > 0.0) {
    shares.Ratio1 = steam.m / outlet.m;
    shares.Ratio2 = mWater / outlet.m;
  }
  // The balance fixes only the proportions here; the imposed flow fixes the amounts. Ratios of
  // 10/11 and 1/11 turn an imposed 22 into 20 of steam and 2 of water. This must follow
  // CopyInletValues, which would otherwise overwrite the steam flow.
  if (cooler.FlowImposed) {
    outlet.m = shares.Value;
    cooler.In(1).m = shares.Ratio1 * outlet.m;
    mWater = shares.Ratio2 * outlet.m;
  }
  call.RequireNoPressureRise({cooler.In(1), water.WithFlow(mWater)}, p);
  cooler.SetOutletValues(1, outlet);
  cooler.SecondInletPropagater.Propagate(mWater);
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Desuperheater_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Steam,
                                          KalvorVariant Water, double p, double t) {
  return EquipmentFunction<TDesuperHeater>(Result, NoEquip, Desuperheat, Steam, Water, p, t);
}
