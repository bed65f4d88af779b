#pragma once

#include <string>
#include <string_view>

namespace gloam {

// A non-negative amount that announces its changes on the event bus and keeps itself in the default save file
// under its key (the class name).
class Currency {
public:
    int amount = 0;
    // Raised by Add and Remove with the signed change; none when empty.
    std::string addedEventHook;
    // Raised by Set with the new amount; none when empty.
    std::string setEventHook;
    std::string key;

    virtual ~Currency() = default;

    operator int() const { return amount; }
    // The event carries `value` as given, also when the floor at 0 changed the effect.
    void Add(int value);
    // False, changing nothing, when short.
    bool Remove(int value);
    void Set(int newAmount);
    void Save();
    void Load(int defaultAmount = 0);

protected:
    Currency(std::string className, std::string addedEvent, std::string setEvent)
        : addedEventHook(std::move(addedEvent)), setEventHook(std::move(setEvent)), key(className), className_(std::move(className)) {}

private:
    void Raise(std::string_view eventName, int value) const;
    const std::string& Key();

    std::string className_;
};

class CoinsCurrency final : public Currency {
public:
    CoinsCurrency();
};

class KeysCurrency final : public Currency {
public:
    KeysCurrency();
};

class LivesCurrency final : public Currency {
public:
    LivesCurrency();
};

}  // namespace gloam
