#include "game/foundation/UtilityFunctions.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/particles/ParticleSystem.h"
#include "game/foundation/GRLogger.h"

namespace gloam {
namespace {

// Below this the quadratic term is treated as absent: shot and target have the same speed.
constexpr float kSameSpeed = 1e-6f;

struct RomanDigit {
    int value;
    const char* letters;
};
constexpr RomanDigit kRomans[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                                  {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},   {4, "IV"},  {1, "I"}};

// The earliest time t ≥ 0 solving a·t² + b·t + c = 0, if any.
std::optional<float> EarliestTime(float a, float b, float c) {
    if (std::fabs(a) < kSameSpeed) {
        // Equal speeds: the equation is linear, and has a future root only when the target comes closer.
        if (b == 0.0f) return c == 0.0f ? std::optional<float>(0.0f) : std::nullopt;
        float t = -c / b;
        return t >= 0.0f ? std::optional<float>(t) : std::nullopt;
    }
    float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) {
        GRLogger::Debug("DISKRIMINANTA NE VALJA - NEMA RJESENJA");
        return std::nullopt;
    }
    float root = std::sqrt(discriminant);
    float t1 = (root - b) / (2.0f * a);
    float t2 = (-root - b) / (2.0f * a);
    if (t1 < 0.0f && t2 < 0.0f) {
        GRLogger::Debug("NEMA RJESENJA U REALNOM VREMENU");
        return std::nullopt;
    }
    if (t1 >= 0.0f && t2 >= 0.0f) return std::min(t1, t2);
    return t1 >= 0.0f ? t1 : t2;
}

}  // namespace

float UtilityFunctions::NextFloat(float min, float max) {
    double u = engine::SharedRandom::NextDouble();
    return static_cast<float>(min + u * (static_cast<double>(max) - min));
}

std::optional<engine::Vector3> UtilityFunctions::CalcIntercept(engine::Vector3 targetPos, engine::Vector3 targetVel,
                                                               engine::Vector3 interceptorPos, float targetSpeed) {
    engine::Vector3 d = interceptorPos - targetPos;
    float a = targetVel.sqrMagnitude() - targetSpeed * targetSpeed;
    float b = -2.0f * engine::Vector3::Dot(targetVel, d);
    float c = d.sqrMagnitude();
    std::optional<float> t = EarliestTime(a, b, c);
    if (!t) return std::nullopt;
    return targetPos + targetVel * *t;
}

std::string UtilityFunctions::Arabic2Roman(int inputNumber) {
    if (inputNumber < 1 || inputNumber > 3999) return "";
    std::string result;
    for (const RomanDigit& digit : kRomans) {
        while (inputNumber >= digit.value) {
            result += digit.letters;
            inputNumber -= digit.value;
        }
    }
    return result;
}

std::string UtilityFunctions::Percentage01To0100(float normalized) {
    // Truncated toward zero, but a float that stands for a whole percent (0.35f is 0.34999999...) shows
    // that percent: within the float's own rounding of the whole value, it is taken as exact.
    const double scaled = static_cast<double>(normalized) * 100.0;
    const double whole = std::round(scaled);
    const double rounding = 100.0 * std::abs(static_cast<double>(normalized)) * std::numeric_limits<float>::epsilon();
    double percent = std::abs(scaled - whole) <= rounding ? whole : std::trunc(scaled);
    // Out-of-range input saturates instead of overflowing the cast.
    if (std::isnan(percent)) percent = 0.0;
    percent = std::clamp(percent, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    return fmt::format("{}%", static_cast<int>(percent));
}

int UtilityFunctions::RepeatIndex(int index, int start, int count) {
    if (index < start) return count - 1;
    if (index < count) return index;
    return start;
}

void UtilityFunctions::SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

bool UtilityFunctions::IsGameObjectInLayerMask(const engine::GameObject& object, int mask) {
    return engine::LayerMask::Contains(mask, object.layer());
}

engine::GameObject* UtilityFunctions::SpawnParticles(const engine::GameObject* prefab, engine::Vector3 position,
                                                     engine::Quaternion rotation) {
    if (prefab == nullptr) return nullptr;
    engine::GameObject& copy = engine::Instantiate(*prefab, position, rotation);
    engine::ParticleSystem* longest = GetLongestParticleSystem(copy);
    // Systems that last no time at all leave nothing to wait for.
    float lifetime = longest ? longest->duration + longest->startLifetime.Max() : 0.0f;
    engine::Object::Destroy(copy, lifetime);
    return &copy;
}

engine::ParticleSystem* UtilityFunctions::GetLongestParticleSystem(const engine::GameObject& object) {
    std::vector<engine::ParticleSystem*> systems = object.GetComponentsInChildren<engine::ParticleSystem>();
    if (systems.empty()) throw std::runtime_error("No particle system component found in particle prefab hierarchy!");
    engine::ParticleSystem* longest = nullptr;
    float longestTime = 0.0f;
    for (engine::ParticleSystem* system : systems) {
        float time = system->duration + system->startLifetime.Max();
        if (time <= longestTime) continue;
        longest = system;
        longestTime = time;
    }
    return longest;
}

}  // namespace gloam
