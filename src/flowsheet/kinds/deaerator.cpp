// Steam (inlet 2) heats condensate (inlet 1) to saturation; the steam flow follows.
#include "compounds/compound.h"
#include "flowsheet/equipment_call.h"
#include "flowsheet/mixing.h"
#include "foundation/guarded_math.h"

namespace kalvor {
namespace {

/// A flow imposed on its outlet stops here.
struct TDeaerator : TEquip {
  static constexpr EquipKind kKind{
      .ClassName = "TDeaerator", .EquipLabel = "Deaerator", .FluidPrefix = "FLUID_DEAERATOR"};
  using TEquip::TEquip;

  TSecondInletStreamPropagater SecondInletPropagater{*this};
};

/// Condensate within this share of the deaerator's saturation pressure is at saturation.
constexpr double kSameSaturationPressure = 1e-6;

struct Heating {
  double mSteam;
  StreamState outlet;
};

Heating Heat(const EquipmentCall& call, const TCompound& compound, const StreamState& condensate, double hSteam,
             double p) {
  const auto refuseSteam = [&call] { call.Fail(" hCondens.>hSteam", "The steam is too cold to heat the condensate."); };
  if (condensate.h > hSteam) refuseSteam();
  // Condensate that is hotter than saturation at p would boil off part of itself, which the deaerator cannot hold.
  if (compound.pSat(condensate.t) > p * (1.0 + kSameSaturationPressure)) {
    call.Fail(": CondensateAboveSaturation", "The condensate is hotter than saturation at the deaerator's pressure.");
  }

  const auto [h, t] = compound.HpSatl(Basis::PerKg, p);
  if (hSteam <= h) refuseSteam();
  // Nor does one that boils at p, such as a drain that has been throttled to it.
  if (condensate.h > h) return {0.0, StateAtph(compound, condensate.m, p, condensate.h)};
  const double mSteam = DivDbl(h - condensate.h, hSteam - h) * condensate.m;
  return {mSteam, {.m = condensate.m + mSteam, .p = p, .t = t, .h = h, .x = 0.0}};
}

void Deaerate(const EquipmentCall& call, const KalvorVariant& condensateStream, const KalvorVariant& steamStream,
              double p) {
  call.CheckSubcriticalPressure(p);
  const std::string condensateName = InletName(condensateStream);
  const std::string steamName = InletName(steamStream);
  const TComposition fluid = NamedGas(steamName);
  auto& deaerator = UpdateEquipmentList<TDeaerator>(call.NoEquip, fluid.PureCompoundID);

  ErrorName = "Deaerator:CondensateInletStreamName not found";
  const StreamOwner condensateOwner = RequireStreamOwner(condensateName, "CondensateInletStreamName not found");
  ErrorName = "Deaerator:SteamInletStreamName not found";
  const StreamOwner steamOwner = RequireStreamOwner(steamName, "SteamInletStreamName not found");
  deaerator.In(1).Name = condensateName;
  deaerator.In(2).Name = steamName;
  call.CheckNotOwnOutlet(steamName);
  const TCompound& compound = CommonCompound(call, steamOwner.equip, condensateOwner.equip);
  call.OwnComposition(deaerator).Assign(fluid);

  const StreamState condensate = condensateOwner.Stream();
  const StreamState steam = steamOwner.Stream();
  const auto [mSteam, outlet] = Heat(call, compound, condensate, steam.h, p);
  call.RequireNoPressureRise({condensate, steam.WithFlow(mSteam)}, p);
  deaerator.CopyInletValues(1, condensate);
  deaerator.CopyInletValues(2, steam);
  deaerator.SetOutletValues(1, deaerator.FlowImposed ? outlet.WithFlow(deaerator.Out(1).m) : outlet);
  deaerator.SecondInletPropagater.Propagate(mSteam);
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Deaerator_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Condensate,
                                      KalvorVariant Steam, double p) {
  return EquipmentFunction<TDeaerator>(Result, NoEquip, Deaerate, Condensate, Steam, p);
}
