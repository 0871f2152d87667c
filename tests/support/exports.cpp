#include "tests/support/exports.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

#include "kalvor/kalvor.h"
#include "platform/format.h"
#include "tests/support/variants.h"

namespace kalvor {
namespace {

template <class T>
constexpr Parameter::Kind kKindOf = std::is_same_v<T, double>    ? Parameter::Kind::Real
                                    : std::is_same_v<T, int32_t> ? Parameter::Kind::Integer
                                                                 : Parameter::Kind::Variant;

/// `texts` keeps the text of a variant alive.
template <class T>
T Pass(const Argument& argument, std::deque<Arg>& texts) {
  if constexpr (std::is_same_v<T, KalvorVariant>) {
    if (const auto* text = std::get_if<std::string>(&argument)) return texts.emplace_back(*text);
    if (const auto* number = std::get_if<double>(&argument)) return MakeVariant(*number);
    return std::get<KalvorVariant>(argument);
  } else {
    return static_cast<T>(std::get<double>(argument));
  }
}

template <class Result, class... Types>
Answer Apply(void* address, Types... values) {
  if constexpr (std::is_same_v<Result, KalvorVariant>) {
    KalvorVariant result{};
    reinterpret_cast<KalvorVariant*(KALVOR_CALL*)(KalvorVariant*, Types...)>(address)(&result, values...);
    const Answer answer = result.type == KALVOR_TEXT ? Answer{0.0, TextOf(result)} : Answer{result.value.number, {}};
    ClearVariant(result);
    return answer;
  } else if constexpr (std::is_void_v<Result>) {
    reinterpret_cast<void(KALVOR_CALL*)(Types...)>(address)(values...);
    return {};
  } else {
    return {static_cast<double>(reinterpret_cast<Result(KALVOR_CALL*)(Types...)>(address)(values...)), {}};
  }
}

template <class Result, class... Types>
Answer Invoke(void* address, const std::vector<Argument>& arguments) {
  std::deque<Arg> texts;
  return [&]<size_t... i>(std::index_sequence<i...>) {
    return Apply<Result, Types...>(address, Pass<Types>(arguments.at(i), texts)...);
  }
  (std::index_sequence_for<Types...>());
}

/// The name of an export and those of its parameters.
using Names = std::initializer_list<std::string_view>;

template <class Result, class... Types>
Export Describe(Names names) {
  Export function{*names.begin(), {}, Invoke<Result, Types...>};
  [[maybe_unused]] const auto* name = names.begin();
  (function.parameters.push_back({*++name, kKindOf<Types>}), ...);
  return function;
}

template <class Result, class... Types>
Export Describe(Result(KALVOR_CALL* /*type*/)(Types...), Names names) {
  return Describe<Result, Types...>(names);
}

template <class... Types>
Export Describe(KalvorVariant*(KALVOR_CALL* /*type*/)(KalvorVariant*, Types...), Names names) {
  return Describe<KalvorVariant, Types...>(names);
}

}  // namespace

const std::vector<Export>& AllExports() {
  static const std::vector<Export> exports = [] {
    std::vector<Export> all;
#define KALVOR_EXPORT(name, ...) all.push_back(Describe(decltype(&::name){}, {#name, __VA_ARGS__}));
#include "export_list.inc"
    std::erase_if(all, [](const Export& function) { return function.name == "ShowDialog"; });
    return all;
  }();
  return exports;
}

Call::Call(std::string_view name, std::vector<Argument> arguments) : arguments(std::move(arguments)) {
  const auto found = std::ranges::find(AllExports(), name, &Export::name);
  if (found == AllExports().end()) throw std::invalid_argument(Format("There is no export %s", name));
  function = &*found;
}

std::string Call::Text() const {
  constexpr size_t kLongestText = 30;
  std::string list;
  for (const Argument& argument : arguments) {
    if (!list.empty()) list += ", ";
    if (const auto* number = std::get_if<double>(&argument)) list += FloatToStr(*number);
    if (const auto* text = std::get_if<std::string>(&argument)) list += Format("\"%s\"", text->substr(0, kLongestText));
    if (const auto* variant = std::get_if<KalvorVariant>(&argument)) list += Format("<type %d>", variant->type);
  }
  return Format("%s(%s)", function->name, list);
}

}  // namespace kalvor
