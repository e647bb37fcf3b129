#pragma once
// Animator controllers for our characters, in the engine's JSON form. Their
// parameters are the names the singing characters drive:
//   triggers "Idle", and for each lane d 0..3 "Sing"d, "SingLongStart"d,
//   "SingLongEnd"d, "MissNote"d; floats "IdleSpeed" and "SingLongSpeed"d.
// A singer strikes a pose on "Sing"d and holds it until the next beat after
// the pose has landed; "SingLongStart"d holds a looping pose until
// "SingLongEnd"d settles it; "MissNote"d flinches; "Idle" on every beat
// restarts the bob, whose speed follows "IdleSpeed". A bystander sways to one
// side and the other, one beat each.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace sprite_tool {

struct CharacterClip {
    std::string state;
    std::vector<std::string> frames;  // frame names in the atlas, in play order (a name may repeat)
    float fps = 24;
    bool loop = false;
    std::string speedParameter;  // empty: none
};

// Lanes 0..3 in order, as state-name parts: "Left", "Down", "Up", "Right".
extern const char* const kLaneNames[4];

// States "idle", "sing"+lane, "hold"+lane and "miss"+lane are needed; atlas is
// the sheet's path in the assets folder ("chars/nova.xml"). Empty JSON with
// the reason in error when a state is missing.
nlohmann::ordered_json SingerController(const std::string& atlas, const std::vector<CharacterClip>& clips, std::string* error);
// States "danceLeft" and "danceRight" are needed; any others ("cheer") play by
// name and go back to "danceLeft" on the beat after they end.
nlohmann::ordered_json BystanderController(const std::string& atlas, const std::vector<CharacterClip>& clips,
                                           std::string* error);

}  // namespace sprite_tool
