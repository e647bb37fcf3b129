/*
 * Loads pictures into RGBA surfaces in main memory and makes GPU copies of them on demand.
 * Prefetch calls start decoding on workers; Load and LoadFile later claim the result by the same
 * key, waiting if it is unfinished, or decode on the spot. The surface stays with the texture for
 * its whole life, so a GPU copy can be dropped at any moment and rebuilt by GetFor.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

#include "engine/app/worker.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

#include <deque>
#include <future>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {
// Textures holding a GPU copy, so the copies can go before their renderer does.
std::unordered_set<const Texture*>& Uploaded() {
    static std::unordered_set<const Texture*> s;
    return s;
}
// Pictures being decoded ahead, by "asset:" or "file:" key. Used from the main thread only;
// the workers touch nothing but their own file and surface.
struct Prefetched {
    // Each future ends in a surface that nobody else owns, so whoever removes an entry must take
    // the surface and free it or pass it on.
    std::unordered_map<std::string, std::future<SDL_Surface*>> pending;
    std::deque<std::string> order;  // oldest first, so unclaimed ones do not pile up
    // Pictures already in memory, held through a scene change that would drop them from the cache.
    std::unordered_map<std::string, std::shared_ptr<Texture>> kept;

    // Waits for decodes still running, since their surfaces can be freed only once they exist.
    void Drop() {
        for (auto& [key, future] : pending)
            if (SDL_Surface* s = future.get()) SDL_FreeSurface(s);
        pending.clear();
        order.clear();
        kept.clear();
    }
    ~Prefetched() { Drop(); }
};

Prefetched& Ahead() {
    static Prefetched p;
    return p;
}

constexpr size_t kMaxAhead = 32;

void StartDecode(std::string key, std::string absPath) {
    auto& ahead = Ahead();
    if (ahead.pending.count(key)) return;
    // SDL_image's loaders are set up once, here, before any worker uses them.
    static const bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)ready;
    // At 32 waiting pictures, starting another discards the oldest, blocking until its decode
    // ends. A discarded picture is simply decoded again when it is loaded.
    while (ahead.order.size() >= kMaxAhead) {
        auto old = ahead.pending.find(ahead.order.front());
        ahead.order.pop_front();
        if (old == ahead.pending.end()) continue;
        if (SDL_Surface* s = old->second.get()) SDL_FreeSurface(s);
        ahead.pending.erase(old);
    }
    ahead.pending.emplace(key, RunOnWorker([path = std::move(absPath)]() -> SDL_Surface* {
        SDL_Surface* s = IMG_Load(path.c_str());
        // Converting here, on the worker, leaves FromSurface nothing to convert on the main
        // thread. A failed conversion yields null and is reported like a failed decode.
        if (s && s->format->format != SDL_PIXELFORMAT_RGBA32) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            s = rgba;
        }
        return s;
    }));
    // The key is moved only now because emplace above still needed it.
    ahead.order.push_back(std::move(key));
}

// The decoded picture when one was started for key; IMG_Load's work otherwise.
SDL_Surface* TakeOrDecode(const std::string& key, const std::string& absPath) {
    auto& ahead = Ahead();
    if (auto it = ahead.pending.find(key); it != ahead.pending.end()) {
        SDL_Surface* s = it->second.get();
        ahead.pending.erase(it);
        // A key left behind here could later evict a newer decode of the same picture before its
        // turn.
        std::erase(ahead.order, key);
        if (s) return s;
        // SDL keeps its error text per thread, so the worker's message cannot be read here; this
        // sets one for the caller's log line.
        SDL_SetError("could not decode %s", absPath.c_str());
        return nullptr;
    }
    return IMG_Load(absPath.c_str());
}

}  // namespace

void Texture::Prefetch(std::string_view relPath) {
    const std::string key(relPath);
    if (!Resources::IsValidPath(relPath)) return;
    if (auto cached = Resources::Cached<Texture>(key)) {
        // Holding a reference keeps the picture alive until Load claims it or DropPrefetched lets
        // it go.
        Ahead().kept[key] = std::move(cached);
        return;
    }
    StartDecode("asset:" + key, Resources::AssetPath(relPath));
}

void Texture::DropPrefetched() { Ahead().Drop(); }

void Texture::PrefetchFile(const std::string& absPath) { StartDecode("file:" + absPath, absPath); }

void Texture::InvalidateAll() {
    // Iterates over a copy because Invalidate erases from the set itself.
    auto all = Uploaded();
    for (const Texture* t : all) t->Invalidate();
}

// Takes ownership of the surface even on failure: a conversion frees the original whether or not
// it succeeds. The caller must not touch the surface afterwards.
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
    // The 1 makes SDL_image close the stream in every case. A failed decode comes back from here
    // as null, not as the fallback picture.
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    return FromSurface(s, std::move(name));
}

// Goes past the resource cache, so repeated calls for one path decode again and return separate
// textures.
std::shared_ptr<Texture> Texture::LoadFile(const std::string& absPath) {
    SDL_Surface* s = TakeOrDecode("file:" + absPath, absPath);
    if (!s) {
        Log::Error("Picture could not be read: " + absPath + " (" + IMG_GetError() + ")");
        return Fallback();
    }
    return FromSurface(s, absPath);
}

std::shared_ptr<Texture> Texture::Load(std::string_view relPath) {
    const std::string key(relPath);
    auto t = Resources::GetOrLoad<Texture>(key, [&]() -> std::shared_ptr<Texture> {
        // Runs when the loader is called, and moves the held picture out of kept, so no decoding
        // is needed and the extra reference ends.
        if (auto kept = Ahead().kept.extract(key)) return std::move(kept.mapped());
        std::string why;
        if (!Resources::IsValidPath(relPath, &why)) {
            Log::Error("Refused picture path '" + key + "': " + why);
            return nullptr;
        }
        SDL_Surface* s = TakeOrDecode("asset:" + key, Resources::AssetPath(relPath));
        if (!s) {
            Log::Error("Picture could not be read: " + key + " (" + IMG_GetError() + ")");
            return nullptr;
        }
        return FromSurface(s, key);
    });
    // The fallback is substituted outside the loader, so the loader never passes it off as the
    // picture for this key.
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
                // Makes squares of 4 pixels: pixel (5, 1) sums to 1 and is black, while (5, 6)
                // sums to 2 and is magenta.
                bool on = ((x / 4) + (y / 4)) % 2 == 0;
                SDL_FillRect(s, &r, on ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255));
            }
        auto t = FromSurface(s, "fallback");
        // Sprite::uvRect checks this flag to show the whole checkerboard whatever the sprite's
        // rect.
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
    // A GPU copy belongs to the renderer that made it, so asking with another renderer drops it
    // and uploads again.
    if (gpu_ && gpuOwner_ == renderer) return gpu_;
    Invalidate();
    // SDL reads this hint when the texture is created, so a later change to pointFilter shows only
    // after Invalidate and a new upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, pointFilter ? "0" : "1");
    gpu_ = SDL_CreateTextureFromSurface(renderer, surface_);
    gpuOwner_ = renderer;
    // If creation fails, gpu_ stays null and the next call tries again.
    if (gpu_) {
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        Uploaded().insert(this);
    }
    return gpu_;
}

// Must run while the owning renderer still exists, because SDL destroys a renderer's textures
// along with it and the pointer would dangle. Calling it without a GPU copy is harmless.
void Texture::Invalidate() const {
    if (gpu_) {
        SDL_DestroyTexture(gpu_);
        Uploaded().erase(this);
    }
    gpu_ = nullptr;
    gpuOwner_ = nullptr;
}

}  // namespace engine
