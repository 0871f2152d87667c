#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <fstream>

#include "platform/format.h"
#include "tests/support/call_maker.h"
#include "tests/windows/dll.h"
#include "tests/windows/user.h"

namespace kalvor {
namespace {

/// A host in a country that writes a decimal comma.
class DllInGermany : public testing::Test {
 protected:
  DllInGermany() {
    SetThreadLocale(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    std::setlocale(LC_ALL, "German");
  }

  ~DllInGermany() override {
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    std::setlocale(LC_ALL, "C");
    SetThreadLocale(GetUserDefaultLCID());
  }

  Answer Make(const Call& call) const {
    return call.function->invoke(dll.Address(std::string(call.function->name)), call.arguments);
  }

  const Dll dll;
  User user;
};

TEST_F(DllInGermany, AnswersAsTheNativeLibraryDoes) {
  std::ifstream transcript(BuildFolder() / "native_transcript.txt");
  ASSERT_TRUE(transcript) << "scripts/test writes this file with build/native/write_transcript";
  for (const Call& call : TranscriptCalls()) {
    std::string line;
    ASSERT_TRUE(std::getline(transcript, line));
    const double native = ParseFloat(line.substr(0, line.find(' '))).value();
    const auto [number, text] = Make(call);
    // A result that is zero but for rounding, as the duty of an adiabatic unit, keeps the rounding of terms of up to
    // 1e4, which the two runtimes' exp and log make differently in their last digits. Below a millionth, where such
    // residues lie, results are compared to within 1e-10.
    constexpr double kRoundingOfZero = 1e-10;
    constexpr double kResidues = 1e-6;
    // An exergy is the difference of two Gibbs energies of the environment near 5e11 and keeps their rounding: a last
    // digit of theirs is 6.1e-5 kJ/kg, and the two runtimes' exp and log can flip it through the ideal gas of a
    // refrigerant's own equation (R134a's stream at 3 bar). It is compared to within a few such digits.
    constexpr double kDigitsOfTheEnvironment = 2.5e-4;  // kJ/kg
    const double relative = std::abs(native) < kResidues ? kRoundingOfZero : 1e-9 * std::abs(native);
    const double tolerance = call.function->name == "ExGasph_" ? std::max(relative, kDigitsOfTheEnvironment) : relative;
    EXPECT_NEAR(number, native, tolerance) << call.Text();
    EXPECT_EQ(text, line.substr(line.find(' ') + 1)) << call.Text();
  }
}

TEST_F(DllInGermany, WritesNumbersWithAPoint) {
  Make({"KalvorWorkBookOpen_", {"Book"}});
  Make({"SetFuelsName", {1.5, 2.0}});
  EXPECT_EQ(Make({"GetFuelsName_", {2.0}}).text, "1.5");
}

}  // namespace
}  // namespace kalvor
