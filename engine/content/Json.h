#pragma once

#include "engine/content/JsonArena.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

// JSON as the content readers see it. Objects keep their keys in document order, so errors come
// out in the order of the file, and small objects cost one allocation instead of one per key.
// What JsonText reads lives in the innermost JsonArena when one is open (see there).
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double,
                                  JsonAllocator>;

} // namespace engine
