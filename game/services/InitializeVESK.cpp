/*
 * Waking this component calls Setup on the application's PublisherSdk service; it keeps no state
 * and adds no reflected fields.
 */
#include "game/services/InitializeVESK.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/sdk/PublisherSdk.h"

namespace gloam {

void InitializeVESK::Awake() { engine::Application::Current().GetService<engine::PublisherSdk>().Setup(); }

void InitializeVESK::Reflect(engine::Fields<InitializeVESK>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
