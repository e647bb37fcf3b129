#pragma once
// The picture of one story week in the week list: its art, a dancing
// character when the week has one, and the lines its songs' names go on.
//
// Content record "weekselect/<week pack id>.json", or "weekselect/Default.json"
// for weeks without their own (every member optional):
//
//   {
//     "picture": "maps/week1/background.png",   art covering the card
//     "pictureFocusY": 0.5,                      the picture's height (0 top, 1 bottom) kept in view
//     "tint": "#FF6FA8",                         accent of the card's frame and week label
//     "character": "otto",                       "chars/<id>" dancing on the card
//     "characterScale": 55,                      canvas units per world unit
//     "characterFeet": [0, 120]                  the feet, from the card's centre (y down)
//   }
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}
class Character;

class WeekSelectItem : public engine::Component {
public:
    static constexpr const char* kFolder = "weekselect/";
    static constexpr const char* kDefault = "Default";
    static constexpr int kTrackLines = 4;

    // The lines for the songs' names.
    std::vector<engine::Handle<engine::Text>> listTrack;
    // Dances to the week list's beat; may be absent.
    engine::Handle<Character> character;
    // The "WEEK n" label on the card.
    engine::Handle<engine::Text> weekLabel;
    // The record it was made from ("Default" when the week has none).
    std::string recordId;

    // What a week's record says of its art (the picture may be empty).
    struct Look {
        std::string picture;
        float pictureFocusY = 0.5f;
        engine::Color tint;
        // The record read: the week's own, "Default" or empty for the built-in look.
        std::string recordId;
    };
    static Look LookOf(const std::string& weekId);

    // The week's picture under parent: its own record, else the default one,
    // else the built-in look.
    static WeekSelectItem* Create(const std::string& weekId, engine::Object* parent);

    void OnDestroy() override;

private:
    engine::Handle<engine::Object> characterRoot_;
};
