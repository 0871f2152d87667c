#include <gtest/gtest.h>

#include "tests/support/variants.h"
#include "tests/windows/dll.h"
#include "tests/windows/user.h"

namespace kalvor {
namespace {

User::Step Click(const std::string& caption) {
  return [caption](HWND front) { PostMessageW(Controls(front, "Button", caption).at(0), BM_CLICK, 0, 0); };
}

User::Step Press(WPARAM key) {
  return [key](HWND /*front*/) { PostMessageW(GetFocus(), WM_KEYDOWN, key, 0); };
}

/// Each character goes to the control that has the focus by then: the first one in a grid opens its editor.
void Type(std::vector<User::Step>& steps, const std::string& text) {
  for (const char c : text) steps.emplace_back([c](HWND /*front*/) { PostMessageW(GetFocus(), WM_CHAR, c, 0); });
}

/// Adds the fuel "Mix" and types 30 for its methane and 10 for its propane.
std::vector<User::Step> AddFuel() {
  std::vector<User::Step> steps = {Click("Add Fuel")};
  Type(steps, "Mix");
  steps.push_back(Press(VK_RETURN));
  Type(steps, "30");
  steps.push_back(Press(VK_RETURN));
  Type(steps, "7");
  steps.insert(steps.end(), {Press(VK_DOWN), Press(VK_UP), Press(VK_DELETE), Press(VK_DOWN)});
  Type(steps, "10");
  return steps;
}

class DllDialog : public testing::Test {
 protected:
  DllDialog() { DLL_EXPORT(dll, KalvorWorkBookOpen_)(Arg("Book")); }

  /// Returns the windows that were still open when the steps were used up.
  std::vector<std::string> Use(std::vector<User::Step> steps) {
    User user(std::move(steps));
    EXPECT_EQ(DLL_EXPORT(dll, ShowDialog)(), 0);
    EXPECT_TRUE(user.Finished());
    return user.dismissed;
  }

  const Dll dll;
};

TEST_F(DllDialog, AFuelTypedInIsThereAfterOk) {
  auto steps = AddFuel();
  steps.push_back(Click("OK"));
  EXPECT_EQ(Use(steps), std::vector<std::string>{});
  EXPECT_NEAR(DLL_EXPORT(dll, GetFuelsCompData_)(2, 1), 75, 0.02);
  EXPECT_NEAR(DLL_EXPORT(dll, GetFuelsCompData_)(2, 3), 25, 0.01);
  // ISO 6976: 802.7 and 2043.4 kJ/mol.
  const double heatingValue = (0.75 * 802.7 + 0.25 * 2043.4) / (0.75 * 16.043 + 0.25 * 44.097) * 1000;
  EXPECT_NEAR(DLL_EXPORT(dll, LHV_)(Arg("Mix"), Arg("[KG]")), heatingValue, 50);
}

TEST_F(DllDialog, NothingHasChangedAfterCancelOrEscape) {
  const double methane = DLL_EXPORT(dll, GetFuelsCompData_)(1, 1);
  for (const User::Step& cancel : {Click("Cancel"), Press(VK_ESCAPE)}) {
    auto steps = AddFuel();
    steps.insert(steps.end(), {Click("Normalise Fuels"), Click("wt%"), cancel});
    EXPECT_EQ(Use(steps), std::vector<std::string>{});
    EXPECT_EQ(DLL_EXPORT(dll, GetFuelsCount_)(), 1);
    EXPECT_EQ(DLL_EXPORT(dll, GetFuelsCompData_)(1, 1), methane);
  }
}

TEST_F(DllDialog, IsModalToTheHostsWindowAndGivesItTheFocusBack) {
  const HWND host = CreateWindowW(L"Static", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                  nullptr, nullptr, nullptr);
  SetActiveWindow(host);
  std::vector<User::Step> steps = {[host](HWND /*front*/) { EXPECT_FALSE(IsWindowEnabled(host)); }};
  Type(steps, "x");
  const auto dismissed = Use(steps);
  ASSERT_EQ(dismissed.size(), 2U);
  EXPECT_EQ(dismissed[0], "Kalvor 1.0          Model name: |x is not a valid number.");
  EXPECT_TRUE(IsWindowEnabled(host));
  EXPECT_EQ(GetFocus(), host);
  DestroyWindow(host);
}

}  // namespace
}  // namespace kalvor
