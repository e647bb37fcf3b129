#pragma once
// A song's stage: its characters (the player's, the opponent's and a
// bystander who bobs to the beat, plus further ones that sing tagged notes),
// the note templates it wants instead of the theme's, its audio and level
// texts, the objects played before and after the song, and the health rules
// of the battle. The level copies the stage and keeps the copy as its map.
//
// Beyond reading fields it finds the characters that sing a tagged note,
// replaces and exchanges characters at run time (skins, swapped sides,
// scripted changes) and runs the corrupted mode: a few seconds in which the
// opponent turns hostile. A character that loses its role also leaves the
// beat, so replaced characters never pile up as beat listeners.
//
// Content record "maps/<id>.json" (read by MapDataLoader; every member
// optional, named after the field it sets):
//
//   {
//     "myPlayer":  {"character": "hero", "position": [-1.8, -2.4], "scale": [1, 1], "sortingOrder": 20},
//     "opPlayer":  {"character": "rival", "position": [1.8, -2.4]},
//     "girlFriendPlayer": {"character": "friend", "position": [0, -1.9], "sortingOrder": 10},
//     "myPlayers": ["myPlayer", {"character": "twin", "position": [-3, -2.4], "tag": "duet"}],
//     "opPlayers": [], "girlFriendPlayers": [],
//     "layers": [{"name": "sky", "picture": "maps/week1/sky.png", "position": [0, 0], "scale": [1, 1],
//                 "sortingOrder": -100}],
//     "listStartAnimation": [{"name": "intro", "animator": "maps/week1/intro_anim.json", "position": [0, 0]},
//                            {"name": "openingDialogue", "dialog": {}}],
//     "listEndAnimation": [{"name": "endingDialogue", "dialog": {"dialogTextId": "songEndingDialogue"}}],
//     "listLoseAnimation": [],
//     "listTick": ["speakers"],              names of layers that move on the beat
//     "noteSkin": "arrows",                  note skin "notes/<id>" giving the tap area, perfect area
//                                            and both note templates
//     "backgroundMusicStart": "Audio/week1_intro.mp3", "backgroundMusicEnd": "Audio/week1_outro.mp3",
//     "musicInst": "MusicData/song_Inst.mp3", "musicVoice": "MusicData/song_Voices.mp3",
//     "noteDatas": ["Level/song-easy.json", "Level/song.json", "Level/song-hard.json"],
//                                            level texts by difficulty (easy, normal, hard); "" for none
//     "videoPlayer": {"videoId": "abc123", "startTime": 10, "endTime": 70},
//     "isVideoSiteVideoOnly": false,
//     "enemyDamage": 0, "hpReduceWhenPressWrong": 1, "maxHealth": 0, "minHPRemainWhenEnemyDamage": 0,
//     "isAllowChangeCharacter": true, "isAllowSwapPosition": false,
//     "animCustomGameOver": {"animator": "maps/week1/gameover_anim.json"},
//     "isCorrupted": false,
//     "shakeOnHit": 0.12,                    seconds the camera shakes on each of the player's hits
//     a layer may move: "parallax": 0.3 (follows the stage's pans by that much more),
//     "swing": {"range": 0.4, "speed": 1} (side to side), "spin": 8 (seconds a turn)
//     "eventChart": "Level/song-events-v1.json",    event charts read by the stage's DataEventHandler
//     "eventJsonV2": "Level/song-events.json",      (first and second version)
//     "isConvertEventV1ToV2": false,
//     "noteEvents": [{"eventName": "Add Camera Zoom", "eventData1": "0.015", "eventData2": "0.03"}]
//   }
//
// An entry of the three animation lists is one of four kinds, by the member it has (played in
// this order of test): "animator" (a controller played for its first clip's length, shown with
// its "picture"); "dialog" (the stage's story box: {"dialogTextId", "autoRun", "isRandomText"},
// all optional; without a text id it reads "maps/" + the song's id + "Dialogue", the format in
// ui/kit/dialog.h); "videoSitePlayer" ({"videoId"}: a video of the video site); "videoClip" (a clip
// path for the engine's video player, the format in engine/services/still_video_decoder.h).
// An entry with none of them is kept and logged when its turn comes. "canIgnore": true lets
// the skip button pass over it; "name", "position", "scale" and "sortingOrder" place it.
//
// A "noteEvents" entry may also set "noteTag" (default name-value 1-value 2), "noteID" (-1),
// "mustHitSection" (true), "eventType" (2, a chart event), "delayTime" and "ignoreGenerateNote".
//
// A character placement may also set "tag", "tags" and "active"; entries of
// the three tag lists are placements of further characters, or the name of a
// main role ("myPlayer", "opPlayer", "girlFriendPlayer") to list that one.
// Positions are local to the stage, in world units.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/task/task.h"

