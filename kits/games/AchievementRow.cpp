/*
 * Fills an achievement row's texts and bar from one progress value, and looks up its id in the
 * engine's settings on each request. Widgets that are not assigned are skipped, so a row may show
 * only some of them.
 */
#include "kits/games/AchievementRow.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cmath>

namespace kits {

std::string AchievementRow::achievementId() const { return engine::Engine::current().settings().get(idSetting); }

void AchievementRow::show(double progress) {
    // Clamped once here so the text and the bar agree.
    progress = std::clamp(progress, 0.0, 100.0);
    if (titleText) titleText->text = title;
    if (descriptionText) descriptionText->text = description;
    if (progressText)
        progressText->text = progress >= 100.0 ? "Unlocked" : std::to_string(static_cast<int>(std::floor(progress))) + "%";
    if (progressBar) progressBar->setFillAmount(static_cast<float>(progress / 100.0));
}

LONGSHOT_COMPONENT(AchievementRow) {
    type.field("idSetting", &AchievementRow::idSetting)
        .field("title", &AchievementRow::title)
        .field("description", &AchievementRow::description)
        .field("titleText", &AchievementRow::titleText)
        .field("descriptionText", &AchievementRow::descriptionText)
        .field("progressText", &AchievementRow::progressText)
        .field("progressBar", &AchievementRow::progressBar);
}

} // namespace kits
