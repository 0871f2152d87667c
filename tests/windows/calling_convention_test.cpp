// Calls the DLL the way Excel's macro engine does, knowing no more of it than Kalvor.bas says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <vector>

#include "foundation/scoped_value.h"
#include "platform/message_box.h"
#include "tests/support/variants.h"
#include "tests/windows/dll.h"
#include "tests/windows/user.h"

namespace kalvor {
namespace {

/// A Declare statement; its types are "Long", "Double" and "Variant", and a Sub has no result.
struct Declaration {
  std::string name;
  std::vector<std::string> arguments;
  std::string result;
};

std::vector<Declaration> ReadVbaModule() {
  const std::regex statement(
      R"(Public Declare PtrSafe (?:Sub|Function) (\w+) Lib "Kalvor.dll" \((.*)\)(?: As (\w+))?\r)");
  const std::regex argument(R"(ByVal \w+ As (\w+))");
  std::vector<Declaration> declarations;
  std::ifstream module(BuildFolder() / "Kalvor.bas", std::ios::binary);
  for (std::string line; std::getline(module, line);) {
    std::smatch parts;
    if (!std::regex_match(line, parts, statement)) continue;
    const std::sregex_token_iterator types(parts[2].first, parts[2].second, argument, 1);
    declarations.push_back({parts[1], {types, {}}, parts[3]});
  }
  return declarations;
}

/// The floating-point state of a host that traps invalid operations, division by zero and overflow.
constexpr uint16_t kHostX87 = 0x1272;
constexpr uint32_t kHostSse = 0x1900;
constexpr uint16_t kX87FlagsAndTop = 0x38FF;

/// The input and the findings of `CallAsHost`, at the offsets that its instructions use.
struct HostCall {
  void* function;
  const uint32_t* words;
  uint32_t wordCount;
  uint32_t returnsDouble;
  uint32_t stackLeftOver = 0;
  uint32_t sse = kHostSse;
  uint16_t x87 = kHostX87;
  uint16_t x87Status = 0;
  uint32_t padding = 0;
  double result = 0.0;
};

/// Pushes the arguments onto a stack that is aligned to 4 bytes and no better, and calls with the traps on.
[[gnu::naked]] void CallAsHost(HostCall* /*call*/) {
  asm(R"(
    push %ebp; mov %esp, %ebp; push %ebx; push %esi
    sub $8, %esp; stmxcsr -12(%ebp); fnstcw -16(%ebp)
    mov 8(%ebp), %ebx; mov 4(%ebx), %edx; mov 8(%ebx), %ecx
    and $-16, %esp; lea 0(,%ecx,4), %eax; and $15, %eax; lea -20(%esp,%eax), %esp
    mov %esp, %esi
 1: jecxz 2f; pushl -4(%edx,%ecx,4); dec %ecx; jmp 1b
 2: fnclex; fldcw 24(%ebx); ldmxcsr 20(%ebx)
    call *(%ebx)
    sub %esp, %esi; mov %esi, 16(%ebx)
    cmpl $0, 12(%ebx); je 3f; fstpl 32(%ebx)
 3: stmxcsr 20(%ebx); fnstcw 24(%ebx); fnstsw 26(%ebx)
    fnclex; fldcw -16(%ebp); ldmxcsr -12(%ebp)
    lea -8(%ebp), %esp; pop %esi; pop %ebx; pop %ebp; ret
  )");
}

template <class T>
void Push(std::vector<uint32_t>& words, const T& value) {
  words.resize(words.size() + sizeof value / 4);
  std::memcpy(&words[words.size() - sizeof value / 4], &value, sizeof value);
}

/// Calls an export with one value for all its arguments of a type, and checks the state in which it leaves the host.
void ExpectCleanCall(const Dll& dll, const Declaration& declaration, KalvorVariant name, double number) {
  SCOPED_TRACE(declaration.name);
  KalvorVariant result{};
  std::vector<uint32_t> words;
  if (declaration.result == "Variant") Push(words, &result);
  for (const std::string& type : declaration.arguments) {
    if (type == "Long") Push(words, int32_t{1});
    if (type == "Double") Push(words, number);
    if (type == "Variant") Push(words, name);
  }
  HostCall call{dll.Address(declaration.name), words.data(), words.size(), declaration.result == "Double"};
  CallAsHost(&call);
  EXPECT_EQ(call.stackLeftOver, 0U);
  EXPECT_EQ(call.sse, kHostSse);
  EXPECT_EQ(call.x87, kHostX87);
  EXPECT_EQ(call.x87Status & kX87FlagsAndTop, 0);
  EXPECT_TRUE(std::isfinite(call.result));
  EXPECT_EQ(result.type != KALVOR_EMPTY, declaration.result == "Variant");
  ClearVariant(result);
}

DWORD ExportCount(const Dll& dll) {
  return dll.Table<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT)->NumberOfNames;
}

TEST(Dll, EveryExportLeavesTheHostsStackAndFloatingPointStateAsTheyWere) {
  const Dll dll;
  User user;
  std::vector<Declaration> declarations = ReadVbaModule();
  ASSERT_EQ(declarations.size(), ExportCount(dll));
  const Arg air("Air");
  const CellRange cell(air);
  // The first export opens a workbook, which is to stay open for the others.
  std::ranges::stable_partition(declarations, [](const auto& each) { return each.name != "KalvorWorkBookClose_"; });
  for (const Declaration& declaration : declarations) {
    ExpectCleanCall(dll, declaration, air, 1.0);
    ExpectCleanCall(dll, declaration, cell, 0.9);
  }
}

TEST(Message, IsARealModalWindow) {
  const ScopedValue<MessageReceiver*> noReceiver(CurrentMessageReceiver, nullptr);
  const ScopedValue<std::string> title(ApplicationTitle, "Title");
  User user;
  ShowMessage("15 °C", MessageKind::Warning);
  EXPECT_EQ(user.dismissed, std::vector<std::string>{"Title|15 °C"});
}

}  // namespace
}  // namespace kalvor
