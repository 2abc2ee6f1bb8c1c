/*
 * Builds the triangles and rects that interface drawing needs. The add functions append unindexed
 * triangles to the caller's vector without clearing it, so many shapes can share one batch. The
 * horizontal fill and the frame are made of addQuad calls, while the radial fill writes its own
 * fan. Y points up, so a rect's max is its top right corner.
 */
#include "app/desktop/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::ui {

std::uint32_t packColor(engine::Vec4 c) {
    // Clamping comes first so an out-of-range channel cannot spill into its neighbour's byte; 0.5
    // becomes 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

void addQuad(std::vector<UiVertex>& out, const engine::Rect& r, const engine::Rect& uv, std::uint32_t color) {
    const UiVertex a{r.min, uv.min, color}, b{{r.max.x, r.min.y}, {uv.max.x, uv.min.y}, color}, c{r.max, uv.max, color},
        d{{r.min.x, r.max.y}, {uv.min.x, uv.max.y}, color};
    // Both triangles share the diagonal from a to c and wind the same way.
    out.insert(out.end(), {a, b, c, a, c, d});
}

namespace {

// Where the ray from the rect's centre at `angle` (clockwise from straight up) leaves the rect.
engine::Vec2 edgePoint(const engine::Rect& r, float angle) {
    // The nearer of the vertical and horizontal edges ends the ray. Sine and cosine are not both
    // near zero, so at least one test sets `t`. In a 200 by 100 rect, angle 0 gives 50, the middle
    // of the top edge.
    const engine::Vec2 half = r.size() * 0.5f;
    const engine::Vec2 dir{std::sin(angle), std::cos(angle)};
    float t = 1e30f;
    if (std::abs(dir.x) > 1e-7f) t = std::min(t, half.x / std::abs(dir.x));
    if (std::abs(dir.y) > 1e-7f) t = std::min(t, half.y / std::abs(dir.y));
    return r.center() + dir * t;
}

engine::Vec2 uvOf(const engine::Rect& r, engine::Vec2 p) {
    const engine::Vec2 s = r.size();
    return {s.x > 0 ? (p.x - r.min.x) / s.x : 0.5f, s.y > 0 ? (p.y - r.min.y) / s.y : 0.5f};
}

} // namespace

void addRadialFill(std::vector<UiVertex>& out, const engine::Rect& r, float amount, std::uint32_t color, float maxStep) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || r.size().x <= 0 || r.size().y <= 0) return;
    const float turn = 2.0f * std::numbers::pi_v<float>;
    const float end = amount * turn;
    // Sample evenly, plus exactly at the corners so the cut follows the rect's edges.
    std::vector<float> angles;
    // Half a turn at the default step is 3.14 / 0.1, rounded up to 32 steps. The lower bound on
    // maxStep prevents a division by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(end / std::max(maxStep, 1e-3f))));
    for (int i = 0; i <= steps; ++i) angles.push_back(end * static_cast<float>(i) / static_cast<float>(steps));
    // Width comes first because angles are measured from straight up; a square gives an eighth of
    // a turn. The other corners follow by symmetry.
    const float corner = std::atan2(r.size().x, r.size().y); // angle of the top-right corner
    for (float c : {corner, turn * 0.5f - corner, turn * 0.5f + corner, turn - corner})
        if (c > 0 && c < end) angles.push_back(c);
    std::sort(angles.begin(), angles.end());
    const UiVertex centre{r.center(), uvOf(r, r.center()), color};
    engine::Vec2 prev = edgePoint(r, angles.front());
    for (std::size_t i = 1; i < angles.size(); ++i) {
        const engine::Vec2 next = edgePoint(r, angles[i]);
        // A corner can fall on an even sample. Skipping the sliver leaves `prev` in place, so the
        // next triangle still joins up.
        if (angles[i] - angles[i - 1] < 1e-6f) continue;
        out.insert(out.end(), {centre, {prev, uvOf(r, prev), color}, {next, uvOf(r, next), color}});
        prev = next;
    }
}

void addHorizontalFill(std::vector<UiVertex>& out, const engine::Rect& r, float amount, std::uint32_t color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // Position and texture are cut by the same fraction: 0.25 of a 200 pixel rect draws 50 pixels
    // with u up to 0.25, so the image is not squeezed.
    const engine::Rect part{r.min, {r.min.x + r.size().x * amount, r.max.y}};
    addQuad(out, part, {{0, 0}, {amount, 1}}, color);
}

void addFrame(std::vector<UiVertex>& out, const engine::Rect& rect, float thickness, std::uint32_t color) {
    const engine::Rect o{rect.min - thickness, rect.max + thickness};
    const engine::Rect uv{{0, 0}, {1, 1}};
    // The two edges across, corners included, then the two sides between them.
    addQuad(out, {o.min, {o.max.x, rect.min.y}}, uv, color);
    addQuad(out, {{o.min.x, rect.max.y}, o.max}, uv, color);
    // The sides stop at the inner rect's top and bottom, so a translucent frame is not blended
    // twice at its corners.
    addQuad(out, {{o.min.x, rect.min.y}, {rect.min.x, rect.max.y}}, uv, color);
    addQuad(out, {{rect.max.x, rect.min.y}, {o.max.x, rect.max.y}}, uv, color);
}

engine::Rect fitAspect(const engine::Rect& r, float aspect) {
    const engine::Vec2 s = r.size();
    if (aspect <= 0 || s.x <= 0 || s.y <= 0) return r;
    // A rect wider than the aspect is limited by its height: 300 by 100 at aspect 2 gives 200 by
    // 100, while at aspect 4 it gives 300 by 75.
    engine::Vec2 fitted = s.x / s.y > aspect ? engine::Vec2(s.y * aspect, s.y) : engine::Vec2(s.x, s.x / aspect);
    return {r.center() - fitted * 0.5f, r.center() + fitted * 0.5f};
}

} // namespace app::ui
