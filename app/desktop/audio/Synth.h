#pragma once

#include <string_view>
#include <vector>

namespace app::audio {

// The game's sounds, made by code at start-up instead of shipped as recordings. Each recipe is a
// few oscillators, noise and envelopes; the output is mono at kSynthRate, within -1..1, and the
// same every time.
constexpr int kSynthRate = 44100;

// Recipes: "shot", "boltStart", "boltEnd", "reloadStart", "reloadEnd", "hit", "alarm", "win",
// "lose", "crowd", "music" (both loop seamlessly) and "click". "bolt" and "reload" name the starts.
const std::vector<std::string_view>& synthRecipes();
bool isSynthRecipe(std::string_view recipe);
// Empty for an unknown recipe.
std::vector<float> synthesize(std::string_view recipe);

} // namespace app::audio
