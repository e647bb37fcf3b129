/*
 * Cuts atlas XML into sprites that share one texture and shows them one after another on a sprite
 * renderer. Start calls Convert and hands a non-empty result to PlayOnce, a coroutine that waits
 * animTime after each frame. Convert is static and uses no component state, so it also works
 * without a running component.
 */
#include "music/vorn_sprite_converter.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>

#include "engine/log/log.h"

std::string VornSpriteConverter::GetAttribute(const pugi::xml_node& node, const char* name, const std::string& fallback) {
    const pugi::xml_attribute a = node.attribute(name);
    return a ? std::string(a.value()) : fallback;
}

bool VornSpriteConverter::HasAttribute(const pugi::xml_node& node, const char* name) {
    return static_cast<bool>(node.attribute(name));
}

float VornSpriteConverter::GetFloatAttribute(const pugi::xml_node& node, const char* name, float fallback, bool* ok) {
    // Set first, so an absent attribute counts as read; only text that does not parse clears it.
    if (ok) *ok = true;
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) return fallback;
    // The same reading whatever the machine's locale: a point, never a comma.
    const char* text = a.value();
    const char* end = text + std::strlen(text);
    while (text < end && *text == ' ') ++text;
    // std::from_chars accepts a minus sign but neither a plus nor leading spaces, so both are
    // stepped over first.
    if (text < end && *text == '+') ++text;
    float value = 0;
    const auto [stop, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || stop == text) {
        if (ok) *ok = false;
        return fallback;
    }
    return value;
}

// In a sheet 512 high, a frame at y 100 with height 50 gets y = 512 - 100 - 50 = 362. Without a
// texture the height counts as 0.
engine::Rect VornSpriteConverter::BottomUpRect(const engine::Sprite& sprite) {
    const float height = sprite.texture ? static_cast<float>(sprite.texture->height()) : 0.0f;
    return {sprite.rect.x, height - sprite.rect.y - sprite.rect.h, sprite.rect.w, sprite.rect.h};
}

std::vector<engine::SpritePtr> VornSpriteConverter::Convert(const engine::TexturePtr& texture, std::string_view xmlText) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!parsed) {
        engine::Log::Error(std::string("Sprite sheet text is not XML: ") + parsed.description());
        return {};
    }
    std::vector<engine::SpritePtr> frames;
    std::set<std::string> seen;
    for (const pugi::xpath_node& hit : doc.select_nodes("//SubTexture")) {
        const pugi::xml_node node = hit.node();
        const std::string name = GetAttribute(node, "name", "");
        bool ok[4] = {true, true, true, true};
        const float x = GetFloatAttribute(node, "x", 0, &ok[0]);
        const float y = GetFloatAttribute(node, "y", 0, &ok[1]);
        const float w = GetFloatAttribute(node, "width", 0, &ok[2]);
        const float h = GetFloatAttribute(node, "height", 0, &ok[3]);
        // One unreadable number drops the whole sheet, including the frames already cut. A missing
        // attribute passes as 0.
        if (!(ok[0] && ok[1] && ok[2] && ok[3])) {
            engine::Log::Error("Sprite sheet frame '" + name + "' has a size or place that is not a number");
            return {};
        }
        engine::Log::Info(name);
        // Only the position goes into the key: frames at (10.2, 5) and (10.9, 5) both give "10-5",
        // so the second is skipped even if its name or size differs.
        const std::string key =
            std::to_string(static_cast<long long>(std::trunc(x))) + "-" + std::to_string(static_cast<long long>(std::trunc(y)));
        if (!seen.insert(key).second) continue;
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        sprite->texture = texture;
        sprite->rect = {x, y, w, h};
        sprite->pivot = {0.5f, 0};
        frames.push_back(std::move(sprite));
    }
    return frames;
}

void VornSpriteConverter::Start() {
    if (!texture) return;
    std::vector<engine::SpritePtr> frames = Convert(texture, textAsset);
    if (!frames.empty()) StartTask(PlayOnce(std::move(frames)));
}

// The list is taken by value because the coroutine goes on after Start has returned and its own
// list is gone.
engine::Task VornSpriteConverter::PlayOnce(std::vector<engine::SpritePtr> frames) {
    for (const engine::SpritePtr& frame : frames) {
        // Looked up again for each frame, since the renderer may disappear during a wait; the
        // remaining waits still run.
        if (engine::SpriteRenderer* target = spriteRenderer.get()) target->SetSprite(frame);
        co_await engine::WaitSeconds(animTime);
    }
}
