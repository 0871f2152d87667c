/*
 * Compares the text and number helpers with fixed expected results. Format is checked for what it
 * fills in and what it refuses, FloatToStr and ParseFloat are run as a pair in both directions,
 * and the name and UTF helpers are checked for what they keep and what they change.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text.h"

namespace kalvor {
namespace {

TEST(Format, FillsItsFields) {
  // Without a precision %f writes two decimals, and it takes the integer 1234 too. A width pads
  // but never cuts, so %1.1f gives all of 1234.0.
  EXPECT_EQ(Format("%8f|%10.4f|%3.0f|%1.1f", 1.5, -2.0 / 3, 7.2, 1234), "    1.50|   -0.6667|  7|1234.0");
  EXPECT_EQ(Format("%4d|%d|%-5s|%5s|100%%", 42, -7, "ab", std::string("%d")), "  42|-7|ab   |   %d|100%");
  // A negative value that rounds to zero loses its sign.
  EXPECT_EQ(Format("%f %f %f %f", -1e-9, 1e300, NAN, -INFINITY), "0.00 1E300 NAN -INF");
}

TEST(Format, RefusesAFieldWithoutItsArgument) {
  EXPECT_THROW(Format("%d %d", 1), std::invalid_argument);
  EXPECT_THROW(Format("%d", 1.5), std::invalid_argument);
  EXPECT_THROW(Format("100 %", 1), std::invalid_argument);
}

TEST(Format, WritesAndReadsTheShortestText) {
  const struct {
    double value;
    const char* text;
  } kCases[] = {{0.007, "0.007"}, {1000, "1000"}, {-1.01325, "-1.01325"}, {1e38, "1E38"}, {2.5e-7, "2.5E-7"}, {0, "0"}};
  for (const auto& [value, text] : kCases) {
    EXPECT_EQ(FloatToStr(value), text);
    EXPECT_EQ(ParseFloat(text), value);
  }
  // The sum is 0.30000000000000004 as a double, so the shortest text need not read back to the
  // same bits.
  EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
  EXPECT_EQ(ParseFloat("  +.5 "), 0.5);
  for (const char* text : {"", "-", "1,5", "1.5x", "+-1", "nan", "inf", "1e999"})
    EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Text, NamesIgnoreCaseAndSurroundingBlanks) {
  EXPECT_EQ(NormalName(" \tflue gas é\r\n"), "FLUE GAS é");
  EXPECT_TRUE(SameText("Air", "aIR"));
  EXPECT_FALSE(SameText("Air", "Air "));
}

TEST(Text, SurvivesTheTripThroughUtf8) {
  EXPECT_EQ(ToUtf8(u"aé€𝄞"), "aé€𝄞");
  // Unpaired surrogates and an embedded zero must come through the round trip unchanged.
  const std::u16string malformed = {0xD800, u'x', 0, 0xDC00};
  for (const std::u16string& text : {std::u16string(u"aé€𝄞"), malformed}) EXPECT_TRUE(ToUtf16(ToUtf8(text)) == text);
  EXPECT_TRUE(ToUtf16("\xE2\x82") == u"\uFFFD");
}

}  // namespace
}  // namespace kalvor
