/*
 * Shader bodies without a version line; the renderer assembles them for the current GLSL dialect.
 */
#include "app/desktop/ui/UiShaders.h"

namespace app::ui {

// Maps window pixels to clip space: at a width of 1280, x values of 0, 640 and 1280 become -1, 0
// and 1.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#if defined(SOLID)
    fragColor = vColor;
#elif defined(GLYPHS)
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#else
    fragColor = vColor * texture(uTexture, vUv);
#endif
}
)";

} // namespace app::ui
