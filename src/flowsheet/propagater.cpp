#include "flowsheet/propagater.h"

#include "flowsheet/flowsheet.h"
#include "foundation/error.h"
#include "foundation/scoped_value.h"

namespace kalvor {
namespace {

/// Far beyond any plant. It bounds the depth of the recursion, which runs on the host's stack.
constexpr int kMostPushes = 2000;

}  // namespace

void TFlowsPropagater::Propagate(double flow) {
  Value = flow;
  Walk walk{Equip};
  Enter(walk);
}

void TFlowsPropagater::Enter(Walk& walk) {
  if (on_path_) return;
  const ScopedValue entered(on_path_, true);
  PushUpstream(walk);
}

void TFlowsPropagater::Push(Walk& walk, int inlet, double flow) {
  GeneralIntRangeCheck("Too many streams upstream of an imposed flow", ++walk.pushes, 1, kMostPushes);
  Equip.In(inlet).m = flow;
  const StreamOwner owner = FindStreamOwner(Equip.In(inlet).Name);
  if (owner.equip == nullptr || owner.equip == &walk.origin) return;
  owner.Stream().m = flow;
  owner.equip->FlowImposed = true;
  if (TFlowsPropagater* next = owner.equip->Propagater()) {
    next->Value = flow;
    next->Enter(walk);
  }
}

void TSingleChainPropagater::PushUpstream(Walk& walk) { Push(walk, 1, Equip.AcceptImposedFlow(Value)); }

void TSecondInletStreamPropagater::PushUpstream(Walk& walk) { Push(walk, 2, Value); }

void TRatioInletStreamPropagater::PushUpstream(Walk& walk) {
  const double total = Value;  // A loop upstream of inlet 1 may come back here and overwrite it.
  Push(walk, 1, Ratio1 * total);
  Push(walk, 2, Ratio2 * total);
}

}  // namespace kalvor
