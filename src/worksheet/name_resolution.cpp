/*
 * Turns the name in a cell into a composition of the active workbook. ResolveComposition first
 * tries the mixtures under the whole name, then the fuels, the oxidants and the other gases under
 * the name as StreamKey cuts it, so a mixture hides a listed composition of the same name. A
 * lookup in the lists is more than a read: it resets the error code and may refresh the
 * pseudo-critical values of what it finds.
 */
#include "worksheet/name_resolution.h"

#include <algorithm>
#include <optional>

#include "foundation/error.h"
#include "mixtures/composition/composition.h"
#include "platform/variant.h"
#include "worksheet/error_value.h"

namespace kalvor {
namespace {

[[noreturn]] void FailToResolve(ErrorCode code, std::string_view keyword) {
  ErrorName = keyword;
  FailWith(code, "Error in GetServerComposition");
}

/// A missing name is reported by the last list that was searched.
void ReportMissing(const CompositionList* last) {
  // The lists are told apart by address, not by content. For a list that is none of these four
  // nothing is raised, and GetServerComposition goes on to return null.
  const TGenKalvorForExcelWorkBook& workbook = Workbook();
  if (last == &workbook.Fuels) FailToResolve(ErrorCode::FuelNotFound, "FuelNotFound");
  if (last == &workbook.Oxidants) FailToResolve(ErrorCode::OxidantNotFound, "OxidantNotFound");
  if (last == &workbook.InvisibleGases) FailToResolve(ErrorCode::CompositionNotFound, "CompositionNotFound");
  if (last == &workbook.SepFactors) FailToResolve(ErrorCode::CompositionNotFound, "SepFacNotFound");
}

std::optional<std::string> TextIfAny(const KalvorVariant& name) {
  try {
    return TextOf(name);
  } catch (const std::invalid_argument&) {
    // Only a failure to read the text counts as no text; other exceptions pass through.
    return std::nullopt;
  }
}

TComposition& Existing(TComposition* composition) {
  // Null arrives here for a cell without a value, since a missing name has already raised in
  // ReportMissing.
  if (composition == nullptr) throw ESimError("Error in GetServerComposition");
  return *composition;
}

template <class Name>
TComposition& FindListed(const Name& name) {
  const TGenKalvorForExcelWorkBook& workbook = Workbook();
  return Existing(GetServerComposition({&workbook.Fuels, &workbook.Oxidants, &workbook.InvisibleGases}, name));
}

/// A mixture that lacks a compound that its cells have given it has no properties.
TComposition& Complete(TComposition& mixture) {
  const auto& unheld = Workbook().UnheldCompounds;
  if (const auto found = unheld.find(&mixture); found != unheld.end() && !found->second.empty()) {
    FailWith(ErrorCode::CompoundNotHeld, "The mixture lacks a compound that it was given.");
  }
  return mixture;
}

template <class Name>
TComposition& FindAny(const Name& name) {
  TComposition* mixture = GetMixComposition(name);
  return mixture != nullptr ? Complete(*mixture) : FindListed(name);
}

}  // namespace

std::string StreamKey(std::string_view name) {
  // Counted from 1, which makes a sign that is not there 0.
  const size_t sign = std::max(name.find('+') + 1, name.find('-') + 1);
  // In "gas+1-a" the signs count as 4 and 6, so the cut leaves "gas+1". A sign in front leaves an
  // empty key.
  return NormalName(sign == 0 ? name : name.substr(0, sign - 1));
}

TComposition* GetMixComposition(std::string_view name, bool create) {
  if (ActiveWorkbook == nullptr) return nullptr;
  CompositionList& mixtures = ActiveWorkbook->Mixtures;
  if (const auto* mixture = mixtures.Find(Trim(name))) return mixture->get();
  if (!create) return nullptr;
  const std::string key = NormalName(name);
  return mixtures[mixtures.Add(key, std::make_shared<TComposition>(key))].object.get();
}

TComposition* GetMixComposition(const KalvorVariant& name, bool create) {
  const auto text = TextIfAny(name);
  return text ? GetMixComposition(*text, create) : nullptr;
}

TComposition* GetServerComposition(Lists lists, std::string_view name, bool allowMissing) {
  LastErrorCode = ErrorCode::None;
  const std::string key = StreamKey(name);
  for (const CompositionList* list : lists) {
    const auto* entry = list->Find(key);
    if (entry == nullptr) continue;
    // An empty composition, such as the outlet of a new equipment, has no critical point and is found all the same.
    TComposition& composition = **entry;
    // Cells may have changed the amounts since the last lookup, so the critical values are worked
    // out anew each time.
    if (list != &Workbook().SepFactors && composition.Count > 0) composition.DeterminePseudoCriticalProperties();
    return &composition;
  }
  if (!allowMissing && lists.size() > 0) ReportMissing(*std::rbegin(lists));
  return nullptr;
}

TComposition* GetServerComposition(Lists lists, const KalvorVariant& name, bool allowMissing) {
  LastErrorCode = ErrorCode::None;
  // FindAny asks the mixtures before it comes here, so a plain number can name a mixture but not a
  // listed composition.
  if (!HoldsText(name)) FailToResolve(ErrorCode::NotText, "NoString");
  const auto text = TextIfAny(name);
  return text ? GetServerComposition(lists, *text, allowMissing) : nullptr;
}

TComposition& ListedComposition(std::string_view name) { return FindListed(name); }
TComposition& ListedComposition(const KalvorVariant& name) { return FindListed(name); }

TComposition& ResolveComposition(std::string_view name) { return FindAny(name); }
TComposition& ResolveComposition(const KalvorVariant& name) { return FindAny(name); }

}  // namespace kalvor
