// Draws the start scene's test sprite: eight frames of a pulsing, turning
// star in one sheet, with its XML atlas.
//   make_test_atlas <out-dir>   ->  <out-dir>/spinner.png, <out-dir>/spinner.xml
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kFrame = 64;
constexpr int kFrames = 8;

// Inside a five-pointed star of outer radius r, turned by angle.
bool InStar(float x, float y, float r, float angle) {
    float a = std::atan2(y, x) - angle;
    float d = std::sqrt(x * x + y * y);
    const float sector = 2 * 3.14159265f / 5;
    a = std::fmod(std::fmod(a, sector) + sector, sector) - sector / 2;
    // Edge of the star as a function of the angle inside one point.
    float inner = r * 0.45f;
    float t = std::fabs(a) / (sector / 2);
    float edge = r + (inner - r) * t;
    return d <= edge;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_test_atlas <out-dir>\n");
        return 2;
    }
    const std::string dir = argv[1];
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kFrame * kFrames, kFrame, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return 1;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
    auto* px = static_cast<Uint32*>(sheet->pixels);
    const int pitch = sheet->pitch / 4;
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"spinner.png\">\n";
    for (int f = 0; f < kFrames; ++f) {
        const float phase = f / static_cast<float>(kFrames);
        const float r = 24 + 6 * std::sin(phase * 2 * 3.14159265f);
        const float angle = phase * 2 * 3.14159265f / 5;
        for (int y = 0; y < kFrame; ++y)
            for (int x = 0; x < kFrame; ++x) {
                float cx = x + 0.5f - kFrame / 2.0f, cy = y + 0.5f - kFrame / 2.0f;
                if (!InStar(cx, cy, r, angle)) continue;
                // Warm yellow with a lighter core.
                float d = std::sqrt(cx * cx + cy * cy) / r;
                Uint8 g = static_cast<Uint8>(200 + 55 * (1 - d));
                px[y * pitch + f * kFrame + x] = SDL_MapRGBA(sheet->format, 255, g, 40, 255);
            }
        char name[64];
        std::snprintf(name, sizeof name, "spin%04d", f);
        xml += "  <SubTexture name=\"" + std::string(name) + "\" x=\"" + std::to_string(f * kFrame) +
               "\" y=\"0\" width=\"" + std::to_string(kFrame) + "\" height=\"" + std::to_string(kFrame) + "\"/>\n";
    }
    xml += "</TextureAtlas>\n";
    if (IMG_SavePNG(sheet, (dir + "/spinner.png").c_str()) != 0) {
        std::fprintf(stderr, "could not write %s/spinner.png: %s\n", dir.c_str(), IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(sheet);
    FILE* f = std::fopen((dir + "/spinner.xml").c_str(), "w");
    if (!f) return 1;
    std::fputs(xml.c_str(), f);
    std::fclose(f);
    return 0;
}
