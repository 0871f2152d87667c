/*
 * Builds the list of species labels, one entry per compound and phase, in a vector that callers
 * see through a span. Starting rebuilds the list from the registered compounds and stopping
 * empties it, so either call invalidates spans taken earlier. The entries point to their compounds
 * without owning them.
 */
#include "compounds/database/species_labels.h"

#include <string_view>
#include <utility>
#include <vector>

#include "compounds/compound.h"
#include "compounds/registry.h"

namespace kalvor {
namespace {

std::vector<TSpecies> labels;

void AddLabel(int compoundId, std::string_view mark, SpeciesPhase phase) {
  const TCompound& compound = Compound(compoundId);
  // Code n sits at index n - 1, so reordering the AddLabel calls renumbers the species.
  const int code = static_cast<int>(labels.size()) + 1;
  labels.emplace_back(code, compound, std::string(compound.Name).append(mark), phase);
}

}  // namespace

TSpecies::TSpecies(int code, const TGenCompound& compound, std::string name, SpeciesPhase phase)
    : Code(code), Compound(&compound), CompoundID(compound.ID), Name(std::move(name)), Phase(phase) {}

std::span<const TSpecies> SpeciesLabels() { return labels; }

void StartSpeciesLabels() {
  using namespace id;
  labels.clear();
  for (int compound = 1; compound <= kLastKernelCompound; ++compound) {
    // NaOH gets its only label, the solid one, from the list below.
    if (compound == kNaOH) continue;
    AddLabel(compound, "(g)", SpeciesPhase::Gas);
    AddLabel(compound, "(l)", SpeciesPhase::Liquid);
  }
  AddLabel(kH2O, "(ice)", SpeciesPhase::SecondCondensed);
  AddLabel(kS8, "(mon)", SpeciesPhase::SecondCondensed);
  // S8 gets "(s)" here besides the "(mon)" above, while water has only "(ice)".
  for (const int compound :
       {kS2, kS4, kS6, kS8, kCl2, kHCl, kHF, kS, kH2S, kSO2, kSO3, kNH3, kN2O, kNO2, kCO2, kCS2, kHCN, kNaOH}) {
    AddLabel(compound, "(s)", SpeciesPhase::Solid);
  }
  for (int solid = FirstSolidCompound; solid <= LastSolidCompound; ++solid) AddLabel(solid, "(s)", SpeciesPhase::Solid);
}

// Assigning an empty vector also drops the storage, which clear() would keep.
void StopSpeciesLabels() { labels = std::vector<TSpecies>(); }

}  // namespace kalvor
