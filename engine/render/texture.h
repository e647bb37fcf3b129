#pragma once
// A picture in memory (RGBA), uploaded to the current renderer on first draw.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture {
public:
    // Takes ownership of the surface (converted to RGBA32). Null surface gives null.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    // From the assets folder, cached. A missing or broken picture logs one line and
    // gives the fallback texture (a magenta check), never null.
    static std::shared_ptr<Texture> Load(std::string_view relPath);
    static std::shared_ptr<Texture> LoadFile(const std::string& absPath);
    // Starts decoding a picture on a worker thread, so the pictures a scene needs
    // decode side by side; the next Load / LoadFile of that path takes the result.
    // Cached, refused or already started paths are left alone.
    static void Prefetch(std::string_view relPath);
    static void PrefetchFile(const std::string& absPath);
    // Forgets what was fetched ahead and not taken (once a scene has loaded what it needs).
    static void DropPrefetched();
    // From encoded bytes (PNG, JPEG); null when they cannot be read.
    static std::shared_ptr<Texture> FromBytes(const void* data, size_t size, std::string name);
    static std::shared_ptr<Texture> White();
    static std::shared_ptr<Texture> Fallback();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    bool isFallback() const { return fallback_; }
    SDL_Surface* surface() const { return surface_; }
    // Linear filtering by default; pixel-art stages ask for point.
    bool pointFilter = false;

    // The GPU copy for this renderer (made on first use, remade if the renderer changes).
    SDL_Texture* GetFor(SDL_Renderer* renderer) const;
    // Drops the GPU copy (after the pixels change, or when the renderer goes).
    void Invalidate() const;
    // Drops every GPU copy (before the renderer goes).
    static void InvalidateAll();

private:
    Texture() = default;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    std::string name_;
    bool fallback_ = false;
    mutable SDL_Texture* gpu_ = nullptr;
    mutable SDL_Renderer* gpuOwner_ = nullptr;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
