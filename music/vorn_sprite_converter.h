#pragma once
// A developer preview: cuts a character sheet into frames by the atlas text
// that comes with it and plays them once on a sprite, so an artist sees that
// an imported sheet reads right. Every "SubTexture" element at any depth is a
// frame (name, x, y, width, height in pixels, y down from the sheet's top,
// numbers with a point); frames starting at the same whole pixel are one
// frame, the first one kept. Frames are pivoted at their bottom centre.
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/task/task.h"

class VornSpriteConverter : public engine::Cloneable<VornSpriteConverter> {
public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::TexturePtr texture;
    std::string textAsset;  // the sheet's atlas text
    float animTime = 0.1f;  // seconds each frame shows

    // Empty after an error line when the text is not XML or a number does not read.
    static std::vector<engine::SpritePtr> Convert(const engine::TexturePtr& texture, std::string_view xmlText);
    // The frame's rectangle counted from the bottom-left of its sheet.
    static engine::Rect BottomUpRect(const engine::Sprite& sprite);

    static std::string GetAttribute(const pugi::xml_node& node, const char* name, const std::string& fallback);
    // Fallback when absent; false in ok when present but not a number.
    static float GetFloatAttribute(const pugi::xml_node& node, const char* name, float fallback, bool* ok = nullptr);
    static bool HasAttribute(const pugi::xml_node& node, const char* name);

    void Start() override;
    void OnCloned(const engine::CloneMap& map) override { spriteRenderer = map.Map(spriteRenderer); }

private:
    engine::Task PlayOnce(std::vector<engine::SpritePtr> frames);
};
