/*
 * Registers a light's settings for reflection by name, after the fields of its Behaviour base.
 */
#include "engine/rendering/Light.h"

#include "engine/assets/Reflection.h"

namespace engine {

void Light::Reflect(Fields<Light>& fields) {
    fields.Base<Behaviour>();
    fields.Field("color", &Light::color);
    fields.Field("intensity", &Light::intensity);
    fields.Field("ambient", &Light::ambient);
}

}  // namespace engine
