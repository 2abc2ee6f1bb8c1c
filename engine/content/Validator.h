#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

// A template the game loads by path rather than through a document (a campaign's level content):
// it must exist. `neededBy` says what loads it, for the message ("story one, level 4").
struct RequiredTemplate {
    std::string path;
    std::string neededBy;
};

// Checks content files and prints each error as "file: /json/pointer: message", then a summary
// line. `paths` are files or folders (folders are searched for .json files); with none, the whole
// content root: every document under scenes/, resources/ and assets/, the build list (which must
// exist), settings.json when present, and every template `required` lists (asked for once the check has an engine to load with).
// Files reached through a symbolic link that leads out of the root are refused. A file's kind follows from where it is: assets/
// holds assets, resources/ templates, scenes/build.json the build list, anything else is a scene document (outside the root, the
// file's shape decides). Returns 0 when everything is clean, 1 otherwise.
int validateContent(const std::vector<std::string>& paths, std::ostream& out,
                    const std::function<std::vector<RequiredTemplate>()>& required = {});

} // namespace engine
