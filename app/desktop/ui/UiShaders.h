#pragma once

namespace app::ui {

// Interface quads in window pixels (origin bottom left).
extern const char* const kUiVertex;
// The interface's fragment shader, built once per kind of quad: with "SOLID" plain colour, with
// "GLYPHS" the glyph atlas's coverage (its one channel), with neither a colour texture. One
// program each rather than a branch on a uniform: a software renderer runs both sides of a
// branch, and plain quads (panels, buttons, full-screen shades) would pay for a texture fetch.
extern const char* const kUiFragment;

} // namespace app::ui
