/*
 * Ties the members of the test types to the keys their JSON uses, and registers the types that
 * files choose by a "class" name. A Reflect function lists the keys of its type, and a derived
 * type takes in those of its base first. Members left out, such as counters and texts made at run
 * time, are not part of the data. Two types also act on their values, one by computing a sum and
 * one by refusing a bad limit.
 */
#include "tests/engine/assets/TestTypes.h"

#include <numeric>
#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "tests/support/TestClasses.h"

namespace assets_test {

// The strings are the keys in the data files, so renaming a member is harmless but changing a
// string breaks the JSON that uses it.
void Modifier::Reflect(engine::Fields<Modifier>& fields) {
    fields.Field("name", &Modifier::name);
    fields.Field("value", &Modifier::value);
    fields.Field("mood", &Modifier::mood);
}

void Effect::Reflect(engine::Fields<Effect>& fields) { fields.Field("duration", &Effect::duration); }

void Slow::Reflect(engine::Fields<Slow>& fields) {
    // Brings in "duration", so a Slow record can set it next to its own factor.
    fields.Base<Effect>();
    fields.Field("factor", &Slow::factor);
}

void Burn::Reflect(engine::Fields<Burn>& fields) {
    fields.Base<Effect>();
    fields.Field("ticks", &Burn::ticks);
}

// Starts from zero each time, so loading again replaces the sum: {1, 2, 3} gives 6 after one load
// or two, and an empty list gives 0. The load counter does grow.
void AllKinds::OnAfterLoad() {
    total = std::accumulate(numbers.begin(), numbers.end(), 0);
    ++loads;
}

void AllKinds::Reflect(engine::Fields<AllKinds>& fields) {
    fields.Field("flag", &AllKinds::flag);
    fields.Field("count", &AllKinds::count);
    fields.Field("big", &AllKinds::big);
    fields.Field("seed", &AllKinds::seed);
    fields.Field("ratio", &AllKinds::ratio);
    fields.Field("precise", &AllKinds::precise);
    fields.Field("text", &AllKinds::text);
    fields.Field("mood", &AllKinds::mood);
    fields.Field("shake", &AllKinds::shake);
    fields.Field("v2", &AllKinds::v2);
    fields.Field("v3", &AllKinds::v3);
    fields.Field("i2", &AllKinds::i2);
    fields.Field("i3", &AllKinds::i3);
    fields.Field("rotation", &AllKinds::rotation);
    fields.Field("color", &AllKinds::color);
    fields.Field("curve", &AllKinds::curve);
    fields.Field("numbers", &AllKinds::numbers);
    fields.Field("bits", &AllKinds::bits);
    fields.Field("nested", &AllKinds::nested);
    fields.Field("modifiers", &AllKinds::modifiers);
    fields.Field("track", &AllKinds::track);
    fields.Field("named", &AllKinds::named);
    fields.Field("progress", &AllKinds::progress);
    fields.Field("shared", &AllKinds::shared);
    fields.Field("effect", &AllKinds::effect);
    fields.Field("effects", &AllKinds::effects);
    // Marked because OnAfterLoad works it out from the numbers. The load counter has no entry here
    // at all.
    fields.Field("total", &AllKinds::total).Derived();
}

void Target::Reflect(engine::Fields<Target>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("hits", &Target::hits);
}

// Apart from the references it lists a record held by value and one held through a base pointer,
// so both can be tested inside a component.
void Pointer::Reflect(engine::Fields<Pointer>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("object", &Pointer::object);
    fields.Field("transform", &Pointer::transform);
    fields.Field("target", &Pointer::target);
    fields.Field("targets", &Pointer::targets);
    fields.Field("modifier", &Pointer::modifier);
    fields.Field("effect", &Pointer::effect);
}

void Probe::Reflect(engine::Fields<Probe>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("label", &Probe::label);
}

// The two hook counters are left out, so they tell of calls made on the object and not of anything
// in its file.
void Settings::Reflect(engine::Fields<Settings>& fields) {
    fields.Field("choices", &Settings::choices);
    fields.Field("mood", &Settings::mood);
    fields.Field("levels", &Settings::levels);
    fields.Field("other", &Settings::other);
    fields.Field("related", &Settings::related);
}

void Upgrade::Reflect(engine::Fields<Upgrade>& fields) {
    fields.Field("currentLevel", &Upgrade::currentLevel);
    fields.Field("levels", &Upgrade::levels);
}

void FireUpgrade::Reflect(engine::Fields<FireUpgrade>& fields) {
    fields.Base<Upgrade>();
    fields.Field("burn", &FireUpgrade::burn);
}

// Zero is allowed. The text of the exception matters, as the validator test expects it in the
// report for a limit of -1.
void Strict::OnEnable() {
    if (limit < 0) throw std::invalid_argument("limit must not be negative");
}

void Strict::Reflect(engine::Fields<Strict>& fields) { fields.Field("limit", &Strict::limit); }

// Has no entry in the registration below, so code has to name this type itself.
void UpgradeList::Reflect(engine::Fields<UpgradeList>& fields) {
    fields.Field("owned", &UpgradeList::owned);
    fields.Field("settings", &UpgradeList::settings);
}

// An object at namespace scope hands over the list, so no test has to call anything. A new test
// class that files name by "class" needs a line here, under the macro for its kind: record,
// component or asset.
const gloam::testing::TestClasses registered([] {
    GLOAM_REGISTER_RECORD(Slow);
    GLOAM_REGISTER_RECORD(Burn);
    GLOAM_REGISTER_COMPONENT(Target);
    GLOAM_REGISTER_COMPONENT(Pointer);
    GLOAM_REGISTER_COMPONENT(Probe);
    GLOAM_REGISTER_ASSET(Settings);
    GLOAM_REGISTER_ASSET(Upgrade);
    GLOAM_REGISTER_ASSET(FireUpgrade);
    GLOAM_REGISTER_ASSET(Strict);
});

}  // namespace assets_test
