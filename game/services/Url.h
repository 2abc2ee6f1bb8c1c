#pragma once

#include <string>
#include <string_view>

namespace game {

// Percent-encodes a query value (RFC 3986 unreserved characters stay as they are).
std::string urlEncode(std::string_view value);
// `address` with `key=value` appended as a query parameter (value encoded).
std::string withQuery(std::string_view address, std::string_view key, std::string_view value);

} // namespace game
