/*
 * Registers the struct's two bounds with the reflection system from a static initializer, so
 * nothing has to call it.
 */
#include "game/opponents/RangedFloat.h"

#include "engine/reflect/Field.h"

namespace game {

[[maybe_unused]] static const bool rangedFloatRegistered =
    engine::registerStruct<RangedFloat>("RangedFloat", [](engine::StructBuilder<RangedFloat>& s) {
        s.field("minValue", &RangedFloat::minValue).field("maxValue", &RangedFloat::maxValue);
    });

} // namespace game
