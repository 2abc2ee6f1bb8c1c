/*
 * Delivers the save-failure message at most once: at the failed write if the world has a dialog,
 * otherwise when a dialog reports that it is ready.
 */
#include "game/profile/SaveNotice.h"

#include "engine/core/Log.h"
#include "game/frontend/InfoDialoge.h"

namespace game {

std::string SaveNotice::text(std::string_view problem) {
    return fmt::format("Your progress is not being saved: {}. It is kept until you quit.", problem);
}

void SaveNotice::writeFailed() {
    if (told_) return;
    // Set before the search, so that a failure with no dialog around is remembered for
    // dialogReady.
    waiting_ = true;
    if (auto* dialog = engine_->world().findFirst<InfoDialoge>()) show(*dialog);
}

void SaveNotice::dialogReady(InfoDialoge& dialog) {
    if (waiting_ && !told_) show(dialog);
}

void SaveNotice::show(InfoDialoge& dialog) {
    std::string problem = engine_->prefs().saveProblem();
    if (problem.empty()) problem = "the profile cannot be written";
    dialog.ShowInformation(text(problem));
    engine::log::warn("told the player that progress is not being saved: {}", problem);
    waiting_ = false;
    told_ = true;
}

} // namespace game
