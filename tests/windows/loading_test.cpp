/*
 * Loads the built DLL as a spreadsheet would and looks at it from outside: at the state a load
 * begins with, at the libraries in its import table and at the size of its file.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/text.h"
#include "tests/windows/dll.h"

namespace kalvor {
namespace {

TEST(Dll, StartsAfreshEachTimeItIsLoaded) {
  // The second round fails at -1 if the 2.5 of the first one outlives the unloading.
  for (int load = 0; load < 2; ++load) {
    {
      const Dll dll;
      EXPECT_EQ(DLL_EXPORT(dll, Toggle)(), -1);
      DLL_EXPORT(dll, SetToggleVar)(2.5);
      EXPECT_EQ(DLL_EXPORT(dll, Toggle)(), -2.5);
      EXPECT_EQ(DLL_EXPORT(dll, IsDirty)(), 0);
    }
    // The inner scope has ended, so the destructor of dll must have let go of the last reference
    // to the module.
    EXPECT_EQ(GetModuleHandleW(L"Kalvor.dll"), nullptr);
  }
}

TEST(Dll, ImportsOnlyLibrariesOfWindows) {
  const std::set<std::string> system = {"KERNEL32.DLL", "MSVCRT.DLL",   "USER32.DLL",
                                        "GDI32.DLL",    "COMCTL32.DLL", "OLEAUT32.DLL"};
  const Dll dll;
  // A descriptor whose Name is 0 ends the import table.
  for (const auto* entry = dll.Table<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name != 0;
       ++entry) {
    const std::string library = UpperCase(dll.At<char>(entry->Name));
    EXPECT_TRUE(system.contains(library)) << library;
  }
}

TEST(Dll, IsAtMostThreeMegabytes) { EXPECT_LE(std::filesystem::file_size(BuildFolder() / "Kalvor.dll"), 3'000'000U); }

}  // namespace
}  // namespace kalvor
