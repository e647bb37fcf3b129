/*
 * Gives each session test a clean start and small builders for what it plays with. Static state is
 * put back before and after every test, since it belongs to the whole process and one test's
 * unlock lists or map source would otherwise show up in the next. Catalogue turns rows into songs,
 * MakeSession and MakePrefsLayer wire such a catalogue into a live component, and Ids and IdOf
 * turn songs back into strings for comparison.
 */
#pragma once
// A headless app with the game's statics back at their defaults, and small
// catalogues made from rows.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "foundation/game_constants.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "music/map_data_loader.h"
#include "music/song.h"
#include "services/banner_ads.h"
#include "tests/support/engine_fixture.h"
#include "ui/list_song_controller.h"
#include "ui/swap_character_select.h"

struct SongRow {
    std::string id;
    int week = 0;
    std::string singer = {};
    bool noteUp = true;
    bool freePlayOnly = false;
    std::string weekId = {};
    bool inBuild = true;
};

class SessionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetStatics();
    }
    void TearDown() override {
        // The statics are put back while the engine is still up, the reverse of the order in
        // SetUp.
        ResetStatics();
        EngineTest::TearDown();
    }

    static void ResetStatics() {
        GameConstants::ResetToDefaults();
        BannerAds::listWeekBanner.clear();
        ListSongController::listSongIds.clear();
        // The reset value is not empty, so a test that wants no song unlocked by default has to
        // clear this list itself.
        ListSongController::listSongIdsDefaultUnlock = {"tutorial"};
        SwapCharacterSelect::defaultUnlockSongIds = SwapCharacterSelect::kDefaultUnlockSongIds;
        GameStatic::IsConnectedGooglePlayService = false;
        MapDataLoader::SetSource(nullptr);
    }

    static std::shared_ptr<SongData> Catalogue(std::initializer_list<SongRow> rows) {
        auto data = std::make_shared<SongData>();
        for (const SongRow& r : rows) {
            // The third argument is derived from the id: a row with id "a" gives "a title".
            auto song = std::make_shared<Song>(r.id, "", r.id + " title", r.singer, false, false, true, true);
            song->week = r.week;
            song->hasNoteUpMode = r.noteUp;
            song->isFreePlayOnly = r.freePlayOnly;
            song->weekId = r.weekId;
            song->isIncludeInBuild = r.inBuild;
            data->listSong.push_back(song);
        }
        return data;
    }

    // A session holder woken with its catalogues wired, as a scene would make it.
    static LevelController* MakeSession(std::shared_ptr<SongData> songs, std::shared_ptr<SongData> events = nullptr) {
        LevelController* session = nullptr;
        {
            // Awake is held back until this block closes, so the component wakes with both
            // catalogues set. Set after waking, they would come too late for anything Awake reads.
            engine::AwakeBatch batch;
            session = engine::Object::Create("LevelController")->AddComponent<LevelController>();
            session->songData = std::move(songs);
            session->eventSongData = std::move(events);
        }
        return session;
    }

    static GameStatic* MakePrefsLayer(std::shared_ptr<SongData> songs) {
        GameStatic* prefs = nullptr;
        {
            engine::AwakeBatch batch;
            prefs = engine::Object::Create("GameStatic")->AddComponent<GameStatic>();
            prefs->songData = std::move(songs);
        }
        return prefs;
    }

    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<Song>>& songs) {
        std::vector<std::string> ids;
        for (const auto& s : songs) ids.push_back(s ? s->id : "<none>");
        return ids;
    }

    static std::string IdOf(const std::shared_ptr<Song>& song) { return song ? song->id : "<none>"; }
};
