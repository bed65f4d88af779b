/*
 * Maps names to factories and float-field setters, and builds configured instances from parsed
 * NamedParameters. Register stores a maker and one setter per parameter for a type; Create finds
 * the entry, makes a fresh instance, writes the given parameters through the setters and then
 * validates the result. Lookups scan entries_ in order and ignore case.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/NameMatch.h"
#include "engine/input/NamedParameters.h"

namespace engine {

// Processors and interactions by name, each with float parameters written into its fields. Every binding
// gets instances of its own, so an instance may keep state.
template <class Base>
class NamedRegistry {
public:
    // The kind serves only as the noun in error messages.
    explicit NamedRegistry(std::string kind) : kind_(std::move(kind)) {}

    // Registering a name again replaces its entry.
    template <class T>
    void Register(std::string name, std::vector<std::pair<std::string, float T::*>> parameters = {}) {
        // T must be default constructible. The lambdas hide T behind std::function, so entries for
        // different types fit in one vector.
        Entry entry{std::move(name), [] { return std::make_unique<T>(); }, {}};
        for (auto& [parameter, field] : parameters) {
            // The cast is unchecked. It holds because Create runs an entry's setters only on an
            // instance from that entry's own maker.
            entry.parameters.push_back({parameter, [field](Base& instance, float value) {
                                            static_cast<T&>(instance).*field = value;
                                        }});
        }
        // Erasing comes before the push, or the new entry would be removed as well. The old
        // entry's parameters go with it.
        std::erase_if(entries_, [&](const Entry& e) { return EqualsIgnoreCase(e.name, entry.name); });
        entries_.push_back(std::move(entry));
    }

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    // An instance with its parameters set and checked. Throws std::invalid_argument for an unknown name or
    // parameter, or a value that is not a finite number.
    std::unique_ptr<Base> Create(const NamedParameters& description) const {
        const Entry* entry = Find(description.name);
        if (entry == nullptr) throw std::invalid_argument("unknown " + kind_ + " '" + description.name + "'");
        std::unique_ptr<Base> instance = entry->make();
        for (const auto& [key, text] : description.parameters) {
            const Parameter* parameter = FindParameter(*entry, key);
            if (parameter == nullptr) throw std::invalid_argument(kind_ + " '" + entry->name + "' has no parameter '" + key + "'");
            // A parameter given twice is written twice, so the last value stands; one that is not
            // given keeps the default from T.
            parameter->set(*instance, ParseNumber(*entry, key, text));
        }
        // Validation waits for all parameters because a rule may join several. For StickDeadzone
        // with min=0.95,max=1, min is above the default max of 0.925 until max is written.
        instance->Validate();
        return instance;
    }

private:
    struct Parameter {
        std::string name;
        std::function<void(Base&, float)> set;
    };
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Base>()> make;
        std::vector<Parameter> parameters;
    };

    // The pointer leads into entries_, so a later Register may invalidate it.
    const Entry* Find(std::string_view name) const {
        for (const Entry& entry : entries_) {
            if (EqualsIgnoreCase(entry.name, name)) return &entry;
        }
        return nullptr;
    }

    static const Parameter* FindParameter(const Entry& entry, std::string_view name) {
        for (const Parameter& parameter : entry.parameters) {
            if (EqualsIgnoreCase(parameter.name, name)) return &parameter;
        }
        return nullptr;
    }

    float ParseNumber(const Entry& entry, const std::string& key, const std::string& text) const {
        // Fields are floats, so the words true and false are stored as 1 and 0.
        if (EqualsIgnoreCase(text, "true")) return 1.0f;
        if (EqualsIgnoreCase(text, "false")) return 0.0f;
        float value = 0.0f;
        const char* end = text.data() + text.size();
        auto [ptr, error] = std::from_chars(text.data(), end, value);
        // The end check refuses trailing text such as "0.5x", and isfinite refuses "inf" and
        // "nan", which from_chars accepts.
        if (error != std::errc() || ptr != end || !std::isfinite(value)) {
            throw std::invalid_argument(kind_ + " '" + entry.name + "' parameter '" + key + "' needs a number, not '" +
                                        text + "'");
        }
        return value;
    }

    std::string kind_;
    std::vector<Entry> entries_;
};

}  // namespace engine
