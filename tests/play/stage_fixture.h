#pragma once
// A play field with a small stage: the player's hero on the left and the
// rival on the right, facing each other, a friend between them, a spare
// character hidden on each side, and a lyric line. Chart events come as a
// second-version event chart, each answered by a stage entry that also notes
// the frame it acted in.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/ui/text.h"
#include "music/character.h"
#include "music/data_event_handler.h"
#include "music/event_handler.h"
#include "music/note_event_item.h"
#include "tests/play/play_field_fixture.h"
#include "ui/kit/text_animation.h"

struct ChartEvent {
    float time;
    std::string name;
    std::string value1;
    std::string value2;
};

class StageTest : public PlayFieldTest {
protected:
    static constexpr float kHeroX = -2;
    static constexpr float kRivalX = 2;
    static constexpr float kEdge = 1;  // how far from its centre a character's edge lies

    // The level on the rows, with the stage; events (if any) before the first frame.
    void BuildStageLevel(const std::vector<Row>& rows, const std::vector<ChartEvent>& events, float length = 12,
                         int bpm = 120, const Options& options = Options()) {
        BuildLevel(ChartText(rows, bpm), length, options);
        BuildStage();
        if (!events.empty()) AddEvents(events);
    }

    // Into play, with the stage under a background the camera can pan.
    bool StartStagePlay() {
        if (!StartPlay()) return false;
        level->background = engine::Object::Create("Background");
        stage->object()->SetParent(level->background.get(), false);
        return true;
    }

    void BuildStage() {
        {
            engine::AwakeBatch batch;
            BuildStageObjects();
        }
        heroAlt->object()->SetActive(false);
        level->mapData = stage;
    }

    void BuildStageObjects() {
        stage = engine::Object::Create("Stage")->AddComponent<MapData>();
        hero = MakeCharacter("hero", kHeroX);
        hero->color.a = heroAlpha;
        heroAlt = MakeCharacter("Hero-Alt", kHeroX);
        rival = MakeCharacter("rival", kRivalX);
        friendChar = MakeCharacter("friend", 0);
        stage->myPlayer = hero;
        stage->opPlayer = rival;
        stage->girlFriendPlayer = friendChar;
        stage->myPlayers = {heroAlt};
        stage->opPlayers = {rival};
        engine::Object* lyricObject = engine::Object::Create("InGameShowText", stage->object());
        lyricText = lyricObject->AddComponent<engine::Text>();
        lyric = lyricObject->AddComponent<TextAnimation>();
        lyric->isPlayAnimation = false;
        lyricObject->SetActive(false);
    }

    void AddEvents(const std::vector<ChartEvent>& events) {
        std::ostringstream json;
        json << R"({"song": {"events": [)";
        for (size_t i = 0; i < events.size(); ++i) {
            const ChartEvent& e = events[i];
            json << (i ? "," : "") << "[" << e.time * 1000 << R"(, [[")" << e.name << R"(", ")" << e.value1
                 << R"(", ")" << e.value2 << R"("]]])";
        }
        json << "]}}";
        engine::AwakeBatch batch;
        engine::Object* holder = engine::Object::Create("Events");
        dispatcher = holder->AddComponent<Vorn::EventHandler>();
        chart = holder->AddComponent<DataEventHandler>();
        chart->eventJsonV2 = json.str();
        for (const ChartEvent& e : events) {
            Vorn::NoteEventItem entry(Vorn::NoteEventItem::ID_FOR_ALL_NOTE, e.name + "-" + e.value1 + "-" + e.value2,
                                      e.name, e.value1, e.value2, true, Vorn::NoteEventType::DATA_MUSIC_TRIGGER);
            const std::string name = e.name;
            entry.onTrigger.push_back([this, name] {
                acted.push_back({name, engine::Time::frameCount(), player->time});
            });
            chart->listNoteEvents.push_back(std::move(entry));
        }
    }

    // A character with an animator whose states are idle, hey and laugh.
    Character* MakeCharacter(const std::string& name, float x) {
        static const auto controller = [] {
            engine::Json states = engine::Json::array();
            for (const char* s : {"idle", "hey", "laugh"})
                states.push_back(
                    {{"name", s}, {"clip", {{"frames", engine::Json::array({"enginetest/spinner.png"})}, {"fps", 12}}}});
            std::string error;
            return engine::AnimatorController::FromJson({{"parameters", engine::Json::array()},
                                                         {"defaultState", "idle"},
                                                         {"states", states},
                                                         {"transitions", engine::Json::array()}},
                                                        &error);
        }();
        engine::Object* o = engine::Object::Create(name, stage->object());
        o->transform().SetLocalPosition({x, -2, 0});
        o->AddComponent<engine::SpriteRenderer>();
        auto* animator = o->AddComponent<engine::Animator>();
        animator->SetController(controller);
        auto* c = o->AddComponent<Character>();
        c->animator = animator;
        c->offsetShowCam = kEdge;
        return c;
    }

    struct Acted {
        std::string name;
        int64_t frame;
        float musicTime;
    };

    float heroAlpha = 1;  // the hero's own tint alpha, kept through every beat
    MapData* stage = nullptr;
    Character* hero = nullptr;
    Character* heroAlt = nullptr;
    Character* rival = nullptr;
    Character* friendChar = nullptr;
    engine::Text* lyricText = nullptr;
    TextAnimation* lyric = nullptr;
    Vorn::EventHandler* dispatcher = nullptr;
    DataEventHandler* chart = nullptr;
    std::vector<Acted> acted;
};
