#include "engine/render/texture.h"

#include <SDL_image.h>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

#include <unordered_set>

namespace engine {

namespace {
// Textures holding a GPU copy, so the copies can go before their renderer does.
std::unordered_set<const Texture*>& Uploaded() {
    static std::unordered_set<const Texture*> s;
    return s;
}
}  // namespace

void Texture::InvalidateAll() {
    auto all = Uploaded();
    for (const Texture* t : all) t->Invalidate();
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
    }
    auto t = std::shared_ptr<Texture>(new Texture());
    t->surface_ = rgba;
    t->width_ = rgba->w;
    t->height_ = rgba->h;
    t->name_ = std::move(name);
    return t;
}

std::shared_ptr<Texture> Texture::FromBytes(const void* data, size_t size, std::string name) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    return FromSurface(s, std::move(name));
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& absPath) {
    SDL_Surface* s = IMG_Load(absPath.c_str());
    if (!s) {
        Log::Error("Picture could not be read: " + absPath + " (" + IMG_GetError() + ")");
        return Fallback();
    }
    return FromSurface(s, absPath);
}

std::shared_ptr<Texture> Texture::Load(std::string_view relPath) {
    const std::string key(relPath);
    auto t = Resources::GetOrLoad<Texture>(key, [&]() -> std::shared_ptr<Texture> {
        std::string why;
        if (!Resources::IsValidPath(relPath, &why)) {
            Log::Error("Refused picture path '" + key + "': " + why);
            return nullptr;
        }
        SDL_Surface* s = IMG_Load(Resources::AssetPath(relPath).c_str());
        if (!s) {
            Log::Error("Picture could not be read: " + key + " (" + IMG_GetError() + ")");
            return nullptr;
        }
        return FromSurface(s, key);
    });
    return t ? t : Fallback();
}

std::shared_ptr<Texture> Texture::White() {
    static std::shared_ptr<Texture> white = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        return FromSurface(s, "white");
    }();
    return white;
}

std::shared_ptr<Texture> Texture::Fallback() {
    static std::shared_ptr<Texture> fallback = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                SDL_Rect r{x, y, 1, 1};
                bool on = ((x / 4) + (y / 4)) % 2 == 0;
                SDL_FillRect(s, &r, on ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255));
            }
        auto t = FromSurface(s, "fallback");
        t->fallback_ = true;
        t->pointFilter = true;
        return t;
    }();
    return fallback;
}

Texture::~Texture() {
    Invalidate();
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::GetFor(SDL_Renderer* renderer) const {
    if (!renderer || !surface_) return nullptr;
    if (gpu_ && gpuOwner_ == renderer) return gpu_;
    Invalidate();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, pointFilter ? "0" : "1");
    gpu_ = SDL_CreateTextureFromSurface(renderer, surface_);
    gpuOwner_ = renderer;
    if (gpu_) {
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        Uploaded().insert(this);
    }
    return gpu_;
}

void Texture::Invalidate() const {
    if (gpu_) {
        SDL_DestroyTexture(gpu_);
        Uploaded().erase(this);
    }
    gpu_ = nullptr;
    gpuOwner_ = nullptr;
}

}  // namespace engine
