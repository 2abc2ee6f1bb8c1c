#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// JSON as the content readers see it. Objects keep their keys in document order, so errors come
// out in the order of the file, and small objects cost one allocation instead of one per key.
using Json = nlohmann::ordered_json;

} // namespace engine
