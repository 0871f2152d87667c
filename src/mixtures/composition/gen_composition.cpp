/*
 * Keeps the state that compositions have in common, namely markers, input basis, compound count
 * and cached molar mass, and can itself stand for one pure compound through PureCompoundID. Input
 * runs from StartInput, which zeroes the state, to CloseInput, which converts mass amounts to
 * moles and normalises or just counts. Records and AssignTo present the pure compound as a full
 * composition, while Store and ReadData must agree on one field order. The property functions at
 * the end raise an error here, except for FlueGasComposition, which returns an empty result.
 */
#include "mixtures/composition/gen_composition.h"

#include <cstdint>

#include "compounds/compound.h"
#include "foundation/block_stream.h"
#include "foundation/error.h"
#include "mixtures/composition/composition.h"
#include "platform/text.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

// An empty name returns before Init, so the object is then left without initialisation.
void TGenComposition::Create(std::string_view name) {
  if (name.empty()) return;
  Init(name);
  SetKalvorName(name);
}

// An empty name keeps the present one.
void TGenComposition::SetKalvorName(std::string_view name) {
  if (!name.empty()) TRootComposition::SetKalvorName(name);
}

void TGenComposition::CheckQuality(double x, double y) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too; exactly
  // 0 and 1 pass. The message shows only x. No routine is entered here, so the title names the one
  // already current.
  if (!(x >= 0.0 && x <= 1.0)) CompositionError(CompositionFault::QualityOutOfRange, {x, y});
}

void TGenComposition::Zero() {
  PureCompoundID = 0;
  Count = 0;
  // A zeroed composition counts as initialised, but not as normalised. The molar-mass cache is not
  // touched here.
  InitialisedMarker = kMarkerSet;
  ZeroedMarker = kMarkerSet;
  NormalisedMarker = 0.0;
  InputBasis = Basis::PerKmol;
  InputOpen = false;
  SelfNormaliseDone = false;
  CondensablePresent = false;
}

// Takes over the header only: PureCompoundID stays as it was, unlike in AssignTo.
void TGenComposition::Assign(const TGenComposition& source, bool /*CountOnly*/) { CopyHeaderFrom(source); }

void TGenComposition::AssignTo(TGenComposition& target) const {
  target.CopyHeaderFrom(*this);
  target.PureCompoundID = PureCompoundID;
  // Without a pure compound only the header and the ID go across; the fractions of a mixture
  // target stay as they were.
  if (PureCompoundID == 0) return;
  if (TComposition* mixture = target.AsMixture()) {
    mixture->Fractions = {};
    // FindCmp gives 0 when it finds no position, and then no fraction is set. A compound at
    // position 3 yields 1.0 there and zero elsewhere.
    if (const int position = FindCmp(PureCompoundID)) (*mixture)[position] = 1.0;
    mixture->SelfNormalise();
  }
}

void TGenComposition::CopyHeaderFrom(const TGenComposition& source) {
  Count = source.Count;
  InitialisedMarker = source.InitialisedMarker;
  ZeroedMarker = source.ZeroedMarker;
  NormalisedMarker = source.NormalisedMarker;
  InputBasis = source.InputBasis;
  InputOpen = source.InputOpen;
  SelfNormaliseDone = source.SelfNormaliseDone;
  CondensablePresent = source.CondensablePresent;
  // Value and count go together, because CachedMW judges by MWCount whether MWCache may be used.
  MWCache = source.MWCache;
  MWCount = source.MWCount;
}

void TGenComposition::StartInput(Basis basis) {
  KALVOR_ROUTINE("TGenComposition.StartInput");
  // Must come before Zero, which sets InitialisedMarker itself and would hide that the object was
  // never initialised.
  CheckInitialised();
  Zero();
  InputBasis = basis;
  InputOpen = true;
}

