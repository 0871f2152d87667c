#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "kalvor/variant.h"
#include "worksheet/workbook.h"

// From a name in a cell to a composition of the active workbook. These routines give the stored object, not a copy.
// Each takes the name as a variant, which must then hold a text or a cell range, or as the text already read from one.
namespace kalvor {

/// The name under which the lists know a stream: without the sign that an equipment appends, trimmed, in upper case.
/// The cut is made at the first "+" or the first "-", whichever stands later.
std::string StreamKey(std::string_view name);

/// A mixture built cell by cell; its name is not cut, and a number serves as its text. With `create` a new name makes
/// an empty mixture. Null when there is none, also for want of a workbook.
TComposition* GetMixComposition(std::string_view name, bool create = false);
TComposition* GetMixComposition(const KalvorVariant& name, bool create = false);

using Lists = std::initializer_list<const CompositionList*>;

/// The first composition of that name in the lists. Resets the error code; for a name that is not text, or that is
/// missing when that is not allowed, it sets the code and `ErrorName` and raises. Null for a cell without a value.
TComposition* GetServerComposition(Lists lists, std::string_view name, bool allowMissing = false);
TComposition* GetServerComposition(Lists lists, const KalvorVariant& name, bool allowMissing = false);

/// A fuel, an oxidant or a stream, in that order. Raises when there is none.
TComposition& ListedComposition(std::string_view name);
TComposition& ListedComposition(const KalvorVariant& name);

/// What most functions mean by a name: a cell-built mixture or else a `ListedComposition`.
TComposition& ResolveComposition(std::string_view name);
TComposition& ResolveComposition(const KalvorVariant& name);

}  // namespace kalvor
