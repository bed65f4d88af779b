#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/assets/IdRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"

namespace gloam {

// A scene object held by its save reference id, so that a save record can name it; only the id travels.
template <class T>
class StowRefObject {
public:
    std::int64_t id = engine::IdRegistry::kNone;

    StowRefObject() = default;
    explicit StowRefObject(T* object) { SetSource(object); }

    // Looked up by id while nothing live is cached; none for -1 or an id unknown in this scene.
    T* source() const {
        if (!cached_ && id >= 0) {
            if (T* found = engine::Application::Current().GetService<engine::IdRegistry>().template Find<T>(id)) {
                cached_ = *found;
            }
        }
        return cached_.Get();
    }
    // None keeps the id.
    void SetSource(T* object) {
        if (object != nullptr) id = engine::Application::Current().GetService<engine::IdRegistry>().IdOf(*object);
        cached_ = object == nullptr ? engine::Ref<T>() : engine::Ref<T>(*object);
    }

    static void Reflect(engine::Fields<StowRefObject>& fields) { fields.Field("id", &StowRefObject::id); }

private:
    mutable engine::Ref<T> cached_;
};

}  // namespace gloam
