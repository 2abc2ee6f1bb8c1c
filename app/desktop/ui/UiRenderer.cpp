/*
 * Gathers a frame's interface as triangles in one vertex list, with batches marking the runs that
 * share a program and texture, and sends it all to OpenGL in end(). After a successful init(),
 * each frame goes begin(), drawCanvases() and whatever drawRect() or drawText() add, then end().
 * Batches keep the order of the calls, so later elements paint over earlier ones. Whoever appends
 * vertices calls use() or useGlyphs() first, because a batch knows only its first vertex until
 * end() works out the counts.
 */
#include "app/desktop/ui/UiRenderer.h"

#include "app/desktop/ui/BuiltinSprites.h"
#include "app/desktop/ui/UiShaders.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace app::ui {

namespace {

// Round the control the pointer or the keys are on: a warm near-white, clear on the dark menu
// buttons and the orange ones alike.
constexpr engine::Vec4 kFocusFrame{1.0f, 0.94f, 0.72f, 1.0f};
constexpr std::string_view kCircleSprite = "builtin:circle";
constexpr std::string_view kFocusRingSprite = "builtin:focus-ring";

// Leaves the new texture bound and hands its id to the caller, who has to delete it.
gl::Texture uploadTexture(const std::uint8_t* pixels, int w, int h, bool singleChannel) {
    gl::Texture t{0, w, h};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Rows are tightly packed. Under GL's default alignment of 4, a one-channel image 5 pixels
    // wide would be read as 8 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (singleChannel)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The minifying filter below reads mipmaps; without the full chain the texture would be
    // incomplete and would not sample properly.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

} // namespace

UiRenderer::UiRenderer(gl::TextureCache& textures, const WidgetStates& states) : textures_(&textures), states_(&states) {}

// The GL context must still be current here. Buffer and array ids still at 0 after an early
// failure in init() are ignored by GL.
UiRenderer::~UiRenderer() {
    if (atlas_.id) glDeleteTextures(1, &atlas_.id);
    for (auto& [name, b] : builtins_) glDeleteTextures(1, &b.texture.id);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Fails only when a program does not build, and then before any buffer exists; a missing font
// still returns true.
bool UiRenderer::init(const std::string& fontPath) {
    const gl::GlslDialect d = gl::currentDialect();
    const std::string vertex = gl::assembleShader(d, gl::ShaderStage::Vertex, kUiVertex);
    const std::pair<Mode, std::vector<std::string>> kinds[] = {
        {Mode::Texture, {}}, {Mode::Glyphs, {"GLYPHS"}}, {Mode::Solid, {"SOLID"}}};
    // Each program lands at the index of its Mode, which is how end() picks it for a batch.
    for (const auto& [mode, defines] : kinds)
        if (!programs_[static_cast<int>(mode)].build("interface", vertex,
                                                     gl::assembleShader(d, gl::ShaderStage::Fragment, kUiFragment, defines)))
            return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    // Locations 0, 1 and 2 are those declared in kUiVertex, so the two must change together.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised: the four colour bytes reach the shader as 0 to 1, 255 becoming 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    // Without a font the interface still draws its images; labels stay empty.
    font_ = FontAtlas::load(fontPath);
    // Without a font texts_ stays null, which drawLabel() and drawText() test before drawing
    // anything.
    if (font_) {
        atlas_ = uploadTexture(font_->pixels().data(), font_->width(), font_->height(), true);
        texts_ = std::make_unique<TextCache>(*font_);
    }
    return true;
}

// Sizes are held to at least 1, so a window of 0 by 0 does not lead to a division by zero in the
// vertex shader.
void UiRenderer::begin(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    vertices_.clear();
    batches_.clear();
    drawCalls_ = 0;
}

// Makes the last batch fit the next vertices, opening a new one only if the kind or texture
// differs. Batches are not sorted: quads with texture A, then white, then A again take three,
// since merging the outer two would change what covers what.
void UiRenderer::use(const gl::Texture& texture) {
    // Plain white needs no sampling; software renderers draw such quads much faster.
    const bool solid = texture.id == textures_->white().id;
    const Mode mode = solid ? Mode::Solid : Mode::Texture;
    if (batches_.empty() || batches_.back().mode != mode || (!solid && batches_.back().texture != texture.id))
        batches_.push_back({texture.id, mode, vertices_.size(), 0});
}

// There is a single glyph atlas, so the mode alone tells whether the last batch can go on.
void UiRenderer::useGlyphs() {
    if (batches_.empty() || batches_.back().mode != Mode::Glyphs)
        batches_.push_back({atlas_.id, Mode::Glyphs, vertices_.size(), 0});
}

const gl::Texture& UiRenderer::sprite(const std::string& name) {
    return isBuiltinSprite(name) ? builtin(name).texture : textures_->get(name);
}

// Pixels are generated and uploaded on first use, then kept until the renderer is destroyed. The
// returned reference stays good when more sprites are added, because a std::map does not move its
// entries.
UiRenderer::Builtin& UiRenderer::builtin(const std::string& name) {
    auto it = builtins_.find(name);
    if (it == builtins_.end()) {
        const SpritePixels px = builtinSprite(name);
        SpriteCoverage coverage(px);
        Builtin b;
        b.texture = uploadTexture(px.rgba.data(), px.width, px.height, false);
        if (coverage.sparse()) b.coverage = std::move(coverage);
        it = builtins_.emplace(name, std::move(b)).first;
    }
    return it->second;
}

void UiRenderer::drawCanvases() {
    std::vector<engine::Canvas*> canvases;
    for (engine::Canvas* c : engine::findObjectsOfType<engine::Canvas>()) {
        // A canvas inside another is drawn as part of it.
        const engine::Transform* up = c->transform().parent();
        while (up && !up->gameObject().getComponent<engine::Canvas>()) up = up->parent();
        // Only outermost canvases are collected; the check of enabled() is made on these alone.
        if (!up && c->enabled()) canvases.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep the order they were found in rather than
    // swapping places between frames.
    std::stable_sort(canvases.begin(), canvases.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    const engine::Vec2 window(static_cast<float>(width_), static_cast<float>(height_));
    for (engine::Canvas* c : canvases) drawObject(c->gameObject(), canvasSpace(*c, window));
    if (texts_) texts_->sweep();
}

// Goes depth first: the object's own graphics in component order, then its children, then the
// focus frame on top. An inactive object ends its whole branch. A nested canvas passes through
// like any other object, in the outer canvas's space.
void UiRenderer::drawObject(const engine::GameObject& object, const CanvasSpace& space) {
    if (!object.activeInHierarchy()) return;
    bool placed = false;
    engine::Rect rect;
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
        if (!graphic || !graphic->enabled()) continue;
        // The rect is worked out at the first enabled graphic and shared by the rest and by the
        // focus frame, so objects that draw nothing skip the walk up their parents.
        if (!placed) rect = pixelRect(object, space), placed = true;
        if (auto* image = dynamic_cast<const engine::Image*>(graphic))
            drawImage(*image, rect);
        else if (auto* text = dynamic_cast<const engine::Text*>(graphic))
            drawLabel(*text, rect, space);
    }
    for (const engine::Transform* child : object.transform().children()) drawObject(child->gameObject(), space);
    // The control the pointer or the keys are on wears a frame over its own drawing and its label's:
    // a ring round a round one.
    const auto* control = object.getComponent<engine::Selectable>();
    // A pressed control loses its frame and shows only the darker tint. The frame is 4 canvas
    // units thick in whole pixels, at least 2: a scale of 0.7 gives 2.8, so 3, and 0.3 gives 1.2,
    // rounded to 1 and raised to 2.
    if (control && control->interactable && states_->hovered == control->instanceId() &&
        !states_->pressed.count(states_->hovered))
        drawFocus(object, placed ? rect : pixelRect(object, space), std::max(2.0f, std::round(4.0f * space.scale)));
}

void UiRenderer::drawFocus(const engine::GameObject& control, const engine::Rect& rect, float thickness) {
    const auto* image = control.getComponent<engine::Image>();
    if (image && image->sprite == kCircleSprite) {
        Builtin& ring = builtin(std::string(kFocusRingSprite));
        use(ring.texture);
        // The ring reaches one and a half thicknesses past the control on each side: at thickness
        // 4, a control 100 pixels wide gets a ring sprite 112 wide.
        addCells(ring, {rect.min - thickness * 1.5f, rect.max + thickness * 1.5f}, packColor(kFocusFrame));
        return;
    }
    use(textures_->white());
    addFrame(vertices_, rect, thickness, packColor(kFocusFrame));
}

// Looks for a control on the graphic's own object only, so a label on a child object keeps its
// colour. The tests run in order of rank: not interactable beats pressed, and pressed beats
// hovered.
engine::Vec4 UiRenderer::tinted(const engine::Graphic& graphic) const {
    engine::Vec4 c = graphic.color;
    const auto* control = graphic.gameObject().getComponent<engine::Selectable>();
    if (!control) return c;
    const std::uint64_t id = control->instanceId();
    if (!control->interactable) return {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a * 0.6f};
    // Pressed darkens; the control the pointer or the keys are on lightens a quarter toward white.
    if (states_->pressed.count(id)) return {c.r * 0.72f, c.g * 0.72f, c.b * 0.72f, c.a};
    // Each channel covers a quarter of its distance to 1: 0.6 becomes 0.7, and 1.0 stays as it is.
    if (states_->hovered == id) return {c.r + (1 - c.r) * 0.25f, c.g + (1 - c.g) * 0.25f, c.b + (1 - c.b) * 0.25f, c.a};
    return c;
}

void UiRenderer::drawImage(const engine::Image& image, const engine::Rect& rect) {
    const engine::Vec4 c = tinted(image);
    // Leaving before use() keeps invisible images from opening a batch or looking up a texture.
    if (c.a <= 0.0f) return;
    // Only a plain vignette filling its rect takes this path; one with a fill or a kept aspect
    // goes on below as an ordinary sprite.
    if (image.sprite == kVignetteSprite && image.fillMethod == engine::FillMethod::None && !image.preserveAspect) {
        use(textures_->white());
        addVignette(vertices_, rect, c);
        return;
    }
    // Null for sprites from the texture cache. When set, an unfilled image is drawn through
    // addCells(); the radial and horizontal fills treat both sorts alike.
    Builtin* shape = isBuiltinSprite(image.sprite) ? &builtin(image.sprite) : nullptr;
    const gl::Texture& tex = shape ? shape->texture : textures_->get(image.sprite);
    engine::Rect r = rect;
    if (image.preserveAspect && !image.sprite.empty())
        r = fitAspect(rect, static_cast<float>(tex.width) / static_cast<float>(tex.height));
    use(tex);
    const std::uint32_t color = packColor(c);
    switch (image.fillMethod) {
    case engine::FillMethod::Radial:
        addRadialFill(vertices_, r, image.fillAmount(), color);
        break;
    case engine::FillMethod::Horizontal:
        addHorizontalFill(vertices_, r, image.fillAmount(), color);
        break;
    case engine::FillMethod::None:
        if (shape)
            addCells(*shape, r, color);
        else
            addQuad(vertices_, r, {{0, 0}, {1, 1}}, color);
        break;
    }
}

// Keeps the cells of the last rect and colour for each shape, so a sprite that stays put is only
// copied. One drawn at two places in a frame is rebuilt for each, as there is room for one set.
void UiRenderer::addCells(Builtin& shape, const engine::Rect& rect, std::uint32_t color) {
    // cellsKept guards the first call, when the default rect and colour could match by chance
    // while no cells have been made.
    const bool same =
        shape.cellsKept && shape.cellsRect.min == rect.min && shape.cellsRect.max == rect.max && shape.cellsColor == color;
    if (!same) {
        shape.cells.clear();
        shape.coverage.addQuads(shape.cells, rect, color);
        shape.cellsRect = rect;
        shape.cellsColor = color;
        shape.cellsKept = true;
    }
    vertices_.insert(vertices_.end(), shape.cells.begin(), shape.cells.end());
}

// Font sizes are in canvas units, so 30 at a scale of 0.5 is laid out at 15 pixels. The
// component's instance id is the key given to the text cache.
void UiRenderer::drawLabel(const engine::Text& text, const engine::Rect& rect, const CanvasSpace& space) {
    if (!texts_) return;
    const engine::Vec4 c = tinted(text);
    const float size = static_cast<float>(text.fontSize) * space.scale;
    const TextMesh& mesh = texts_->get(text.instanceId(), text.text, rect, size, text.alignment, packColor(c));
    useGlyphs();
    vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
    // The caret of the field being typed into, blinking twice a second.
    if (states_->focusedField) {
        const auto* field = text.gameObject().getComponentInParent<engine::InputField>();
        // Matching textComponent keeps the caret off any other label inside the field. Unscaled
        // time lets it go on blinking while the game's time is stopped.
        if (field && field->instanceId() == states_->focusedField && field->textComponent.get() == &text &&
            std::fmod(engine::Time::unscaledTime(), 1.0) < 0.5) {
            // Must follow the glyph insert above: the new batch starts at the current end of the
            // vertex list.
            use(textures_->white());
            const float h = font_->ascent(size);
            // With no lines there is no end of text to stand at, so an empty field puts the caret
            // at its left edge, centred in height.
            engine::Vec2 at = mesh.lines ? mesh.end : engine::Vec2(rect.min.x, rect.center().y - h * 0.5f);
            // The right edge grows with the text: size 50 gives 3, so a bar 2 pixels wide after
            // the 1 pixel gap, while sizes up to about 33 give 1 pixel.
            addQuad(vertices_, {{at.x + 1, at.y + font_->descent(size) * 0.5f}, {at.x + std::max(2.0f, size * 0.06f), at.y + h}},
                    {{0, 0}, {1, 1}}, packColor(c));
        }
    }
}

// Any radialFill of 1 or more draws the whole quad. Builtin sprites are drawn here as full quads
// too, without addCells().
void UiRenderer::drawRect(const engine::Rect& rect, engine::Vec4 color, const std::string& spriteName, float radialFill) {
    use(sprite(spriteName));
    if (radialFill < 1.0f)
        addRadialFill(vertices_, rect, radialFill, packColor(color));
    else
        addQuad(vertices_, rect, {{0, 0}, {1, 1}}, packColor(color));
}

// The id goes to the same cache that labels use with their instance ids, so callers need ids of
// their own.
void UiRenderer::drawText(std::uint64_t id, const std::string& text, const engine::Rect& rect, float size,
                          engine::TextAlignment alignment, engine::Vec4 color) {
    if (!texts_) return;
    const TextMesh& mesh = texts_->get(id, text, rect, size, alignment, packColor(color));
    useGlyphs();
    vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
}

void UiRenderer::end() {
    if (vertices_.empty()) return;
    // A batch ends where the next one starts, the last at the end of the list: starts of 0, 6 and
    // 30 with 36 vertices give counts of 6, 24 and 6.
    for (std::size_t i = 0; i < batches_.size(); ++i)
        batches_[i].count = (i + 1 < batches_.size() ? batches_[i + 1].first : vertices_.size()) - batches_[i].first;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    // Depth testing and culling are not turned back on at the end, so 3D drawing has to set them
    // itself.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: a half clear quad gives
    // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to a program, so all three need the screen size before the batches switch
    // between them.
    for (gl::GlProgram& p : programs_) {
        p.use();
        p.set("uScreenSize", engine::Vec2(static_cast<float>(width_), static_cast<float>(height_)));
        p.set("uTexture", 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = vertices_.size() * sizeof(UiVertex);
    if (bytes > vboCapacity_) {
        // At least doubles, to keep reallocations rare: from 1000 bytes, a need of 1200 gives 2000
        // and a need of 3000 gives 3000.
        vboCapacity_ = std::max(bytes, vboCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    for (const Batch& b : batches_) {
        // A batch can be empty when its text or shape added no vertices; it is not counted as a
        // draw call.
        if (!b.count) continue;
        programs_[static_cast<int>(b.mode)].use();
        if (b.mode != Mode::Solid) glBindTexture(GL_TEXTURE_2D, b.texture);
        // Plain opaque quads (a screen's backdrop) replace what is under them: no blending,
        // which a software renderer would pay for pixel by pixel.
        const bool opaque =
            b.mode == Mode::Solid && std::all_of(vertices_.begin() + static_cast<std::ptrdiff_t>(b.first),
                                                 vertices_.begin() + static_cast<std::ptrdiff_t>(b.first + b.count),
                                                 [](const UiVertex& v) { return v.color >> 24 == 255; });
        // The top byte of a colour is its alpha. One translucent vertex in the batch keeps
        // blending on for the whole of it.
        if (opaque) glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        if (opaque) glEnable(GL_BLEND);
        ++drawCalls_;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

} // namespace app::ui
