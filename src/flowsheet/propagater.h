// A sheet is calculated from the feeds downstream, but some equipment finds its inlet flow from its own data. It then
// writes that flow into the outlet that feeds it, and on upstream through all equipment that has a `Propagater`.
#pragma once

namespace kalvor {

class TEquip;

class TFlowsPropagater {
 public:
  explicit TFlowsPropagater(TEquip& equip) : Equip(equip) {}
  TFlowsPropagater(const TFlowsPropagater&) = delete;
  TFlowsPropagater& operator=(const TFlowsPropagater&) = delete;
  virtual ~TFlowsPropagater() = default;

  TEquip& Equip;
  /// The flow last given to this propagater, by its own equipment or by a walk from downstream.
  double Value = 0.0;

  /// Starts a walk at `Equip`, into which the walk then writes no outlet flow. Each inlet passed records its flow.
  void Propagate(double flow);
  /// Flows travel downstream with the recalculation, so there is nothing to do.
  void PropagateDownstream() {}

 protected:
  struct Walk {
    const TEquip& origin;
    int pushes = 0;
  };

  void Push(Walk& walk, int inlet, double flow);

 private:
  void Enter(Walk& walk);
  virtual void PushUpstream(Walk& /*walk*/) {}

  bool on_path_ = false;
};

/// Pushes through inlet 1 what the equipment needs there to deliver the flow.
class TSingleChainPropagater : public TFlowsPropagater {
  using TFlowsPropagater::TFlowsPropagater;
  void PushUpstream(Walk& walk) override;
};

/// Pushes the flow through inlet 2. Only its own equipment starts it.
class TSecondInletStreamPropagater : public TFlowsPropagater {
  using TFlowsPropagater::TFlowsPropagater;
  void PushUpstream(Walk& walk) override;
};

/// Shares the flow between the two inlets.
class TRatioInletStreamPropagater : public TFlowsPropagater {
 public:
  using TFlowsPropagater::TFlowsPropagater;

  double Ratio1 = 0.0;
  double Ratio2 = 0.0;

 private:
  void PushUpstream(Walk& walk) override;
};

}  // namespace kalvor
