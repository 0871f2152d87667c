#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kalvor {

class TGenCompound;

enum class SpeciesPhase : std::uint8_t { Gas = 0, Liquid = 1, SecondCondensed = 3, Solid = 4 };

/// The label of a compound in one phase, such as "H2O(l)".
struct TSpecies {
  TSpecies(int code, const TGenCompound& compound, std::string name, SpeciesPhase phase);

  int Code;
  const TGenCompound* Compound;
  int CompoundID;
  std::string Name;
  SpeciesPhase Phase;
};

/// The labels of the kernel compounds and the solids, with the codes 1, 2 ...
std::span<const TSpecies> SpeciesLabels();

/// The kernel compounds and the solids must exist.
void StartSpeciesLabels();
void StopSpeciesLabels();

}  // namespace kalvor
