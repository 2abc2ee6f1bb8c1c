#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace engine {

// Checks content files and prints each error as "file: /json/pointer: message", then a summary
// line. `paths` are files or folders (folders are searched for .json files); with none, every
// document under the content root's scenes/, resources/ and assets/ folders. A file's kind
// follows from where it is: assets/ holds assets, resources/ templates, scenes/build.json the
// build list, anything else is a scene document (outside the root, the file's shape decides).
// Returns 0 when everything is clean, 1 otherwise.
int validateContent(const std::vector<std::string>& paths, std::ostream& out);

} // namespace engine
