// Tiles screenshots into one labelled sheet, each picture at half size, row by row.
//   contactsheet OUT.png COLUMNS LABEL=FILE...    a missing or unreadable file leaves a grey tile
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stb_easy_font.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <string>
#include <vector>

namespace {

// A 1280 x 720 picture fills a tile at exactly half size; other sizes are stretched to fit.
constexpr int kTileW = 640, kTileH = 360, kGap = 4;

// An RGB picture stored row by row from the top, three bytes a pixel without padding. rgb must
// hold w * h * 3 bytes before anything is drawn. fill leaves out x1 and y1 themselves and clips to
// the sheet.
struct Sheet {
    int w, h;
    std::vector<unsigned char> rgb;
    void fill(int x0, int y0, int x1, int y1, unsigned char r, unsigned char g, unsigned char b) {
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x) {
                unsigned char* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
                p[0] = r, p[1] = g, p[2] = b;
            }
    }
};

// The picture at `file` shrunk by two (each pixel the mean of a 2x2 block) into the tile.
void blit(Sheet& sheet, int x0, int y0, const char* file) {
    int w = 0, h = 0, n = 0;
    // Asking for 3 channels gives RGB whatever the file holds; n receives the file's own channel
    // count and is not used.
    unsigned char* pixels = stbi_load(file, &w, &h, &n, 3);
    if (!pixels) {
        sheet.fill(x0, y0, x0 + kTileW, y0 + kTileH, 90, 90, 90);
        std::fprintf(stderr, "contactsheet: %s: %s\n", file, stbi_failure_reason() ? stbi_failure_reason() : "cannot read");
        return;
    }
    for (int y = 0; y < kTileH; ++y)
        for (int x = 0; x < kTileW; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        // For a width of 1280, tile column 100 averages source columns 200 and
                        // 201; for 1920 it takes 300 and 301 and skips 302. The clamp repeats the
                        // last column or row when a small picture runs out.
                        const int sx = std::min(w - 1, x * w / kTileW + dx), sy = std::min(h - 1, y * h / kTileH + dy);
                        sum += pixels[(static_cast<std::size_t>(sy) * w + sx) * 3 + c];
                    }
                // Nothing clips here, unlike in fill, so the whole tile must lie inside the sheet;
                // the layout in main sees to that.
                sheet.rgb[(static_cast<std::size_t>(y0 + y) * sheet.w + x0 + x) * 3 + c] = static_cast<unsigned char>(sum / 4);
            }
    stbi_image_free(pixels);
}

// The label in white on a dark band at the tile's top left, at twice the font's size.
void label(Sheet& sheet, int x0, int y0, const std::string& text) {
    // Room for 1000 quads of 64 bytes each; the next call overwrites them.
    static char buffer[64000];
    const int quads = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof buffer);
    const int width = stb_easy_font_width(const_cast<char*>(text.c_str()));
    sheet.fill(x0, y0, x0 + width * 2 + 12, y0 + 28, 0, 0, 0);
    const float* v = reinterpret_cast<const float*>(buffer);
    for (int q = 0; q < quads; ++q) {
        const float* quad = v + q * 16; // four vertices of x, y, z, colour
        // Each vertex is four floats, so 0 and 1 are the first corner and 8 and 9 the third,
        // diagonally opposite: enough for an upright rectangle.
        const int qx0 = static_cast<int>(quad[0]), qy0 = static_cast<int>(quad[1]);
        const int qx1 = static_cast<int>(quad[8]), qy1 = static_cast<int>(quad[9]);
        sheet.fill(x0 + 6 + qx0 * 2, y0 + 6 + qy0 * 2, x0 + 6 + qx1 * 2, y0 + 6 + qy1 * 2, 255, 255, 255);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: contactsheet OUT.png COLUMNS LABEL=FILE...\n", stderr);
        return 2;
    }
    // atoi gives 0 for text that is not a number; at least one column keeps the division below
    // valid.
    const int columns = std::max(1, std::atoi(argv[2]));
    const int tiles = argc - 3;
    // Rounds up: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (tiles + columns - 1) / columns;
    Sheet sheet{columns * (kTileW + kGap) + kGap, rows * (kTileH + kGap) + kGap, {}};
    sheet.rgb.assign(static_cast<std::size_t>(sheet.w) * sheet.h * 3, 24);
    for (int i = 0; i < tiles; ++i) {
        const std::string arg = argv[3 + i];
        // Only the first '=' splits, so a file name may contain more of them. Without one, the
        // whole argument is both label and file.
        const auto eq = arg.find('=');
        const std::string text = eq == std::string::npos ? arg : arg.substr(0, eq);
        const std::string file = eq == std::string::npos ? arg : arg.substr(eq + 1);
        // With 3 columns, tile 4 is in column 1 of row 1: x0 = 4 + 644 = 648, y0 = 4 + 364 = 368.
        const int x0 = kGap + (i % columns) * (kTileW + kGap), y0 = kGap + (i / columns) * (kTileH + kGap);
        blit(sheet, x0, y0, file.c_str());
        // Drawn after the picture, which would otherwise cover it.
        label(sheet, x0, y0, text);
    }
    if (!stbi_write_png(argv[1], sheet.w, sheet.h, 3, sheet.rgb.data(), sheet.w * 3)) {
        std::fprintf(stderr, "contactsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    // The count includes grey tiles, and an unreadable picture does not change the exit code.
    std::printf("contactsheet: %s: %d pictures\n", argv[1], tiles);
    return 0;
}
