#pragma once

#include "engine/core/Log.h"

namespace app {

// Keeps the game's own log to warnings and worse while it lives, so that a tool's own lines (the
// automatic player's, a replay's) stand out.
class QuietLog {
public:
    QuietLog() : saved_(engine::log::level()) {
        if (saved_ < engine::log::Level::Warning) engine::log::setLevel(engine::log::Level::Warning);
    }
    ~QuietLog() { engine::log::setLevel(saved_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    engine::log::Level saved_;
};

} // namespace app
