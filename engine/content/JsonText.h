#pragma once

#include "engine/content/Json.h"

#include <string>
#include <string_view>

namespace engine {

// Reads JSON text (RFC 8259, a leading byte-order mark allowed) into the readers' Json in one
// pass. Accepts and refuses what nlohmann's parser does and gives the same values: a duplicate
// key keeps its first place and its last value, integers that fit are integers (non-negative
// ones unsigned), strings must be well-formed UTF-8. A level's templates are mostly this text,
// so it builds each object and array at its final size instead of growing it member by member.
class JsonText {
public:
    enum class Result { Ok, Invalid, TooDeep };

    // On failure `out` is left null and `error` says where and what ("line 3, column 7: ...");
    // TooDeep when brackets nest deeper than `maxDepth`.
    static Result parse(std::string_view text, Json& out, std::string& error, int maxDepth);
};

} // namespace engine
