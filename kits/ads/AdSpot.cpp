/*
 * Registers AdSpot's four members with the engine's reflection under their own names, while the
 * program's static constants are being initialised.
 */
#include "kits/ads/AdSpot.h"

#include "engine/reflect/Field.h"

namespace kits {

[[maybe_unused]] static const bool adSpotRegistered =
    engine::registerStruct<AdSpot>("AdSpot", [](engine::StructBuilder<AdSpot>& s) {
        s.field("headline", &AdSpot::headline)
            .field("body", &AdSpot::body)
            .field("action", &AdSpot::action)
            .field("accent", &AdSpot::accent);
    });

} // namespace kits
