/*
 * Supplies spots for a mesh, keeping stored ones and computing them only when there are none.
 * Subclasses offer candidates through CalculateVertexSpots and pass them to SpreadSpots for
 * thinning out.
 */
#include "game/effects/VertexSpots.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"

namespace gloam {

void VertexSpots::Reset() {
    selfTransform = transform();
    spots = CalculateVertexSpots();
}

void VertexSpots::Awake() {
    // Seeding comes first because computing the spots below may draw from this generator.
    picks_.Seed(engine::Application::Current().options().seed ^ 0x5e0e5u);
    if (selfTransform.Get() == nullptr) selfTransform = transform();
    if (spots.empty()) spots = CalculateVertexSpots();
}

std::vector<std::shared_ptr<MeshSpot>> VertexSpots::SpreadSpots(std::vector<MeshSpot> candidates) {
    std::vector<std::shared_ptr<MeshSpot>> picked;
    const float reach = regionRadius * regionRadius;
    while (!candidates.empty()) {
        // A copy, because the erasing below moves or removes the original element.
        const MeshSpot chosen = candidates[picks_.NextUInt() % candidates.size()];
        picked.push_back(std::make_shared<MeshSpot>(MeshSpot{chosen.index, chosen.point, false}));
        // Walking backwards keeps the indices still to be visited valid after an erase.
        for (std::size_t i = candidates.size(); i-- > 0;) {
            // Squared distances are compared: with a radius of 0.2 the limit is 0.04, so a point
            // 0.15 away (0.0225) goes and one 0.3 away (0.09) stays. The chosen point, at distance
            // 0, goes too, which lets the outer loop end.
            if ((candidates[i].point - chosen.point).sqrMagnitude() <= reach) {
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    return picked;
}

void VertexSpots::Reflect(engine::Fields<VertexSpots>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("selfTransform", &VertexSpots::selfTransform);
    fields.Field("regionRadius", &VertexSpots::regionRadius);
    fields.Field("spots", &VertexSpots::spots);
}

}  // namespace gloam
