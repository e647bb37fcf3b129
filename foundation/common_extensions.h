#pragma once
// Small operations on scene objects and buttons, and the texts of ordinals,
// comparisons, dates, enumeration values and records.
#include <chrono>
#include <concepts>
#include <ctime>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "foundation/compare_mode.h"
#include "foundation/i_json_record.h"

namespace engine {
class Button;
class Image;
class SpriteRenderer;
}  // namespace engine

class CommonExtensions {
public:
    // 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st, 22nd, 23rd. A number
    // below 1 is no order: the error "number {n} is invalid order" goes to
    // the log and the plain number comes back.
    static std::string ToOrdinal(int n);

    // LESS_THAN: value < threshold; MORE_THAN: value > threshold; any other
    // mode (values outside the enumeration too): equality, exact for floats.
    static bool Compare(CompareMode mode, int value, int threshold);
    static bool Compare(CompareMode mode, float value, float threshold);

    // "<", ">" or "="; with a colour, wrapped as "<color=" + colour + ">" + symbol + "</color>".
    static std::string ToSymbolText(CompareMode mode, std::string_view color = {});

    // The description an enumeration's owner gives a value through a function
    // `std::string_view DescriptionOf(E)` found beside the enumeration; empty
    // when the owner gives none.
    template <class E>
        requires std::is_enum_v<E>
    static std::string GetDescription(E value) {
        if constexpr (requires { DescriptionOf(value); }) {
            return std::string(DescriptionOf(value));
        } else {
            return {};
        }
    }

    // "MM/dd/yyyy HH:mm", 24-hour clock.
    static std::string ToDateText(const std::tm& local);
    // The same of a moment, in local time.
    static std::string ToDateText(std::chrono::system_clock::time_point when);

    // The record's fields as one compact JSON object; text that is not valid
    // UTF-8 is replaced rather than failing the whole record. The online
    // services' side calls it ToJsonText.
    static std::string ToJson(const IJsonRecord& record);

    // Makes child a child of parent, keeping its world placement, then sets its local scale to 1.
    static void SetParentUnitScale(engine::Object* child, engine::Object* parent);
    // Every direct child goes at the end of the frame.
    static void DestroyChildren(engine::Object* object);
    // The object of every active T on the object and its descendants goes at
    // the end of the frame (the object itself too when it carries a T).
    // The screens that list cells call it DestroyChildrenWith.
    template <class T>
    static void DestroyObjectsWith(engine::Object* object) {
        if (!object) return;
        for (T* found : object->GetComponentsInChildren<T>()) engine::World::Destroy(found->object());
    }

    // Switches off, one by one, every click listener the scene set on the
    // button, then removes every listener added at run time, so a screen can
    // give the button a click of its own. Also known as ClearButtonListeners.
    static void ClearClickListeners(engine::Button* button);

    // The object's first T goes at once, not at the end of the frame.
    template <class T>
    static void DestroyComponentImmediate(engine::Object* object) {
        if (!object) return;
        if (T* found = object->GetComponent<T>()) engine::World::DestroyImmediate(found);
    }

    // Scales the sprite evenly (z stays 1) to the largest size that fits a box
    // of width x height world units, and returns that scale. The factor would
    // scale the box and the sprite alike, so it is not used (a factor of 0 must
    // not turn the scale into 0 / 0). Without a sprite, or with an empty one,
    // nothing changes and 0 comes back.
    static float FitSpriteScale(engine::SpriteRenderer* renderer, float width, float height, float factor = 1);
    // The sprite shows only inside sprite masks.
    static void ShowInsideMask(engine::SpriteRenderer* renderer);
    // The image's alpha, its red, green and blue kept.
    static void SetAlpha(engine::Image* image, float alpha);

    // "hh:mm:ss" under a day, else "dd" + "d - hh:mm:ss" (two digits at
    // least: 3 days and 4 s give "03d - 00:00:04"). A span already over reads 00:00:00.
    static std::string ToTimeText(std::chrono::seconds span);
};
