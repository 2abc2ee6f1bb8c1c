/*
 * Judges whether the wave controller's lists are long enough and match, for a live component and
 * for a content document alike. Both are first reduced to a WaveLists of lengths, so one function
 * holds the rule and the two checks cannot disagree.
 */
#include "game/modes/WaveRules.h"

#include "engine/content/Document.h"
#include "game/modes/SurvivalModeM.h"

#include <fmt/format.h>
#include <string_view>

namespace game {

std::vector<std::string> waveContentFaults(const WaveLists& l) {
    std::vector<std::string> faults;
    if (l.prefabs == 0) faults.emplace_back("enemyPrefab is empty: there is nobody to spawn");
    // PVP returns early because it uses no paths and takes its template from entry 0 alone.
    if (l.pvp) {
        if (l.spawnPoints < 2)
            faults.push_back(fmt::format("enemySpawnPoints has {} entries: PVP needs points besides point 0, which is reserved",
                                         l.spawnPoints));
        // One random index, drawn from the materials, is used in both lists.
        if (l.materials != l.ragdolls)
            faults.push_back(fmt::format("enemyMaterial has {} looks and ragDoll {} dead bodies: each look needs its body",
                                         l.materials, l.ragdolls));
        return faults;
    }
    if (l.spawnPoints != l.prefabs || l.paths != l.prefabs)
        faults.push_back(fmt::format("enemyPrefab ({}), enemySpawnPoints ({}) and EnemyPaths ({}) are read by enemy number "
                                     "and must be as long as each other",
                                     l.prefabs, l.spawnPoints, l.paths));
    // With five entries the valid indexes are 0 to 4, so a draw of 5 would find nothing.
    if (l.prefabs == 5) faults.emplace_back("enemy number 4 is replaced by number 3, 4 or 5: the lists need a sixth entry");
    return faults;
}

std::vector<std::string> waveContentFaults(const SurvivalModeM& w) {
    return waveContentFaults({w.pvpMode, w.enemyPrefab.size(), w.enemySpawnPoints.size(), w.EnemyPaths.size(),
                              w.enemyMaterial.size(), w.ragDoll.size()});
}

void checkWaveContent(const engine::DocumentComponent& component, std::vector<std::string>& faults) {
    // A field the document leaves out keeps its default here: an empty list, or PVP off.
    WaveLists lists;
    for (const engine::ComponentField& f : component.fields) {
        const std::string_view name = f.field->name;
        const std::size_t count = f.value.items.size();
        if (name == "pvpMode") lists.pvp = f.value.flag;
        if (name == "enemyPrefab") lists.prefabs = count;
        if (name == "enemySpawnPoints") lists.spawnPoints = count;
        if (name == "EnemyPaths") lists.paths = count;
        if (name == "enemyMaterial") lists.materials = count;
        if (name == "ragDoll") lists.ragdolls = count;
    }
    // Added to what the caller has already collected, not put in its place.
    for (std::string& fault : waveContentFaults(lists)) faults.push_back(std::move(fault));
}

} // namespace game
