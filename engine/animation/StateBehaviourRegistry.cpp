/*
 * Maps class names to factories in one table for the whole process. Add fills the table, and
 * Create looks a name up and runs its factory, so each call to a registered class makes a new
 * behaviour owned by the caller.
 */
#include "engine/animation/StateBehaviourRegistry.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

struct Entry {
    std::type_index type;
    StateBehaviourRegistry::Factory factory;
};

// A local static is built on first use, so registering from another file's static initialiser
// works whatever the initialisation order. std::less<> allows lookups by string_view without
// making a string.
std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

void StateBehaviourRegistry::Add(std::string className, std::type_index type, Factory factory) {
    if (className.empty()) throw std::invalid_argument("A state behaviour class needs a name");
    auto& entries = Entries();
    auto found = entries.find(className);
    if (found != entries.end()) {
        // The same type keeps its first factory.
        if (found->second.type == type) return;
        throw std::invalid_argument("State behaviour class name '" + className + "' is already taken by another class");
    }
    entries.emplace(std::move(className), Entry{type, std::move(factory)});
}

bool StateBehaviourRegistry::Contains(std::string_view className) { return Entries().contains(className); }

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(std::string_view className) {
    auto& entries = Entries();
    auto found = entries.find(className);
    if (found == entries.end()) {
        throw std::invalid_argument("Unknown state behaviour class '" + std::string(className) + "'");
    }
    return found->second.factory();
}

}  // namespace engine
