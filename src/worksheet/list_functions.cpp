// The exports through which a workbook's macros store its lists in cells and load them again.
#include <cmath>

#include "fuels/standard_gases.h"
#include "kalvor/kalvor.h"
#include "worksheet/component_tables.h"
#include "worksheet/error_value.h"
#include "worksheet/export_guard.h"
#include "worksheet/standard_lists.h"
#include "worksheet/workbook.h"

namespace kalvor {
namespace {

constexpr int32_t kDone = 0;
constexpr int32_t kFailed = -1;

struct ListKind {
  CompositionList TGenKalvorForExcelWorkBook::*list;
  ComponentTable components = {};
  /// The error result of reading a component.
  double unreadable = kErrorResult;
  bool upperCaseNames = false;
  /// Whether writing the last component normalises the entry.
  bool sumsToOne = false;
  /// Whether each component is a share, 0 to 100 %, of its own.
  bool fraction = false;

  CompositionList& List() const { return Workbook().*list; }

  /// Counts from 1.
  CompositionList::Entry& Entry(int index) const {
    GeneralIntRangeCheck("List index", index, 1, List().Count());
    return List()[index - 1];
  }
};

using Book = TGenKalvorForExcelWorkBook;
constexpr ListKind kFuels{
    .list = &Book::Fuels, .components = kFuelComponents, .upperCaseNames = true, .sumsToOne = true};
constexpr ListKind kOxidants{
    .list = &Book::Oxidants, .components = kOxidantComponents, .unreadable = -1.0, .sumsToOne = true};
constexpr ListKind kFactors{.list = &Book::SepFactors, .components = kFuelComponents, .fraction = true};
constexpr ListKind kStreams{.list = &Book::InvisibleGases};

int32_t CountOf(const ListKind& kind) {
  return Guarded(kFailed, {}, [&] { return kind.List().Count(); });
}

KalvorVariant* NameOf(KalvorVariant* result, const ListKind& kind, int index) {
  const auto missing = [] { return "NON-EXISTENT"; };
  return GuardedVariant(result, missing, {}, [&] { return kind.Entry(index).name; });
}

double Percentage(const ListKind& kind, int index, int component) {
  return Guarded(kind.unreadable, {},
                 [&] { return 100.0 * kind.Entry(index).object->GetComp(ComponentID(kind.components, component)); });
}

/// A setter gives 0, the code of what it refuses, or -1 for any other failure. The body gives a code, None for done.
template <class Body>
int32_t Setter(Numbers arguments, const Body& body) {
  return Guarded(kFailed, arguments, [&] { return static_cast<int32_t>(body()); });
}

int32_t Append(const ListKind& kind, const KalvorVariant& name, int index) {
  return Setter({}, [&] {
    if (kind.List().Count() >= index) return ErrorCode::None;
    const std::string text(Trim(TextOf(name)));
    // The functions read a name only up to a sign, which the equipment appends to the names of its streams, and find
    // the first of two equal names.
    const ErrorCode refusal = text.find_first_of("+-") != std::string::npos ? ErrorCode::SignInName
                              : kind.List().IndexOf(text) >= 0              ? ErrorCode::NameTaken
                                                                            : ErrorCode::None;
    // A refused name still takes its place, where no function finds it: the macros write a list entry by entry, and
    // the entries after it keep their indices and their data.
    kind.List().Add(kind.upperCaseNames ? UpperCase(text) : text, std::make_shared<TComposition>());
    return refusal;
  });
}

int32_t SetPercentage(const ListKind& kind, double value, int index, int component) {
  return Setter({}, [&] {
    if (kind.fraction && !(value >= 0.0 && value <= 100.0)) return ErrorCode::FactorOutOfRange;
    if (!std::isfinite(value)) throw ESimError("A percentage is a number.");
    TComposition& entry = *kind.Entry(index).object;
    entry.SetComp(ComponentID(kind.components, component), value / 100.0);
    if (kind.sumsToOne && component == std::ssize(kind.components)) entry.SelfNormalise();
    return ErrorCode::None;
  });
}

double AirDatum(double AtmosphericData::*datum) {
  return Guarded(kErrorResult, {}, [=] { return Standards().AirData.*datum; });
}

/// An atmospheric datum and the range in which the dialog can make air of it.
struct AirDatumKind {
  double AtmosphericData::*datum;
  bool (*possible)(double value);
};

constexpr AirDatumKind kAirPressure{&AtmosphericData::pressure,
                                    [](double p) { return p > kLowestAirPressure && p < kHighestAirPressure; }};
constexpr AirDatumKind kAirTemperature{
    &AtmosphericData::temperature, [](double t) { return t > kLowestAirTemperature && t < kHighestAirTemperature; }};
constexpr AirDatumKind kAirHumidity{&AtmosphericData::humidity, [](double RH) { return RH > 0.0 && RH <= 100.0; }};

int32_t SetAirDatum(const AirDatumKind& kind, double value) {
  return Setter({}, [&] {
    if (!kind.possible(value)) return ErrorCode::AirDataOutOfRange;
    Standards().AirData.*kind.datum = value;
    return ErrorCode::None;
  });
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

int32_t KALVOR_CALL GetFuelsCount_() { return CountOf(kFuels); }
int32_t KALVOR_CALL GetOxidantsCount_() { return CountOf(kOxidants); }
int32_t KALVOR_CALL GetFactorsCount_() { return CountOf(kFactors); }
int32_t KALVOR_CALL GetInvisibleGasesCount_() { return CountOf(kStreams); }

KalvorVariant* KALVOR_CALL GetFuelsName_(KalvorVariant* Result, int32_t Index) { return NameOf(Result, kFuels, Index); }
KalvorVariant* KALVOR_CALL GetOxidantsName_(KalvorVariant* Result, int32_t Index) {
  return NameOf(Result, kOxidants, Index);
}
KalvorVariant* KALVOR_CALL GetFactorsName_(KalvorVariant* Result, int32_t Index) {
  return NameOf(Result, kFactors, Index);
}
KalvorVariant* KALVOR_CALL GetInvisibleGasesName_(KalvorVariant* Result, int32_t Index) {
  return NameOf(Result, kStreams, Index);
}

double KALVOR_CALL GetFuelsCompData_(int32_t Index, int32_t Comp) { return Percentage(kFuels, Index, Comp); }
double KALVOR_CALL GetOxidantsCompData_(int32_t Index, int32_t Comp) { return Percentage(kOxidants, Index, Comp); }
double KALVOR_CALL GetFactorsCompData_(int32_t Index, int32_t Comp) { return Percentage(kFactors, Index, Comp); }

double KALVOR_CALL GetAirPressure_() { return AirDatum(&AtmosphericData::pressure); }
double KALVOR_CALL GetAirTemperature_() { return AirDatum(&AtmosphericData::temperature); }
double KALVOR_CALL GetAirRH_() { return AirDatum(&AtmosphericData::humidity); }

int32_t KALVOR_CALL SetAirPressure_(double Value) { return SetAirDatum(kAirPressure, Value); }
int32_t KALVOR_CALL SetAirTemperature_(double Value) { return SetAirDatum(kAirTemperature, Value); }
int32_t KALVOR_CALL SetAirRH_(double Value) { return SetAirDatum(kAirHumidity, Value); }

int32_t KALVOR_CALL SetFuelsName(KalvorVariant Name, int32_t Index) { return Append(kFuels, Name, Index); }
int32_t KALVOR_CALL SetOxidantsName(KalvorVariant Name, int32_t Index) { return Append(kOxidants, Name, Index); }
int32_t KALVOR_CALL SetFactorsName(KalvorVariant Name, int32_t Index) { return Append(kFactors, Name, Index); }

int32_t KALVOR_CALL SetFuelsCompData(double Value, int32_t Index, int32_t Comp) {
  return SetPercentage(kFuels, Value, Index, Comp);
}
int32_t KALVOR_CALL SetOxidantsCompData(double Value, int32_t Index, int32_t Comp) {
  return SetPercentage(kOxidants, Value, Index, Comp);
}
int32_t KALVOR_CALL SetFactorsCompData(double Value, int32_t Index, int32_t Comp) {
  return SetPercentage(kFactors, Value, Index, Comp);
}

void KALVOR_CALL RefreshCreatedGases() {
  Guarded({}, [] { kStreams.List().Clear(); });
}
