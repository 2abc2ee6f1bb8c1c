#include "game/opponents/CompositeAudioEvent.h"

#include "engine/content/AssetTypes.h"
#include "engine/core/Random.h"

namespace game {

// Draws a number up to the total weight and walks the entries, subtracting each weight passed.
// With weights 1 and 3, a draw of 2.5 passes the first, becomes 1.5 and picks the second. A picked
// entry without an event plays nothing, as does an empty list.
void CompositeAudioEvent::Play(engine::AudioSource* source) const {
    float total = 0.0f;
    for (const CompositeEntry& e : Entries) total += e.Weight;
    float r = engine::Random::range(0.0f, total);
    for (const CompositeEntry& e : Entries) {
        if (r <= e.Weight) {
            if (e.Event) e.Event->Play(source);
            return;
        }
        r -= e.Weight;
    }
}

[[maybe_unused]] static const bool compositeEntryRegistered =
    engine::registerStruct<CompositeEntry>("CompositeEntry", [](engine::StructBuilder<CompositeEntry>& s) {
        s.field("Event", &CompositeEntry::Event).field("Weight", &CompositeEntry::Weight);
    });

LONGSHOT_ASSET(CompositeAudioEvent) { type.field("Entries", &CompositeAudioEvent::Entries); }

} // namespace game
