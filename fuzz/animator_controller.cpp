// An animator controller file of arbitrary bytes: it loads or is refused naming the field, and a loaded
// controller plays for a few frames with every parameter stirred, never crashing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/assets/DataError.h"
#include "engine/assets/JsonFile.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// One application serves every input of the process. The log capture is made first, so it also
// covers the application's construction and, as statics go in reverse order, its destruction.
engine::Application& App() {
    static engine::LogCapture quiet;
    static engine::Application app({.seed = 0, .version = "fuzz", .persistentDataPath = {}, .contentPath = {}});
    return app;
}

// Gives each parameter a value that depends on the frame, so that conditions change while playing:
// over 12 frames floats run from 0 to 5.5, ints from 0 to 11, bools alternate starting with true,
// and triggers are set anew every frame.
void Stir(engine::Animator& animator, const engine::AnimatorController& controller, int frame) {
    for (const auto& parameter : controller.parameters) {
        switch (parameter.type) {
            case engine::AnimatorControllerParameterType::Float: animator.SetFloat(parameter.nameHash, frame * 0.5f); break;
            case engine::AnimatorControllerParameterType::Int: animator.SetInteger(parameter.nameHash, frame); break;
            case engine::AnimatorControllerParameterType::Bool: animator.SetBool(parameter.nameHash, frame % 2 == 0); break;
            case engine::AnimatorControllerParameterType::Trigger: animator.SetTrigger(parameter.nameHash); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Application& app = App();
    std::shared_ptr<const engine::AnimatorController> controller;
    // Parsing comes before any object is made, so a refused file leaves nothing in the shared
    // application. Only DataError counts as a refusal; another exception escapes and ends the run
    // as a failure.
    try {
        auto document = engine::JsonFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        controller = engine::AnimatorControllerLoader::Parse(document, "animators/Fuzz.json", "Fuzz");
    } catch (const engine::DataError&) {
        return 0;
    }
    engine::GameObject& object = engine::GameObject::Create("Fuzzed");
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    for (int frame = 0; frame < 12; ++frame) {
        Stir(animator, *controller, frame);
        app.Tick(1.0f / 30.0f);
    }
    // The application outlives this input, so the object must go now or it would still be there
    // for the next one.
    app.DestroyImmediately(object);
    return 0;
}
