#pragma once
// A level as the stage, its characters and the health bar see it: the
// session holder, the preferences layer and a level controller that records
// the camera calls and carries the song clock's beat. Characters are made
// with animators whose parameters a test chooses.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "foundation/game_constants.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "music/beat_tick_event.h"
#include "music/character.h"
#include "music/map_data.h"
#include "play/game_controller.h"
#include "tests/support/engine_fixture.h"

class RecordingLevel : public GameController {
public:
    BeatTickEvent beat;
    std::vector<Character*> focused;
    std::vector<std::pair<float, float>> zooms;
    int preGameOvers = 0;

    BeatTickEvent* GetBeatEvent() override { return &beat; }
    void FocusCharacter(Character* c) override { focused.push_back(c); }
    void SetMapZoom(float zoom, float duration) override { zooms.emplace_back(zoom, duration); }
    void PreGameOver() override { ++preGameOvers; }
};

class LevelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConstants::ResetToDefaults();
        engine::Object* holder = engine::Object::Create("level");
        session = holder->AddComponent<LevelController>();
        prefs = holder->AddComponent<GameStatic>();
        level = holder->AddComponent<RecordingLevel>();
        prefs->gameController = level;
    }
    void TearDown() override {
        GameConstants::ResetToDefaults();
        EngineTest::TearDown();
    }

    // An animator controller with these triggers (and floats for the names with "Speed"),
    // an idle state of 0.25 s, long-note holds of 0.5 s and a 2 s "dance".
    static std::shared_ptr<const engine::AnimatorController> Controller(std::initializer_list<const char*> names) {
        engine::Json params = engine::Json::array();
        for (const char* n : names) {
            const bool isFloat = std::string(n).find("Speed") != std::string::npos;
            params.push_back({{"name", n}, {"type", isFloat ? "float" : "trigger"}});
        }
        auto clip = [](int frames) {
            engine::Json list = engine::Json::array();
            for (int i = 0; i < frames; ++i) list.push_back("enginetest/spinner.png");
            return engine::Json{{"frames", list}, {"fps", 24}, {"loop", true}};
        };
        engine::Json json = {{"parameters", params},
                             {"defaultState", "idle"},
                             {"states",
                              {{{"name", "idle"}, {"clip", clip(6)}},
                               {{"name", "hold0"}, {"clip", clip(12)}},
                               {{"name", "hold1"}, {"clip", clip(24)}},
                               {{"name", "dance"}, {"clip", clip(48)}},
                               {{"name", "dance-long"}, {"clip", clip(24)}}}},
                             {"transitions", engine::Json::array()}};
        std::string error;
        auto controller = engine::AnimatorController::FromJson(json, &error);
        EXPECT_TRUE(controller) << error;
        return controller;
    }

    // A woken character with a sprite and an animator of those parameters.
    Character* MakeCharacter(const std::string& name, std::initializer_list<const char*> parameters = {},
                             engine::Object* parent = nullptr) {
        engine::Object* o = engine::Object::Create(name, parent);
        engine::AwakeBatch batch;
        o->AddComponent<engine::SpriteRenderer>();
        auto* animator = o->AddComponent<engine::Animator>();
        animator->SetController(Controller(parameters));
        auto* c = o->AddComponent<Character>();
        c->animator = animator;
        c->idleClip = "idle";
        return c;
    }

    // A stage with a player and an opponent, set as the level's map.
    MapData* MakeStage(std::initializer_list<const char*> parameters = {"Idle"}) {
        engine::Object* root = engine::Object::Create("stage");
        auto* map = root->AddComponent<MapData>();
        map->myPlayer = MakeCharacter("hero", parameters, root);
        map->opPlayer = MakeCharacter("rival", parameters, root);
        level->mapData = map;
        return map;
    }

    LevelController* session = nullptr;
    GameStatic* prefs = nullptr;
    RecordingLevel* level = nullptr;
};
