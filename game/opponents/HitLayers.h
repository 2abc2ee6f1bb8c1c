#pragma once

namespace game {

// Physics layers of the characters' body parts, as the character templates use them: bullets and
// the aim ray strike the hit layers; dead bodies lie on their own layer.
inline constexpr int kHeadLayer = 8;
inline constexpr int kTorsoLayer = 9;
inline constexpr int kLimbLayer = 10;
inline constexpr int kRagdollLayer = 11;
// The player's body: what enemy projectiles and blasts look for.
inline constexpr int kPlayerLayer = 13;

} // namespace game
