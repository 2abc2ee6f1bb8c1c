/*
 * Registers the probe types with the reflection registry, which lets content documents name them,
 * set their fields and call their operations. Registration is separate from the class definitions,
 * so a member that is not listed here cannot be bound by name.
 */
#include "tests/engine/content/ProbeTypes.h"

#include "engine/content/AssetTypes.h"
#include "engine/reflect/Registry.h"

namespace contenttest {

using namespace engine;

// Records the bound values at the moment Awake runs, so tests can tell fields set beforehand from
// fields set later. An unset target is recorded as an empty name instead of being dereferenced.
void Probe::Awake() {
    countAtAwake = count;
    targetAtAwake = target ? target->name() : "";
    buddyAtAwake = static_cast<bool>(buddy);
}

// The variable exists only so that its initialiser runs the registration during static
// initialisation. The numbers repeat those of the enum and must change with it.
[[maybe_unused]] static const bool moodRegistered = registerEnum<Mood>("Mood", {{"Calm", 0}, {"Angry", 1}});
[[maybe_unused]] static const bool lootRegistered = registerStruct<Loot>("Loot", [](StructBuilder<Loot>& s) {
    s.field("item", &Loot::item).field("count", &Loot::count).field("weights", &Loot::weights).field("inner", &Loot::inner);
});

LONGSHOT_ASSET(TestTable) {
    type.field("lines", &TestTable::lines).field("price", &TestTable::price).field("next", &TestTable::next);
}
LONGSHOT_ASSET(OtherTable) {}

LONGSHOT_COMPONENT(Marker) {}
// States the inheritance to the registry, in addition to the C++ declaration.
LONGSHOT_COMPONENT(SpecialMarker) { type.base<Marker>(); }

// The calls form one chain, and range applies to the field named just before it, so it must stay
// directly after "share". The values recorded by Awake and the results of the operations are left
// unregistered: tests read them, content does not set them.
LONGSHOT_COMPONENT(Probe) {
    type.field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("share", &Probe::share)
        .range(0, 1)
        .field("flag", &Probe::flag)
        .field("label", &Probe::label)
        .field("mood", &Probe::mood)
        .field("size", &Probe::size)
        .field("offset", &Probe::offset)
        .field("colour", &Probe::colour)
        .field("turn", &Probe::turn)
        .field("mask", &Probe::mask)
        .field("target", &Probe::target)
        .field("buddy", &Probe::buddy)
        .field("marker", &Probe::marker)
        .field("spawn", &Probe::spawn)
        .field("table", &Probe::table)
        .field("onFire", &Probe::onFire)
        .field("numbers", &Probe::numbers)
        .field("loot", &Probe::loot)
        .field("grid", &Probe::grid)
        .field("best", &Probe::best)
        .op("Add", &Probe::Add)
        .op("Scale", &Probe::Scale)
        .op("Say", &Probe::Say)
        .op("Toggle", &Probe::Toggle)
        .op("Point", &Probe::Point)
        .op("Ping", &Probe::Ping);
}

} // namespace contenttest
