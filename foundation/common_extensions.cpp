/*
 * Gathers stateless helpers that turn values into display text and make small changes to scene
 * objects, buttons, sprites and images. The helpers that take an object pointer return early or do
 * nothing when it is null, so callers may pass the result of a failed lookup. The text helpers
 * build new strings, and the date text of a moment goes through the one for broken-down local
 * time.
 */
#include "foundation/common_extensions.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

std::string CommonExtensions::ToOrdinal(int n) {
    const std::string number = std::to_string(n);
    if (n <= 0) {
        engine::Log::Error("number " + number + " is invalid order");
        return number;
    }
    // The teens all take "th": 11th, 12th, 13th, 111th.
    if (n % 100 >= 11 && n % 100 <= 13) return number + "th";
    // With the teens gone the last digit decides: 21 gives "21st", 112 never gets here and 122
    // gives "122nd".
    switch (n % 10) {
        case 1: return number + "st";
        case 2: return number + "nd";
        case 3: return number + "rd";
        default: return number + "th";
    }
}

bool CommonExtensions::Compare(CompareMode mode, int value, int threshold) {
    switch (mode) {
        case CompareMode::LESS_THAN: return value < threshold;
        case CompareMode::MORE_THAN: return value > threshold;
        default: return value == threshold;
    }
}

bool CommonExtensions::Compare(CompareMode mode, float value, float threshold) {
    switch (mode) {
        case CompareMode::LESS_THAN: return value < threshold;
        case CompareMode::MORE_THAN: return value > threshold;
        default: return value == threshold;
    }
}

std::string CommonExtensions::ToSymbolText(CompareMode mode, std::string_view color) {
    const char* symbol = mode == CompareMode::LESS_THAN ? "<" : mode == CompareMode::MORE_THAN ? ">" : "=";
    if (color.empty()) return symbol;
    return "<color=" + std::string(color) + ">" + symbol + "</color>";
}

std::string CommonExtensions::ToDateText(const std::tm& local) {
    char text[64];
    // tm_mon counts from 0 and tm_year from 1900, hence the + 1 and + 1900: month 0 of year 125
    // prints as 01 and 2025.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                  local.tm_hour, local.tm_min);
    return text;
}

std::string CommonExtensions::ToDateText(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // The _r form fills the caller's own struct, so no static buffer is shared between threads.
    localtime_r(&t, &local);
    return ToDateText(local);
}

std::string CommonExtensions::ToJson(const IJsonRecord& record) {
    // An indent of -1 keeps the text on one line, and the replace handler stops dump from throwing
    // on invalid UTF-8.
    return record.ToJsonObject().dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

void CommonExtensions::SetParentUnitScale(engine::Object* child, engine::Object* parent) {
    if (!child) return;
    child->SetParent(parent, true);
    // Must follow SetParent: keeping the world placement can rewrite the local scale, which would
    // undo a 1 set earlier.
    child->transform().SetLocalScale(engine::Vec3::One());
}

void CommonExtensions::DestroyChildren(engine::Object* object) {
    if (!object) return;
    // A copy, so the loop does not depend on what Destroy does to the object's own child list.
    const std::vector<engine::Object*> children = object->children();
    for (engine::Object* child : children) engine::World::Destroy(child);
}

void CommonExtensions::ClearClickListeners(engine::Button* button) {
    if (!button) return;
    for (int i = 0; i < button->onClick.sceneListenerCount(); ++i) button->onClick.SetSceneListenerEnabled(i, false);
    button->onClick.RemoveAllListeners();
}

float CommonExtensions::FitSpriteScale(engine::SpriteRenderer* renderer, float width, float height, float /*factor*/) {
    if (!renderer || !renderer->sprite()) return 0;
    const engine::Vec2 size = renderer->size();
    // The smaller quotient wins so that neither side overflows: a 2 x 4 sprite in a box 6 wide and
    // 8 high gets min(8 / 4, 6 / 2) = 2 and shows as 4 x 8.
    if (size.x == 0 && size.y == 0) return 0;
    // A side of zero fits any box (its quotient is infinite), so the other side decides.
    const float scale = std::min(height / size.y, width / size.x);
    renderer->transform().SetLocalScale({scale, scale, 1});
    return scale;
}

void CommonExtensions::ShowInsideMask(engine::SpriteRenderer* renderer) {
    if (renderer) renderer->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
}

void CommonExtensions::SetAlpha(engine::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

std::string CommonExtensions::ToTimeText(std::chrono::seconds span) {
    // A negative span counts as 0, so no field can print a minus sign.
    const long long total = std::max<long long>(span.count(), 0);
    const long long days = total / 86400;
    char text[64];
    // Hours wrap at 24 because whole days are printed apart: 100000 s has 1 day, 27 % 24 = 3
    // hours, 1666 % 60 = 46 minutes and 40 seconds, giving "01d - 03:46:40".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60, total % 60);
    if (days == 0) return text;
    char withDays[96];
    std::snprintf(withDays, sizeof withDays, "%02lldd - %s", days, text);
    return withDays;
}
