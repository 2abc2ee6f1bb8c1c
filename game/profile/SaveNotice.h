#pragma once

#include "engine/runtime/Engine.h"

#include <string>
#include <string_view>

namespace game {

class InfoDialoge;

// Tells the player, once per run, that progress is not being saved (a full disk, a read-only or
// locked profile, a folder where the profile belongs): through the message dialog of the scene,
// or of the first later scene that has one. The store keeps the values for the run and tries
// again at each write; the notice is not repeated.
class SaveNotice final : public engine::EngineService {
public:
    explicit SaveNotice(engine::Engine& engine) : engine_(&engine) {}
    static SaveNotice& of(engine::Engine& engine) { return engine.service<SaveNotice>(); }

    // A profile write did not reach the disk.
    void writeFailed();
    // A message dialog has started and can show a notice still waiting.
    void dialogReady(InfoDialoge& dialog);

    static std::string text(std::string_view problem);

private:
    void show(InfoDialoge& dialog);

    engine::Engine* engine_;
    bool waiting_ = false;
    bool told_ = false;
};

} // namespace game
