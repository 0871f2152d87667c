/*
 * Creates the phase models that all mixtures share and publishes them through global pointers,
 * which do not own them. A second start without a stop in between does nothing.
 */
#include "mixtures/start_up.h"

#include <memory>

#include "mixtures/composition/default_models.h"
#include "mixtures/models/aqueous_model.h"
#include "mixtures/models/pair_parameters.h"
#include "mixtures/models/unifac_model.h"
#include "mixtures/models/vapour_model.h"

namespace kalvor {
namespace {

struct SharedModels {
  TVapourModel vapour;
  TAqueousModel aqueous;
  TUnifacModel unifac;
};

constinit std::unique_ptr<SharedModels> models;

template <class Model>
const Model* Named(Model& model, std::string_view name) {
  model.Init(name);
  model.SetKalvorName(name);
  return &model;
}

}  // namespace

void StartMixtures() {
  if (models) return;
  models = std::make_unique<SharedModels>();
  pmVapour = Named(models->vapour, "pmVapour");
  pmAqueous = Named(models->aqueous, "pmAqueous");
  pmUniFac = Named(models->unifac, "pmUniFac");
  DeterminePairParameters();
}

void StopMixtures() {
  // The pointers are cleared before the models are destroyed, so none is left dangling.
  pmVapour = nullptr;
  pmAqueous = nullptr;
  pmUniFac = nullptr;
  models.reset();
}

}  // namespace kalvor
