/*
 * Turns content errors into text, leaving out an empty pointer, and logs them in list order.
 */
#include "engine/content/ContentError.h"

#include "engine/core/Log.h"

namespace engine {

std::string ContentError::format() const {
    if (pointer.empty()) return file + ": " + message;
    return file + ": " + pointer + ": " + message;
}

void logContentErrors(const ContentErrors& errors) {
    for (const ContentError& e : errors) log::error("{}", e.format());
}

} // namespace engine
