// The authored achievements file, and what the read achievements do with a play.
#include <memory>

#include "play/game_play_record_message.h"
#include "progress/achievement_collection.h"
#include "progress/activity/song_play_activity.h"
#include "tests/fuzz/fuzz_support.h"

// One play record is wrapped in two message types, and each achievement read from the input is
// matched against both. The results are thrown away, since the calls themselves are what is being
// exercised.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine(fuzz::Assets::WithoutTracks);
    const auto collection = AchievementCollection::FromText(fuzz::Text(data, size), "fuzz.json");
    auto record = std::make_shared<GamePlayRecord>("week1-porch-lights", 1, "week1", DifficultMode::hard);
    // These fields are set before either message is built, so both carry a cleared story week on
    // hard.
    record->Mode = PlayMode::StoryMode;
    record->IsClearWeek = true;
    const GamePlayRecordMessage finished(record);
    const SongPlayActivity lost(record);
    for (const AchievementPtr& a : collection->allAchievements) {
        (void)a->Title();
        (void)a->Content();
        (void)a->Progress();
        (void)a->Match(finished);
        (void)a->Match(lost);
        for (const FilterPtr& f : a->filters) (void)f->Description();
    }
    fuzz::ClearWorld();
    return 0;
}