class Character;
class NoteMappingData;

class MapData : public engine::Cloneable<MapData> {
public:
    // The opponent's floor and damage while the stage is corrupted.
    static constexpr int kCorruptedMinHealth = 5;
    static constexpr float kCorruptedDamage = 1;

    engine::Handle<Character> myPlayer;
    engine::Handle<Character> opPlayer;
    engine::Handle<Character> girlFriendPlayer;
    std::vector<engine::Handle<Character>> myPlayers;
    std::vector<engine::Handle<Character>> opPlayers;
    std::vector<engine::Handle<Character>> girlFriendPlayers;
    engine::Handle<engine::Object> textScoreBonusEffect;
    std::vector<engine::Handle<engine::Object>> listStartAnimation;
    std::vector<engine::Handle<engine::Object>> listEndAnimation;
    std::vector<engine::Handle<engine::Object>> listLoseAnimation;
    std::vector<engine::Handle<engine::Object>> listTick;
    engine::Handle<engine::Object> tapArea;
    engine::Handle<engine::Object> perfectArea;
    engine::Handle<engine::Object> shortNote;
    engine::Handle<engine::Object> longNote;
    engine::Handle<engine::Object> tapEffect;
    std::shared_ptr<engine::AudioClip> backgroundMusicStart;
    std::shared_ptr<engine::AudioClip> backgroundMusicEnd;
    // The song's instrumental track; the week list plays it while the stage is preloaded.
    std::shared_ptr<engine::AudioClip> musicInst;
    std::shared_ptr<engine::AudioClip> musicVoice;
    // Level texts by difficulty (easy 0, normal 1, hard 2); when not empty they win over files.
    std::vector<std::string> noteDatas;
    // The object carrying the stage's video player, for songs that play from a video.
    engine::Handle<engine::Object> videoPlayer;
    bool isVideoSiteVideoOnly = false;
    float enemyDamage = 0;
    int hpReduceWhenPressWrong = 1;
    float shakeOnHit = 0;  // seconds; 0: the camera stays still on hits
    // How the level sets a layer moving once the stage is in.
    struct LayerMotion {
        engine::Handle<engine::Object> layer;
        float parallax = 0;
        float swingRange = 0, swingSpeed = 0;
        float spin = 0;  // seconds a turn; 0: none
    };
    std::vector<LayerMotion> layerMotions;
    int maxHealth = 0;  // below 1: the global default
    int minHPRemainWhenEnemyDamage = 0;
    bool isAllowChangeCharacter = true;
    bool isAllowSwapPosition = false;
    engine::Handle<engine::Animator> animCustomGameOver;
    engine::Handle<engine::Object> healthBarCustom;
    engine::Handle<engine::Object> timeBarCustom;
    bool isCorrupted = false;
    // The stage's rewrites of chart notes and its templates for tagged notes; none for most stages.
    std::shared_ptr<NoteMappingData> noteMappingData;

    MapData() = default;
    MapData(const MapData& other);
    void OnCloned(const engine::CloneMap& map) override;

    // The characters of one side that sing a note carrying tag (exact text);
    // the side's main character when the tag is empty or nobody carries it.
    // Never empty, though its one entry is null on a stage without that character.
    std::vector<Character*> GetMyPlayer(const std::string& tag) const;
    std::vector<Character*> GetOpPlayer(const std::string& tag) const;
    std::vector<Character*> GetGirlFriendPlayer(const std::string& tag) const;

    // Make the character on object the player, opponent or bystander (the
    // role the stage authored, whichever side it is on now).
    void ChangeMyPlayerInMap(engine::Object* object);
    void ChangeOpPlayerInMap(engine::Object* object);
    void ChangeGirlfriendInMap(engine::Object* object);

    // Exchange two characters' parents, foot positions, scales and drawing orders.
    void SwapCharacter(Character* first, Character* second, bool matchScale);
    // Swap the player's and the opponent's sides.
    void SwapCharacter();

    void ChangeStatusCorrupted();
    void ChangeStatusNormal();

private:
    // Puts replacement into a role; the one it replaces leaves the beat.
    void TakeRole(engine::Handle<Character>& role, Character* replacement, bool refreshBar);
    // Shows replacement where the opponent stands and gives it the opponent's role.
    void ShowInPlaceOfOpponent(Character* replacement);
    bool HoldsRole(const Character* c) const;
    engine::Task CorruptedSequence();

    // The stage's own damage rules, back once corrupted mode ends.
    bool rulesSaved_ = false;
    float authoredEnemyDamage_ = 0;
    int authoredMinHealth_ = 0;
};
