#include "app/desktop/ui/UiShaders.h"

namespace app::ui {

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
