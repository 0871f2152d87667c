#include <gtest/gtest.h>

#include "examples/call.h"
#include "tests/windows/dll.h"

namespace kalvor {
namespace {

// The gas turbine of Cengel and Boles (300 K, a pressure ratio of 8, 1300 K), here fired with natural gas.
TEST(Dll, CalculatesAGasTurbine) {
  using sheet::Call;
  using sheet::Text;
  const Dll dll;
  DLL_EXPORT(dll, KalvorWorkBookOpen_)(Text("Book"));
  const double hFuel = DLL_EXPORT(dll, HGas_)(Text("GroningenGas"), 8.0, 15.0);
  const std::string fuel = Call(DLL_EXPORT(dll, Feed_), 1, "GroningenGas", 1.0, 8.0, hFuel);
  const std::string air = Call(DLL_EXPORT(dll, AirFeed_), 2, 1.0, 1.0, 26.85, 0.01);
  const std::string compressed = Call(DLL_EXPORT(dll, Compressor_), 3, "ISENTROPIC", air, 0.80, 8.0);
  const std::string hot =
      Call(DLL_EXPORT(dll, Burner_), 4, "DUTY_ISOTHERMAL", fuel, compressed, 0.0, 8.0, 1026.85, 0.0, 0.0);
  ASSERT_EQ(Call(DLL_EXPORT(dll, Expander_), 5, "ISENTROPIC", hot, 0.85, 1.0), "FLUID_EXPANDER5+");

  const auto m = DLL_EXPORT(dll, MEquip_);
  const auto h = DLL_EXPORT(dll, HEquip_);
  const auto power = DLL_EXPORT(dll, PowerEquip_);
  const double mFuel = m(5, 1) - 1.0;
  const double net = power(5) - power(3);
  EXPECT_NEAR(power(3), 305.20, 1.0);
  EXPECT_NEAR(DLL_EXPORT(dll, TEquip_)(4, 1), 1026.85, 0.01);
  // The fuel's own mass also drives the turbine, so the efficiency lies a little above the 26.6 % of plain air.
  EXPECT_NEAR(net / (mFuel * DLL_EXPORT(dll, LHV_)(Text("GroningenGas"), Text("[KG]"))), 0.275, 0.009);
  EXPECT_NEAR(h(2, 1) + mFuel * hFuel - m(5, 1) * h(5, 1), net, 1e-6);
  DLL_EXPORT(dll, KalvorWorkBookClose_)(Text("Book"));
}

}  // namespace
}  // namespace kalvor