void TGenComposition::CloseInput(bool CountOnly) {
  KALVOR_ROUTINE("TGenComposition.CloseInput");
  CheckInitialised();
  if (!InputOpen) CompositionError(CompositionFault::NoInputToClose);
  // Cleared before the steps below, so that code they reach which insists on closed input, as
  // CachedMW does, is not refused. A second CloseInput without a StartInput raises NoInputToClose.
  InputOpen = false;
  if (InputBasis == Basis::PerKg) {
    if (!CountOnly) CalcMoleFractions();
    // Mole basis from here on, so the conversion cannot run twice on the same amounts. It precedes
    // SelfNormalise, which thus works on moles.
    InputBasis = Basis::PerKmol;
  }
  if (CountOnly) {
    CountComp();
  } else {
    SelfNormalise();
  }
}

// An MWCount of 0 means that no molar mass is cached; the caller chooses the fault, so that the
// message fits its kind of composition.
double TGenComposition::CachedMW(CompositionFault missing) const {
  CheckInputClosed();
  if (MWCount == 0) CompositionError(missing);
  return MWCache;
}

// ---- Records ----

TCleanCompRecord TGenComposition::GetClean() const {
  if (PureCompoundID == 0) return {};
  TCleanCompRecord record = CompoundAsCleanRecord(PureCompoundID);
  record.SetInitialised(true);
  return record;
}

void TGenComposition::SetClean(const TCleanCompRecord& record) {
  // Only a record with exactly one compound can be held as a PureCompoundID; an empty one or one
  // with two compounds is ignored and the old ID stays.
  if (record.Present.count() != 1) return;
  record.ForEachPresent([this](int position) { PureCompoundID = CompoundAt(position).ID; });
}

TFuelCompRecord TGenComposition::GetFuel() const { return EmptyFuelRecord; }

TDirtyCompRecord TGenComposition::GetDirty() const {
  return PureCompoundID == 0 ? TDirtyCompRecord() : WithoutFuel(CompoundAsCleanRecord(PureCompoundID));
}

// The record still carries a fuel composition, AshFuelRecord, but with a fuel fraction of 0 the
// gas makes up the whole.
TDirtyCompRecord TGenComposition::WithoutFuel(const TCleanCompRecord& gas) {
  TDirtyCompRecord record{.Clean = gas, .Fuel = AshFuelRecord};
  record.SetFuelFraction(0.0);
  return record;
}

// ---- Streams ----

namespace {

/// The molar-mass cache as it lies in a stream.
struct StoredMolarMass {
  double value;
  std::int32_t state;
  std::int32_t count;
};

}  // namespace

void TGenComposition::Load(TBlockStream& stream) {
  KALVOR_ROUTINE("TGenComposition.Load");
  ReadData(stream);
}

void TGenComposition::ReadData(TBlockStream& stream) {
  KALVOR_ROUTINE("TGenComposition.ReadData");
  TRootComposition::ReadData(stream);
  // Read only to move past the name that Store writes; the result is dropped.
  stream.ReadName();
  // The same marker order as in Store; a change in one needs the same change in the other, or
  // values land in the wrong markers.
  for (double* marker : {&ZeroedMarker, &NormalisedMarker, &InitialisedMarker}) *marker = stream.ReadValue<double>();
  const auto molarMass = stream.ReadValue<StoredMolarMass>();
  MWCache = molarMass.value;
  MWCount = molarMass.count;
  InputBasis = stream.ReadValue<Basis>();
  InputOpen = stream.ReadValue<std::uint8_t>() != 0;
  const auto count = stream.ReadValue<std::int32_t>();
  // Checked before Count takes the value, so a damaged stream cannot set a count beyond the
  // compound limit.
  GeneralIntRangeCheck("Number of compounds", count, 0, kMaxFlowsheetCompounds);
  Count = count;
}

void TGenComposition::Store(TBlockStream& stream) const {
  KALVOR_ROUTINE("TGenComposition.Store");
  TRootComposition::Store(stream);
  stream.WriteName(StreamName());
  for (const double marker : {ZeroedMarker, NormalisedMarker, InitialisedMarker}) stream.WriteValue(marker);
  stream.WriteValue(StoredMolarMass{MWCache, MWState(), MWCount});
  stream.WriteValue(InputBasis);
  stream.WriteValue<std::uint8_t>(InputOpen);
  stream.WriteValue<std::int32_t>(Count);
}

// ---- What only descendants can answer ----

