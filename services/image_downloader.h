#pragma once
// Files the game fetched into its data folder (pictures, song data), under
// names of its own: a name is a plain relative one, checked, never taken from
// a server's answer.
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

class ImageDownloader {
public:
    // A file exists at the data folder + "/" + name (a relative name; others are refused).
    static bool isFileExist(std::string_view name);
    // Fetches url into the data folder as `name`; type "image" (kept only when it decodes as a
    // picture) or "json" (kept as it came). callback(true) once the file is written; not called
    // on a failure, which is logged once.
    static void download(const std::string& url, const std::string& name, const std::string& type,
                         std::function<void(bool)> callback);
    // The stored picture as a sprite (pivot in the centre), or nothing.
    static engine::SpritePtr loadSprite(std::string_view name);
    // The stored text, or the empty text.
    static std::string loadText(std::string_view name);
};
