/*
 * Checks how variants turn into text and numbers, and how a text result is laid out in memory. Two
 * small helpers build raw variants from a type and a value, and tables of them go through
 * HoldsText, TextOf and NumberOf. The first table holds readable values, direct, by reference or
 * in a cell; the second holds those for which both conversions must throw.
 */
#include "platform/variant.h"

#include <gtest/gtest.h>

#include "tests/support/variants.h"

namespace kalvor {
namespace {

template <class T>
KalvorVariant Of(VariantType type, T value) {
  return RawVariant(static_cast<uint16_t>(type), value);
}

// The variant holds just the address, so the value must outlive it.
KalvorVariant ReferenceTo(VariantType type, const void* value) {
  return RawVariant(static_cast<uint16_t>(type) | kByReference, value);
}

TEST(Variant, ReadsEveryKindOfValueAsTextAndAsNumber) {
  using enum VariantType;
  const Arg text(" 2.5");
  const KalvorVariant textVariant = text;
  const double number = 0.25;
  const CellRange textCell(text);
  const CellRange numberCell(MakeVariant(12.0));
  // Currency counts ten-thousandths, so 75000 reads as 7.5. A true Boolean is -1 as a number. Text
  // keeps its leading blank, which the number ignores.
  const struct {
    KalvorVariant variant;
    bool holdsText;
    const char* text;
    double number;
  } kCases[] = {
      {Of(Empty, 0), false, "", 0},
      {Of(Int16, int16_t{-3}), false, "-3", -3},
      {Of(Int32, 70000), false, "70000", 70000},
      {Of(Byte, uint8_t{200}), false, "200", 200},
      {Of(Single, 1.5F), false, "1.5", 1.5},
      {Of(Double, 1e-3), false, "0.001", 1e-3},
      {Of(Currency, int64_t{75000}), false, "7.5", 7.5},
      {Of(Boolean, int16_t{-1}), false, "True", -1},
      {Of(String, "8"), true, "8", 8},
      {text, true, " 2.5", 2.5},
      {ReferenceTo(Double, &number), false, "0.25", 0.25},
      {ReferenceTo(OleString, &textVariant.value), true, " 2.5", 2.5},
      {ReferenceTo(Variant, &textVariant), true, " 2.5", 2.5},
      {textCell, true, " 2.5", 2.5},
      {numberCell, true, "12", 12},
  };
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.variant.type);
    EXPECT_EQ(HoldsText(expected.variant), expected.holdsText);
    EXPECT_EQ(TextOf(expected.variant), expected.text);
    EXPECT_EQ(NumberOf(expected.variant), expected.number);
  }
}

TEST(Variant, RaisesForWhatHasNoValue) {
  using enum VariantType;
  constexpr uint16_t kArrayOfVariants = 0x200C;
  KalvorVariant loop{};
  // The variant now refers to itself, so following references without a limit would never end.
  loop = ReferenceTo(Variant, &loop);
  const CellRange errorCell(Of(Error, 2007));
  const KalvorVariant kCases[] = {
      Of(Null, 0), Of(Error, 2007), Of(Dispatch, nullptr),          ReferenceTo(OleString, nullptr), Of(Variant, 1),
      loop,        errorCell,       RawVariant(kArrayOfVariants, 0)};
  for (const KalvorVariant& variant : kCases) {
    EXPECT_THROW(TextOf(variant), std::invalid_argument) << variant.type;
    EXPECT_THROW(NumberOf(variant), std::invalid_argument) << variant.type;
  }
  // A null string held directly is empty text, whereas the null reference to a string above
  // throws.
  EXPECT_EQ(TextOf(Of(OleString, nullptr)), "");
  EXPECT_THROW(NumberOf(Arg("Air")), std::invalid_argument);
}

TEST(Variant, ATextResultHasItsByteCountInFrontAndAZeroBehind) {
  KalvorVariant result = MakeVariant("5 €");
  uint32_t bytes = 0;
  // The text pointer counts 16-bit units, so two units back are the four bytes of the length.
  std::memcpy(&bytes, result.value.text - 2, sizeof bytes);
  // Three UTF-16 units of two bytes each; the closing zero is not counted.
  EXPECT_EQ(bytes, 6U);
  EXPECT_TRUE(std::u16string(result.value.text) == u"5 €");
  ClearVariant(result);
}

}  // namespace
}  // namespace kalvor
