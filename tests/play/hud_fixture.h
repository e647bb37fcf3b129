#pragma once
// A level's screen built as the game lays it out, over a level that records
// what the HUD asks of it, with a music clock and a clip length the test sets.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/services/ad_network.h"
#include "engine/services/house_ad_network.h"
#include "foundation/player_counters.h"
#include "music/music_controller.h"
#include "music/music_player.h"
#include "play/game_controller.h"
#include "play/game_ui.h"
#include "play/game_ui_layout.h"
#include "tests/foundation/session_fixture.h"

// Answers the HUD's questions with set values and counts its calls.
class FakeLevel : public GameController {
public:
    float accuracy = 100;
    std::vector<std::string> calls;
    void Start() override {}
    float GetAccuracy() override { return accuracy; }
    void PauseGame() override { calls.push_back("PauseGame"); }
    void ResumeGame() override { calls.push_back("ResumeGame"); }
    void Revival(bool half) override { calls.push_back(half ? "Revival(half)" : "Revival(full)"); }
    void gameOver() override { calls.push_back("gameOver"); }
    void GoToHome() override { calls.push_back("GoToHome"); }
    void ReplayLevel() override { calls.push_back("ReplayLevel"); }
    void StartLoadNextLevel() override { calls.push_back("StartLoadNextLevel"); }
    void OnBtnNextClick() override { calls.push_back("OnBtnNextClick"); }
    void OnBtnClearWeekClick() override { calls.push_back("OnBtnClearWeekClick"); }
    void NextLevel() override { calls.push_back("NextLevel"); }
    void SkipTime(float seconds) override { calls.push_back("SkipTime(" + std::to_string(static_cast<int>(seconds)) + ")"); }
};

class FakeMusic : public MusicController {
public:
    float now = 0;
    void Update() override {}
    float GetCurrentTimePlay() override { return now; }
};

class FakePlayer : public MusicPlayer {
public:
    float length = 60;
    float GetLength() const override { return length; }
};

// Remembers the sounds it was asked to play, with the frame they came in.
class ListeningGameUI : public GameUI {
public:
    std::vector<std::pair<std::string, int64_t>> sounds;

protected:
    void PlaySfx(std::string_view name) override;
};

class HudTest : public SessionTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The session, the level with its music and the HUD, in the active scene.
    void BuildLevelAndHud();
    // An ad network that loads fast; an ad closes itself at its end unless told not to.
    engine::HouseAdNetwork& UseAds(float fillRate, bool closesItself = true);
    void Preload(engine::HouseAdNetwork& net, engine::AdFormat format);
    bool Shown(const engine::Handle<engine::Object>& o) const { return o && o->activeInHierarchy(); }

    LevelController* session = nullptr;
    GameStatic* prefs = nullptr;
    FakeLevel* level = nullptr;
    FakeMusic* music = nullptr;
    FakePlayer* player = nullptr;
    GameUILayout::Built hud;
    ListeningGameUI* ui = nullptr;
    std::shared_ptr<Song> song;
    GameMode startMode = GameMode::StoryMode;  // the session's mode as the HUD is built
};
