#pragma once

#include <string>
#include <vector>

namespace engine {

// One fault in a content file: where it is (file and JSON pointer) and what was expected there.
struct ContentError {
    std::string file;    // as shown to people: relative to the working directory when inside it
    std::string pointer; // RFC 6901 JSON pointer; empty for the document as a whole
    std::string message;

    // "content/scenes/Menus.json: /objects/0/name: expected string, got number"
    std::string format() const;
};

using ContentErrors = std::vector<ContentError>;

// Writes every error to the engine log, one line each.
void logContentErrors(const ContentErrors& errors);

} // namespace engine