namespace {

[[noreturn]] void RaiseNotDefined(std::string_view titleEnd, std::string_view line, std::string_view className) {
  throw ESimError(Format("ERROR IN TGENCOMPOSITION.%s", titleEnd), {Format("%s%s", line, className)});
}

}  // namespace

// The title has the operation in capitals, the line as given: RGas yields "ERROR IN
// TGENCOMPOSITION.RGAS" and a line that ends with the class name of the object.
void TGenComposition::NotDefined(std::string_view operation) const {
  RaiseNotDefined(UpperCase(operation), Format("Function %s not defined for TGenComposition class: ", operation),
                  ClassName());
}

// Calls RaiseNotDefined directly, because its wording differs from the one NotDefined builds.
double TGenComposition::ptx(double, double) {
  RaiseNotDefined("PTX", "Function ptx not defined for composition class: ", ClassName());
}

double TGenComposition::DiffusionCoef(int, double, double) {
  RaiseNotDefined("DIFFUSIONCOEF METHOD", "Method DiffusionCoef not defined for TGenComposition class: ", ClassName());
}

double TGenComposition::RGas() const { NotDefined("RGas"); }
double TGenComposition::ZGas(double, double) { NotDefined("ZGas"); }
double TGenComposition::pSat(double) { NotDefined("pSat"); }
double TGenComposition::Hpt(Basis, double, double, Phases, MixState*) { NotDefined("Hpt"); }
double TGenComposition::Spt(Basis, double, double, Phases, MixState*) { NotDefined("spt"); }
double TGenComposition::Xpt(Basis, double, double, Phases, MixState*) { NotDefined("xpt"); }
double TGenComposition::Tph(Basis, double, double, Phases, MixState*) { NotDefined("Tph"); }
double TGenComposition::Tps(Basis, double, double, Phases, MixState*) { NotDefined("Tps"); }
double TGenComposition::Tpx(Basis, double, double, Phases, double) { NotDefined("Tpx"); }
double TGenComposition::Hps(Basis, double, double, Phases, MixState*) { NotDefined("Hps"); }
double TGenComposition::Hpx(Basis, double, double, Phases, MixState*) { NotDefined("Hpx"); }
double TGenComposition::Sph(Basis, double, double, Phases, MixState*) { NotDefined("Sph"); }
double TGenComposition::Spx(Basis, double, double, Phases, MixState*) { NotDefined("Spx"); }
double TGenComposition::Xph(Basis, double, double, Phases, MixState*) { NotDefined("Xph"); }
double TGenComposition::Xps(Basis, double, double, Phases, MixState*) { NotDefined("Xps"); }
double TGenComposition::Vph(Basis, double, double) { NotDefined("Vph"); }
double TGenComposition::Sigmapx(Basis, double, double) { NotDefined("Sigmapx"); }
double TGenComposition::HeatingValue(Basis, HeatingValueKind, double) const { NotDefined("HeatingValue"); }
double TGenComposition::HigherHeatingValue(Basis, double) const { NotDefined("HigherHeatingValue"); }
double TGenComposition::LowerHeatingValue(Basis, double) const { NotDefined("LowerHeatingValue"); }
double TGenComposition::WobbeIndex(HeatingValueKind) const { NotDefined("WobbeIndex"); }
double TGenComposition::mSpecOx(const TComposition&, Basis, double) const { NotDefined("MSpecOx"); }
double TGenComposition::mSpecFlue(const TComposition&, Basis, double) const { NotDefined("mSpecFlue"); }

double TGenComposition::TCombust(const TComposition&, double, double, double, double, double) const {
  NotDefined("TCombust");
}

double TGenComposition::TCombustLambda(const TComposition&, double, double, double, double) const {
  NotDefined("TCombustLambda");
}

double TGenComposition::ASFlameTemperature(const TComposition&, double, double, double, double) const {
  NotDefined("ASFlameTemperature");
}

// Raises no error, unlike the functions above: a caller gets a default FlueGas and must allow for
// it.
FlueGas TGenComposition::FlueGasComposition(const TComposition&, double, Basis) const { return {}; }

}  // namespace kalvor
