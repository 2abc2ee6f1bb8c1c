#pragma once

#include "app/desktop/gl/GlProgram.h"
#include "app/desktop/gl/TextureCache.h"
#include "app/desktop/ui/FontAtlas.h"
#include "app/desktop/ui/SpriteCoverage.h"
#include "app/desktop/ui/TextCache.h"
#include "app/desktop/ui/UiGeometry.h"
#include "app/desktop/ui/UiLayout.h"
#include "app/desktop/ui/WidgetStates.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Graphic;
class Image;
class Text;
} // namespace engine

namespace app::ui {

// Draws the interface over the 3D view: every active canvas by sorting order, each element in
// hierarchy order (children over parents), laid out for the canvas's reference size and scaled to
// the window; then whatever the front end adds (the touch controls). Quads are batched per
// texture and kind (plain, textured, glyphs: one program each) into one vertex buffer a frame.
class UiRenderer {
public:
    UiRenderer(gl::TextureCache& textures, const WidgetStates& states);
    ~UiRenderer();
    bool init(const std::string& fontPath = kDefaultFontPath);

    void begin(int width, int height);
    void drawCanvases();
    // Extra elements in window pixels, drawn after the canvases.
    void drawRect(const engine::Rect& rect, engine::Vec4 color, const std::string& sprite = {}, float radialFill = 1.0f);
    void drawText(std::uint64_t id, const std::string& text, const engine::Rect& rect, float size,
                  engine::TextAlignment alignment, engine::Vec4 color);
    void end();

    int drawCalls() const { return drawCalls_; }
    const FontAtlas* font() const { return font_.get(); }

private:
    enum class Mode { Texture = 0, Glyphs = 1, Solid = 2 }; // the quads' kinds, one program each
    struct Builtin {
        gl::Texture texture;
        SpriteCoverage coverage; // only for mostly clear shapes; otherwise the whole quad
        // The last image's cells, kept while it stays where it was in the same colour.
        engine::Rect cellsRect;
        std::uint32_t cellsColor = 0;
        std::vector<UiVertex> cells;
        bool cellsKept = false;
    };
    struct Batch {
        GLuint texture;
        Mode mode;
        std::size_t first, count;
    };

    void drawObject(const engine::GameObject& object, const CanvasSpace& space);
    void drawImage(const engine::Image& image, const engine::Rect& rect);
    void drawLabel(const engine::Text& text, const engine::Rect& rect, const CanvasSpace& space);
    void drawFocus(const engine::GameObject& control, const engine::Rect& rect, float thickness);
    engine::Vec4 tinted(const engine::Graphic& graphic) const;
    const gl::Texture& sprite(const std::string& name);
    Builtin& builtin(const std::string& name);
    void addCells(Builtin& shape, const engine::Rect& rect, std::uint32_t color);
    void use(const gl::Texture& texture);
    void useGlyphs();

    gl::TextureCache* textures_;
    const WidgetStates* states_;
    std::unique_ptr<FontAtlas> font_;
    std::unique_ptr<TextCache> texts_;
    gl::Texture atlas_;
    std::map<std::string, Builtin, std::less<>> builtins_;
    gl::GlProgram programs_[3]; // by Mode
    GLuint vao_ = 0, vbo_ = 0;
    std::size_t vboCapacity_ = 0;
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
    int width_ = 1, height_ = 1;
    int drawCalls_ = 0;
};

} // namespace app::ui
