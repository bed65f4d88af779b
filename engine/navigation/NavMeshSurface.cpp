/*
 * Ties a surface component to the navigation system, which holds the mesh: enabling registers it,
 * disabling removes it, and a build request is passed on only while it is active.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

void NavMeshSurface::Reflect(Fields<NavMeshSurface>& fields) {
    fields.Base<Behaviour>();
    fields.Field("settings", &NavMeshSurface::settings);
    fields.Field("layerMask", &NavMeshSurface::layerMask);
    fields.Field("defaultArea", &NavMeshSurface::defaultArea);
}

void NavMeshSurface::BuildNavMesh() {
    // The system builds only registered surfaces, and registration happens in OnEnable.
    if (!isActiveAndEnabled()) {
        Log::Warning(DebugName() + " is inactive: it builds its navigation mesh once enabled");
        return;
    }
    Application::Current().GetService<NavMeshSystem>().BuildNow(*this);
}

bool NavMeshSurface::hasData() const {
    const auto* system = Application::Current().FindService<NavMeshSystem>();
    return system != nullptr && system->HasData(*this);
}

void NavMeshSurface::OnEnable() { Application::Current().GetService<NavMeshSystem>().AddSurface(*this); }

void NavMeshSurface::OnDisable() {
    // The service may be absent here, and then there is no mesh to remove.
    if (auto* system = Application::Current().FindService<NavMeshSystem>()) system->RemoveSurface(*this);
}

}  // namespace engine
