#pragma once
// The free-play scene and its parts under test: a small catalogue of our own,
// the session holder and preferences layer over it, placeholder level scenes,
// house ads whose outcomes a test scripts, and recorders for the analytics
// events, menu sounds and toasts.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/simulated_input.h"
#include "engine/services/ad_network.h"
#include "engine/services/analytics_sink.h"
#include "engine/services/house_ad_network.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "music/song.h"
#include "scenes/level_select_scene.h"
#include "tests/support_game/ads_helper.h"
#include "tests/ui/menu_fixture.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/toast_manager.h"
#include "ui/list_song_controller.h"
#include "ui/song_ui.h"

// What reached the analytics service: design event ids.
struct DesignRecorder : engine::AnalyticsSink {
    std::vector<std::string> designs;
    void Design(std::string_view id, std::optional<double>) override { designs.emplace_back(id); }
    void Progression(engine::ProgressionStatus, std::string_view, std::string_view, std::string_view,
                     std::optional<double>) override {}
    void Ad(engine::AdAction, engine::AdFormat, std::string_view) override {}
};

// One catalogue song: id, name, singer, week and a few switches.
struct CatalogueSong {
    std::string id;
    std::string name;
    std::string singer;
    int week = 1;
    bool noteUp = true;
    bool inBuild = true;
    bool freePlayOnly = false;
};

using testing_support::InterstitialCounter;

class FreePlayTest : public MenuTest {
protected:
    enum class AdOutcome { Watched, Failed, Skipped };

    void SetUp() override {
        MenuTest::SetUp();
        auto sink = std::make_unique<DesignRecorder>();
        analytics = sink.get();
        engine::AnalyticsSink::Set(std::move(sink));
        MenuAudio::playSfx = [this](const std::string& name) { sounds.push_back(name); };
        MenuAudio::stopBgm = [this] { sounds.push_back("stop music"); };
        for (const char* level : {"Game", "GameDownToUp"}) RegisterMenu(level);
        engine::SceneManager::Register("LevelSelect2", scenes::SetupLevelSelectScene);
        // Unlocks are what each test stores, not what the one-time pass would work out.
        GameStatic::setupStatusListSong(GameConstants::SONG_STATUS_SETUP_VERSION);
    }
    void TearDown() override {
        engine::AdNetwork::Set(nullptr);
        engine::AnalyticsSink::Set(nullptr);
        MenuTest::TearDown();
    }

    static std::shared_ptr<SongData> Songs(std::initializer_list<CatalogueSong> rows,
                                           std::vector<std::string> newIds = {}) {
        auto data = std::make_shared<SongData>();
        for (const CatalogueSong& r : rows) {
            auto song = std::make_shared<Song>(r.id, "", r.name, r.singer, false, false, true, true);
            song->week = r.week;
            song->hasNoteUpMode = r.noteUp;
            song->isIncludeInBuild = r.inBuild;
            song->isFreePlayOnly = r.freePlayOnly;
            song->weekId = "week" + std::to_string(r.week);
            data->listSong.push_back(song);
        }
        data->listNewSongsID = std::move(newIds);
        return data;
    }

    // The session holder and the preferences layer over the catalogue, kept across scenes.
    void MakeGame(std::shared_ptr<SongData> songs) {
        MakeSession(songs);
        catalogue = std::move(songs);
    }

    // The free-play scene, built now, once the loading screen of the way in has gone.
    ListSongController* OpenFreePlay() {
        engine::SceneManager::LoadSceneNow("LevelSelect2");
        Step(2);
        StepUntil([] { return !SceneLoading::Current() || !SceneLoading::Current()->isVisible(); }, 120);
        return List();
    }
    static ListSongController* List() { return engine::World::FindObjectOfType<ListSongController>(); }
    static LevelController* Session() { return LevelController::ins.get(); }

    // House ads under a freshly started ad manager, its own loads back: the
    // next rewarded show ends as the outcome says.
    engine::HouseAdNetwork& UseAds(AdOutcome outcome) {
        engine::HouseAdNetwork::Settings s;
        s.loadDelaySeconds = 0.1f;
        s.adSeconds = 1;
        s.fillRate = outcome == AdOutcome::Failed ? 0.0f : 1.0f;
        s.closesItself = outcome != AdOutcome::Skipped;
        engine::HouseAdNetwork& ref = testing_support::StartHouseAds(s);
        ads = &ref;
        skipAds = outcome == AdOutcome::Skipped;
        return ref;
    }
    // Runs the ad asked for to its end (or closes it early when skipping).
    void FinishAd(const std::function<bool()>& answered) {
        if (skipAds && ads) {
            ASSERT_TRUE(StepUntil([this] { return ads->isShowing(); }, 120));
            Step(5);
            ads->Close();
        }
        ASSERT_TRUE(StepUntil(answered, 300));
    }

    static std::string LastToast() { return ToastManager::Instance()->lastToast(); }
    static std::string Pref(const std::string& key) {
        return engine::Prefs::HasKey(key) ? std::to_string(engine::Prefs::GetInt(key)) : "absent";
    }
    // The centre of a rect on screen.
    static engine::Vec2 Centre(engine::Object* o) {
        const engine::Rect r = engine::RectTransform::Of(o)->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // A mouse click on the object, then two frames.
    void ClickOn(engine::Object* o) {
        engine::SimulatedInput::Click(Centre(o));
        Step(2);
    }

    std::shared_ptr<SongData> catalogue;
    DesignRecorder* analytics = nullptr;
    std::vector<std::string> sounds;
    engine::HouseAdNetwork* ads = nullptr;
    bool skipAds = false;
};
