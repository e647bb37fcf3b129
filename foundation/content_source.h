#pragma once
// Where a content record and the files it names are read: the build's assets,
// or an installed pack's folder first and the build after it. Pictures, clips
// and atlas frames ("atlas.xml#frame") come from the pack when it has the file
// (an animator read from a pack finds its frames there too), else from the build.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

class ContentSource {
public:
    ContentSource() = default;
    // An installed pack's folder (absolute).
    static ContentSource Pack(std::string folder);

    bool fromPack() const { return !packFolder_.empty(); }
    const std::string& packFolder() const { return packFolder_; }

    bool Exists(std::string_view rel) const;
    // Quiet when missing (callers say what was missing); refused paths give nothing.
    std::optional<std::string> LoadText(std::string_view rel) const;
    // Null when there is nothing at ref.
    engine::SpritePtr LoadSprite(std::string_view ref) const;
    std::shared_ptr<engine::AudioClip> LoadClip(std::string_view rel) const;
    std::shared_ptr<const engine::AnimatorController> LoadAnimator(std::string_view rel) const;
    // Starts decoding the picture behind ref ahead of LoadSprite (pictures decode side by side).
    void PrefetchSprite(std::string_view ref) const;
    // The same for every picture a record names (".png" files, "atlas.xml" and "atlas.xml#frame"),
    // at any depth.
    void PrefetchPicturesOf(const engine::Json& record) const;
    // Starts decoding a clip of the build ahead of LoadClip (a pack's clips are read when asked for).
    void PrefetchClip(std::string_view rel) const;

private:
    // The pack's copy of rel, when the pack has one.
    std::optional<std::string> PackFile(std::string_view rel) const;
    std::string packFolder_;
};
