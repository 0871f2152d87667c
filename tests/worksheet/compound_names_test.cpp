/*
 * Holds the list of compound names in the function reference against the registry, in both
 * directions, so a name added to one alone fails. It needs the source folder to find the reference
 * and is left out of builds that do not define it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "compounds/registry.h"
#include "kalvor/kalvor.h"
#include "tests/support/open_workbook.h"

namespace kalvor {
namespace {

#ifdef KALVOR_SOURCE_DIR
/// The names in backquotes on the lines of the list under the heading "Compound names" of the function reference.
std::set<std::string> DocumentedNames() {
  std::ifstream reference(KALVOR_SOURCE_DIR "/docs/functions.md");
  std::set<std::string> names;
  bool inSection = false;
  for (std::string line; std::getline(reference, line);) {
    // Another heading of this level ends the section; a deeper one, which begins with three signs,
    // does not.
    if (line.starts_with("## ")) inSection = line == "## Compound names";
    if (!inSection || !line.starts_with("- ")) continue;
    for (size_t open = line.find('`'); open != std::string::npos; open = line.find('`', open + 1)) {
      const size_t close = line.find('`', open + 1);
      names.insert(line.substr(open + 1, close - open - 1));
      // Steps to the closing quote, or the next search would take it for an opening one. The
      // quotes on a line must therefore come in pairs.
      open = close;
    }
  }
  return names;
}

using CompoundNames = OpenWorkbook;

TEST_F(CompoundNames, TheReferenceListsEveryNameThatASheetCanUseAndNoOther) {
  std::set<std::string> known;
  for (int entry = 0; entry < CompoundNameList.Count(); ++entry) known.insert(CompoundNameList.Name(entry));
  const std::set<std::string> documented = DocumentedNames();
  EXPECT_EQ(documented, known);
  for (const std::string& name : documented) EXPECT_GT(MolComp_(Arg(name)), 0) << name;
}
#endif

}  // namespace
}  // namespace kalvor
