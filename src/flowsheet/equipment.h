#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "flowsheet/propagater.h"
#include "flowsheet/stream.h"

namespace kalvor {

class TKalvorForExcelWorkBook;

/// What the outlets of a kind of equipment are.
enum class OutletRoles : uint8_t {
  Fluid,      ///< one outlet
  Product,    ///< one outlet, of a mixer or a reactor, which also answers as the vapour and the liquid
  Split,      ///< two streams of one state
  Separated,  ///< what is taken out, and the remainder
  Phases,     ///< vapour and liquid
};

/// What all equipment of a class has in common. Each class holds its own as `kKind`.
struct EquipKind {
  std::string_view ClassName;
  std::string_view EquipLabel;
  /// An outlet's name is its prefix and the equipment number.
  std::string_view FluidPrefix;
  std::string_view SecondPrefix = {};
  /// Outlet 1 is also found under this prefix, though its composition is not.
  std::string_view AliasPrefix = {};
  OutletRoles Roles = OutletRoles::Fluid;
  /// Whether its function takes the fast property route, or leaves the route as it finds it.
  bool FastThermodynamics = true;
  /// Whether its function keeps its sign once outlet 1 repeats, which ends the iteration of a recycle.
  bool EndsRecycle = false;
  /// After this many changes in a row the recycle is given up.
  int UnconvergedLimit = 1000;
};

/// The state in which a stream came in, and its name, trimmed and in upper case, with its sign.
struct InletStream : StreamState {
  std::string Name;
};

/// A stream that an equipment publishes. An outlet that it does not have has no name and no flow.
struct OutletStream : StreamState {
  std::string Name;
  TComposition Composition;
};

/// The place of an equipment.
struct EquipSlot {
  TKalvorForExcelWorkBook& workbook;
  int NoEquip;
};

/// A unit operation: it keeps its streams from one call of its worksheet function to the next. Its outlets are known
/// to its workbook for as long as it lives.
class TEquip {
 public:
  TEquip(const EquipKind& kind, EquipSlot slot);
  TEquip(const TEquip&) = delete;
  TEquip& operator=(const TEquip&) = delete;
  virtual ~TEquip();

  const EquipKind& Kind;
  const int NoEquip;
  /// The pure compound of its streams in the last call; 0 for a mixture.
  int CompoundID = 0;
  /// Whether equipment downstream has ever written a flow into an outlet.
  bool FlowImposed = false;

  // ---- Streams, counted from 1 ----

  InletStream& In(int inlet) { return inlets_.at(inlet - 1); }
  const InletStream& In(int inlet) const { return inlets_.at(inlet - 1); }
  OutletStream& Out(int outlet) { return outlets_.at(outlet - 1); }
  const OutletStream& Out(int outlet) const { return outlets_.at(outlet - 1); }

  void CopyInletValues(int inlet, const StreamState& upstream) { static_cast<StreamState&>(In(inlet)) = upstream; }
  /// Raises for a state that is not finite.
  void SetOutletValues(int outlet, const StreamState& state);

  /// Enters the outlet compositions in the workbook's `InvisibleGases`, unless they are there.
  void RegisterOutlets();
  void UnregisterOutlets();
  /// Gives the outlets their composition before any calculation: the compound `CompoundID` alone, or none.
  virtual void ResetCompositions();

  /// The name of the outlet in that role; "Invalid use of ..." when the equipment has no such role. The vapour and the
  /// liquid of a plain fluid have an empty name.
  std::string_view Fluid() const;
  std::string_view Vapour() const;
  std::string_view Liquid() const;
  std::string_view FluidSep() const;
  std::string_view FluidRem() const;
  std::string_view FluidString1() const;
  std::string_view FluidString2() const;
  bool HasLiquidOutlet() const { return Kind.Roles == OutletRoles::Phases; }

  // ---- Energy ----

  /// The heat added: the enthalpy flow that leaves less that which enters.
  virtual double Duty() const;
  virtual double Power() const { return 0.0; }

  /// The duty that a heat exchanger stores, and the shaft power of a machine.
  double DutyValue = 0.0;
  double PowerValue = 0.0;

  // ---- A failed call ----

  /// The result of the last call of its function when that failed, else empty. A failed equipment shows no result:
  /// its readers give error values, its second outlet fails too, and so does equipment that it feeds.
  std::string Failure;
  /// The first failure upstream, for which it failed: its own, unless it was fed a failed stream.
  std::string Cause;
  bool Failed() const { return !Failure.empty(); }

  /// Keeps what a call of its function may change, which `GiveBackResults` restores after the call has failed: a
  /// failed equipment keeps its last good results. A class that has results beyond its streams, duty and power keeps
  /// those too.
  virtual void KeepResults();
  virtual void GiveBackResults();

  // ---- Imposed flows ----

  /// What passes a flow imposed on the outlet further upstream; null where such a flow stops.
  virtual TFlowsPropagater* Propagater() { return nullptr; }
  /// Takes on a flow that is imposed on the outlet, and returns the part of it that must come through inlet 1.
  virtual double AcceptImposedFlow(double outletFlow) { return outletFlow; }

  // ---- Recalculation ----

  /// Plus or minus `NoEquip`. Its sign ends the function's result, and a changed result makes Excel calculate the cells
  /// downstream.
  int RecalcSign;
  int ToggleRecalcSign() { return RecalcSign = -RecalcSign; }
  /// Whether outlet 1 repeats the state that `StoreLastOutlet` kept, or has failed to do so for too long.
  bool Converged();
  /// Whether the last `Converged` said yes only because outlet 1 had failed to repeat for too long.
  bool GaveUp() const { return unconverged_count_ > Kind.UnconvergedLimit; }
  /// Whether a stream from its outlets reaches that equipment, through the inlets it was last given.
  bool Feeds(const TEquip& downstream) const;
  /// Whether a stream comes back to an inlet from its own outlets, through the equipment upstream.
  bool FeedsItself() const { return Feeds(*this); }
  /// Whether the last call gave up the recycle through it.
  bool RecycleGivenUp = false;
  void StoreLastOutlet() { last_outlet_ = Out(1); }

 private:
  std::string_view NameInRole(OutletRoles roles, int outlet, std::string_view otherwise) const;
  std::string AliasName() const;

  TKalvorForExcelWorkBook& workbook_;
  std::array<InletStream, 2> inlets_;
  std::array<OutletStream, 2> outlets_;
  StreamState last_outlet_;
  int unconverged_count_ = 0;

  struct Kept {
    std::array<InletStream, 2> inlets;
    std::array<StreamState, 2> outlets;
    std::array<TComposition, 2> compositions;
    int CompoundID = 0;
    double DutyValue = 0.0;
    double PowerValue = 0.0;
  } kept_;
};

/// Equipment in a line: a flow imposed on its outlet goes on through inlet 1.
class TStringEquipment : public TEquip {
 public:
  using TEquip::TEquip;
  TFlowsPropagater* Propagater() override { return &propagater_; }

 private:
  TSingleChainPropagater propagater_{*this};
};

}  // namespace kalvor
