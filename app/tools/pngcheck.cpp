// Checks screenshots: every file must be a readable PNG that is not a single colour, since a
// frame that came out blank (one clear colour) means nothing was drawn.
//   pngcheck FILE...    exit 0 when all pass; otherwise one line per failure and exit 1
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stb_image.h>

namespace {

bool check(const char* path) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(path, &w, &h, &channels, 3);
    if (!pixels) {
        std::fprintf(stderr, "pngcheck: %s: %s\n", path, stbi_failure_reason() ? stbi_failure_reason() : "cannot read");
        return false;
    }
    // Count pixels that differ clearly from the first one.
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::size_t different = 0;
    for (std::size_t i = 1; i < n; ++i) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d += std::abs(pixels[i * 3 + c] - pixels[c]);
        if (d > 12) ++different;
    }
    stbi_image_free(pixels);
    // Under a thousandth of the image differing is still a blank frame.
    if (different * 1000 < n) {
        std::fprintf(stderr, "pngcheck: %s: %dx%d image is a single colour\n", path, w, h);
        return false;
    }
    std::printf("pngcheck: %s: %dx%d, %.1f%% of pixels differ from the corner\n", path, w, h,
                100.0 * static_cast<double>(different) / static_cast<double>(n));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: pngcheck FILE...\n", stderr);
        return 2;
    }
    bool ok = true;
    for (int i = 1; i < argc; ++i) ok = check(argv[i]) && ok;
    return ok ? 0 : 1;
}
