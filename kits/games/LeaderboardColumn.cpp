/*
 * Turns a ranked list of scores into one text block on a label. It fetches nothing itself: the
 * caller takes the id and row limit from the column, queries the store and hands the result to
 * show, which prints every score it gets.
 */
#include "kits/games/LeaderboardColumn.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

#include <fmt/format.h>

namespace kits {

std::string LeaderboardColumn::leaderboardId() const { return engine::Engine::current().settings().get(idSetting); }

void LeaderboardColumn::show(const std::vector<GamesStore::Score>& scores) {
    if (titleText) titleText->text = title;
    std::string lines;
    // Ranks are list positions, so the given order is the shown order.
    for (std::size_t i = 0; i < scores.size(); ++i)
        lines += fmt::format("{}{}.  {}  {}", i ? "\n" : "", i + 1, scores[i].player, scores[i].score);
    if (scoresText) scoresText->text = scores.empty() ? "No scores yet" : lines;
}

LONGSHOT_COMPONENT(LeaderboardColumn) {
    type.field("idSetting", &LeaderboardColumn::idSetting)
        .field("title", &LeaderboardColumn::title)
        .field("rows", &LeaderboardColumn::rows)
        .field("titleText", &LeaderboardColumn::titleText)
        .field("scoresText", &LeaderboardColumn::scoresText);
}

} // namespace kits
