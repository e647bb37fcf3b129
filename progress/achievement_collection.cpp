/*
 * Builds the list of achievements and finds those that an activity completes. The built-in ones
 * for unlocking modes are made in code; the rest are read from JSON, each with a tree of filters,
 * since some filters hold others. Reading goes from the file's text to its entries and down to
 * their filters, and the problems found are gathered in one list with the path of the faulty spot.
 * An achievement with a fault anywhere inside is left out whole, while the others stay. Every
 * field must be asked for through the entry reader, or it is reported as unknown.
 */
#include "progress/achievement_collection.h"

#include <functional>
#include <map>
#include <set>

#include "engine/log/log.h"
#include "play/record/play_mode.h"
#include "progress/challenge_achievement.h"
#include "progress/countable_filters.h"
#include "progress/play_filters.h"
#include "progress/story_mode_week_filter.h"
#include "progress/value_filters.h"

// Makes new objects on each call, so two calls give different pointers for the same achievement.
// Tell them apart by id, not by pointer.
std::vector<AchievementPtr> AchievementCollection::ModeUnlockAchievements() {
    struct Unlock {
        const char* id;
        const char* mode;
        // A function rather than a ready filter, so the static table holds no filters and the
        // function is called anew for each achievement made.
        std::shared_ptr<StoryModeWeekFilter> (*filter)();
    };
    static const Unlock kUnlocks[] = {
        {"TwoDravikModeAchievement", "Two Dravik", StoryModeWeekFilter::UnlockTwoDravikFilter},
        {"ShottingModeAchievement", "Shooting", StoryModeWeekFilter::UnlockShottingModeFilter},
        {"LumboModeAchievement", "Lumbo", StoryModeWeekFilter::UnlockLumboModeFilter},
        {"ChallengeAchievement", "Challenge", StoryModeWeekFilter::UnlockChallengeModeFilter},
        {"NodeUpModeAchievement", "Note Up", StoryModeWeekFilter::UnlockNoteUpModeFilter},
    };
    std::vector<AchievementPtr> made;
    for (const Unlock& u : kUnlocks) {
        auto achievement = std::make_shared<GeneralAchievement>();
        achievement->id = u.id;
        achievement->icon = kUnlockModeIcon;
        achievement->title = std::string(u.mode) + " mode is unlocked";
        achievement->content = "You unlock " + std::string(u.mode) + " mode! Let's enjoy!";
        // The opposite of entries read from the file, where a missing "show" means true.
        achievement->show = false;
        achievement->filters.push_back(u.filter());
        made.push_back(std::move(achievement));
    }
    return made;
}

// The built-in ones come first, and the two methods below keep that order. The vector is new, but
// the achievements from the file are shared with the collection.
std::vector<AchievementPtr> AchievementCollection::AllAchievements() const {
    std::vector<AchievementPtr> all = ModeUnlockAchievements();
    all.insert(all.end(), allAchievements.begin(), allAchievements.end());
    return all;
}

std::vector<AchievementPtr> AchievementCollection::UncollectedAchievements() const {
    std::vector<AchievementPtr> open;
    for (const AchievementPtr& a : AllAchievements())
        if (!a->Collected()) open.push_back(a);
    return open;
}

// One activity can complete several achievements. Those already collected are not tested, so they
// are not reported again.
std::vector<AchievementPtr> AchievementCollection::Match(const GameActivity& activity) const {
    std::vector<AchievementPtr> done;
    for (const AchievementPtr& a : UncollectedAchievements())
        if (a->Match(activity)) done.push_back(a);
    return done;
}

namespace {

// One object of the file: typed reads, and a complaint for each key it was
// not asked for, so a misspelt field never passes as a default.
class Entry {
public:
    // Keeps references to the JSON and the error list, so both must outlive the entry. A value
    // that is not an object fails here at once, and callers can check ok() before reading on.
    Entry(const engine::Json& json, std::string where, std::vector<std::string>& errors)
        : json_(json), where_(std::move(where)), errors_(errors) {
        if (!json_.is_object()) Fail("is not an object");
    }
    // Complains of each field nobody asked for; true when all went well.
    bool Done() {
        // Has to run after the last read: a key not yet asked for at this point is reported, even
        // if it is a valid one.
        if (json_.is_object())
            for (const auto& [key, value] : json_.items())
                if (!asked_.count(key)) Fail("has an unknown field \"" + key + "\"");
        return ok_;
    }
    // A copy would keep its own list of asked keys and its own ok flag, so reads made through it
    // would be missing from the original's Done.
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    bool ok() const { return ok_; }
    const std::string& where() const { return where_; }
    // Records the problem and lets reading go on, so one pass can report several faults of the
    // same entry.
    void Fail(const std::string& why) {
        ok_ = false;
        errors_.push_back(where_ + " " + why);
    }
    // Asking has an effect: the key is noted as known even when it is absent. A branch that must
    // refuse a field simply does not ask for it.
    bool Has(const char* key) {
        asked_.insert(key);
        return json_.is_object() && json_.contains(key);
    }
    const engine::Json* Find(const char* key) { return Has(key) ? &json_[key] : nullptr; }

    std::string String(const char* key, bool required, std::string fallback = {}) {
        const engine::Json* v = Find(key);
        // The comma runs the complaint first and then returns the fallback. Missing stays silent
        // for an optional field, so an absent one is no fault, while a value of the wrong type
        // always is.
        if (!v) return Missing(key, required), fallback;
        if (!v->is_string()) return Wrong(key, "a text"), fallback;
        return v->get<std::string>();
    }
    int Int(const char* key, bool required, int fallback = 0) {
        const engine::Json* v = Find(key);
        if (!v) return Missing(key, required), fallback;
        // 5 passes, but 5.0 and "5" are refused.
        if (!v->is_number_integer()) return Wrong(key, "a whole number"), fallback;
        return v->get<int>();
    }
    float Float(const char* key, bool required, float fallback = 0) {
        const engine::Json* v = Find(key);
        if (!v) return Missing(key, required), fallback;
        // Whole numbers pass as well, so 90 and 90.5 are both fine.
        if (!v->is_number()) return Wrong(key, "a number"), fallback;
        return v->get<float>();
    }
    bool Bool(const char* key, bool fallback) {
        const engine::Json* v = Find(key);
        if (!v) return fallback;
        if (!v->is_boolean()) return Wrong(key, "true or false"), fallback;
        return v->get<bool>();
    }
    // One of the names; their index, or fallback.
    int Choice(const char* key, const std::vector<std::string>& names, bool required, int fallback) {
        // Names must match exactly, capitals included. The index found is cast to an enum by
        // several callers, so the order of their names has to follow that enum.
        const engine::Json* v = Find(key);
        if (!v) return Missing(key, required), fallback;
        if (v->is_string())
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == v->get<std::string>()) return static_cast<int>(i);
        // Reached for an unknown name and for a value that is not text. The complaint lists the
        // choices, as in "one of easy, normal, hard".
        std::string list;
        for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
        Wrong(key, "one of " + list);
        return fallback;
    }

private:
    void Missing(const char* key, bool required) {
        if (required) Fail("needs \"" + std::string(key) + "\"");
    }
    void Wrong(const char* key, const std::string& what) { Fail("has \"" + std::string(key) + "\" that is not " + what); }

    const engine::Json& json_;
    std::string where_;
    std::vector<std::string>& errors_;
    std::set<std::string> asked_;
    bool ok_ = true;
};

// The index becomes a CompareMode, so these must stand in the enum's order.
const std::vector<std::string> kCompareNames{"equals", "less_than", "more_than"};
// Index 1, "normal", is the fallback where a difficulty is read below.
const std::vector<std::string> kDifficultyNames{"easy", "normal", "hard"};

std::vector<std::string> PlayModeNames() {
    std::vector<std::string> names;
    // Counts from 0 up to and including TwoDravik, so the values must have no gaps. A mode added
    // after TwoDravik is not accepted from the file until this bound moves.
    for (int m = 0; m <= static_cast<int>(PlayMode::TwoDravik); ++m)
        names.emplace_back(PlayModeName(static_cast<PlayMode>(m)));
    return names;
}

CompareMode CompareOf(Entry& e) {
    // A filter without "compare" gets LESS_THAN and no complaint.
    return static_cast<CompareMode>(e.Choice("compare", kCompareNames, false, static_cast<int>(CompareMode::LESS_THAN)));
}

// Declared ahead because ReadKind and ReadFilter call each other for nested filters.
FilterPtr ReadFilter(const engine::Json& json, const std::string& where, std::vector<std::string>& errors);

// Serves the filters that have one whole-number threshold and a compare mode. The member pointer
// says which field receives the number, so another such filter needs just one line in ReadKind.
template <class F>
std::shared_ptr<F> ReadValue(Entry& e, const char* field, int F::*threshold) {
    auto f = std::make_shared<F>();
    (*f).*threshold = e.Int(field, true);
    f->compareModes = CompareOf(e);
    return f;
}

std::shared_ptr<WeekFilter> ReadWeek(Entry& e) {
    auto f = std::make_shared<WeekFilter>();
    const bool byNumber = e.Has("week");
    const bool byId = e.Has("weekId");
    // Equal means both keys are there or neither is, and either case is refused. The filter
    // returned then is unfinished, but the failed entry keeps it from being used.
    if (byNumber == byId) {
        e.Fail("needs one of \"week\" and \"weekId\"");
        return f;
    }
    f->useWeekId = byId;
    if (byId) f->weekId = e.String("weekId", true);
    if (byNumber) f->week = e.Int("week", true);
    return f;
}

std::shared_ptr<SongFilter> ReadSong(Entry& e) {
    auto f = std::make_shared<SongFilter>();
    const bool byId = e.Has("songId");
    const bool byIndex = e.Has("songIndex");
    if (byId == byIndex) {
        e.Fail("needs one of \"songId\" and \"songIndex\"");
        return f;
    }
    // Tells the filter which of the two fields was given; the other keeps its default.
    f->targetSpecificSong = byId;
    if (byId) f->songId = e.String("songId", true);
    if (byIndex) {
        f->songIndex = e.Int("songIndex", true);
        if (f->songIndex < 0) e.Fail("has a negative \"songIndex\"");
    }
    // The name is the path in the file, such as "achievements[3].filters[0]".
    f->name = e.where();
    return f;
}

// Picks the filter class by kind and reads its fields from the same entry. The result may be half
// filled when a field was wrong, so ReadFilter must still ask Done before handing it on.
FilterPtr ReadKind(Entry& e, const std::string& kind, std::vector<std::string>& errors) {
    if (kind == "score") return ReadValue(e, "score", &ScoreFilter::score);
    if (kind == "perfect") return ReadValue(e, "perfect", &PerfectFilter::perfect);
    if (kind == "good") return ReadValue(e, "good", &GoodFilter::good);
    if (kind == "cool") return ReadValue(e, "cool", &CoolFilter::cool);
    if (kind == "miss") return ReadValue(e, "totalMiss", &MissFilter::totalMiss);
    // Read by hand because the threshold is a float, which ReadValue does not take.
    if (kind == "accuracy") {
        auto f = std::make_shared<AccuracyFilter>();
        f->accuracy = e.Float("accuracy", true);
        f->compareModes = CompareOf(e);
        return f;
    }
    if (kind == "action_event") {
        auto f = std::make_shared<ActionEventFilter>();
        f->eventId = e.String("eventId", true);
        return f;
    }
    if (kind == "game_mode") {
        auto f = std::make_shared<GameModeFilter>();
        f->gameMode = static_cast<PlayMode>(e.Choice("gameMode", PlayModeNames(), true, 0));
        return f;
    }
    if (kind == "difficulty") {
        return std::make_shared<DifficultyModeFilter>(
            static_cast<DifficultMode>(e.Choice("difficulty", kDifficultyNames, true, 1)));
    }
    // "compare" is not asked for here, nor for top_percent, so writing it in such a filter is
    // reported as an unknown field.
    if (kind == "limit_lane") {
        auto f = std::make_shared<LimitLaneFilter>();
        f->limitLane = e.Int("limitLane", true);
        return f;
    }
    if (kind == "top_percent") {
        auto f = std::make_shared<TopPercentFilter>();
        f->rating = e.Float("rating", true);
        return f;
    }
    if (kind == "max_top_percent") return std::make_shared<MaxTopPercentFilter>();
    if (kind == "day_of_week") {
        auto f = std::make_shared<PlayAtDayOfWeekFilter>();
        // Stored as the index in this list, from Sunday as 0 to Saturday as 6.
        f->dayOfWeek = e.Choice("dayOfWeek", {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
                                true, 0);
        f->fromHour = e.Float("fromHour", false, 0);
        f->toHour = e.Float("toHour", false, 24);
        // The hours default to the whole day, 0 to 24. A span over midnight, such as 22 to 2, is
        // refused.
        if (f->fromHour > f->toHour) e.Fail("has \"fromHour\" after \"toHour\"");
        return f;
    }
    if (kind == "song") return ReadSong(e);
    if (kind == "week") return ReadWeek(e);
    if (kind == "story_mode_week") {
        auto f = std::make_shared<StoryModeWeekFilter>();
        // Reads from the same entry, so "week" or "weekId" stands directly beside "miss" and not
        // in an object of its own.
        f->weekFilter = ReadWeek(e);
        if (const engine::Json* miss = e.Find("miss")) {
            FilterPtr read = ReadFilter(*miss, e.where() + ".miss", errors);
            // Null when the filter could not be read and when it is of another kind, so both cases
            // fail the entry. In the first case the exact cause is already in the error list.
            auto asMiss = std::dynamic_pointer_cast<MissFilter>(read);
            if (!asMiss) e.Fail("has a \"miss\" that is not a miss filter");
            else f->missFilter = asMiss;
        }
        return f;
    }
    // Both kinds take the same fields and differ in the class that is made.
    if (kind == "volatile_count" || kind == "kept_count") {
        std::shared_ptr<BaseCountableFilter> f;
        if (kind == "volatile_count") f = std::make_shared<VolatineCountableFilter>();
        else f = std::make_shared<NoneVolatineCountableFilter>();
        f->count = e.Int("count", true);
        f->compareModes = CompareOf(e);
        const engine::Json* targets = e.Find("targets");
        // An empty list is refused just like a missing one.
        if (!targets || !targets->is_array() || targets->empty()) {
            e.Fail("needs \"targets\", a list of at least one filter");
            return f;
        }
        for (size_t i = 0; i < targets->size(); ++i) {
            // Targets may be of any kind, another count included. The loop goes on after a bad
            // target, so the others are checked in the same pass.
            FilterPtr target = ReadFilter((*targets)[i], e.where() + ".targets[" + std::to_string(i) + "]", errors);
            if (!target) e.Fail("has a target that cannot be read");
            else f->targets.push_back(std::move(target));
        }
        return f;
    }
    // The other fields were not asked for by then, so Done reports them too: {"kind": "scor",
    // "score": 100} gives two complaints, one for the kind and one for "score".
    e.Fail("has an unknown kind \"" + kind + "\"");
    return nullptr;
}

// Gives a filter or null, never one with a fault. It stops early when the value is not an object
// or has no readable kind, since without the kind no field can be judged.
FilterPtr ReadFilter(const engine::Json& json, const std::string& where, std::vector<std::string>& errors) {
    Entry e(json, where, errors);
    if (!e.ok()) return nullptr;
    const std::string kind = e.String("kind", true);
    if (!e.ok()) return nullptr;
    FilterPtr filter = ReadKind(e, kind, errors);
    return e.Done() ? filter : nullptr;
}

AchievementPtr ReadAchievement(const engine::Json& json, const std::string& where, std::vector<std::string>& errors) {
    Entry e(json, where, errors);
    if (!e.ok()) return nullptr;
    // A wrong kind falls back to 0, so the entry is read on as a general one to find more faults,
    // but it has already failed and will be left out. A "song" in it is then reported as unknown.
    const int kind = e.Choice("kind", {"general", "hidden", "lost_game", "challenge"}, true, 0);
    AchievementPtr made;
    switch (kind) {
        case 0: {
            auto a = std::make_shared<GeneralAchievement>();
            // Read for general and lost_game alone; on a hidden or challenge entry "show" is an
            // unknown field.
            a->show = e.Bool("show", true);
            made = a;
            break;
        }
        case 1: made = std::make_shared<HiddenAchievement>(); break;
        case 2: {
            auto a = std::make_shared<LostGameAchievement>();
            a->show = e.Bool("show", true);
            made = a;
            break;
        }
        default: {
            auto a = std::make_shared<ChallengeAchievement>();
            if (const engine::Json* song = e.Find("song")) {
                // The song is an object with fields of its own and needs its own reader. That
                // reader's failure does not reach the outer entry by itself, so it is passed on
                // below.
                Entry s(*song, where + ".song", errors);
                a->songFilter = ReadSong(s);
                if (!s.Done()) e.Fail("has a song that cannot be read");
            } else {
                e.Fail("needs \"song\"");
            }
            a->difficultMode = static_cast<DifficultMode>(e.Choice("difficulty", kDifficultyNames, false, 1));
            made = a;
            break;
        }
    }
    made->id = e.String("id", true);
    // Skipped once something has failed, so a missing id, which reads as empty text, is not
    // reported twice.
    if (e.ok() && made->id.empty()) e.Fail("has an empty id");
    made->title = e.String("title", true);
    made->content = e.String("content", false);
    made->icon = e.String("icon", false);
    // The list may be absent, which leaves the achievement without filters and is no fault.
    if (const engine::Json* filters = e.Find("filters")) {
        if (!filters->is_array()) {
            e.Fail("has \"filters\" that is not a list");
        } else {
            for (size_t i = 0; i < filters->size(); ++i) {
                FilterPtr f = ReadFilter((*filters)[i], where + ".filters[" + std::to_string(i) + "]", errors);
                // One bad filter drops the whole achievement, instead of keeping it with a
                // condition missing.
                if (!f) e.Fail("has a filter that cannot be read");
                else made->filters.push_back(std::move(f));
            }
        }
    }
    return e.Done() ? made : nullptr;
}

}  // namespace

std::vector<AchievementPtr> AchievementCollection::FromJson(const engine::Json& json, std::vector<std::string>& errors) {
    std::vector<AchievementPtr> read;
    if (!json.is_object() || !json.contains("achievements") || !json["achievements"].is_array()) {
        errors.push_back("the file has no \"achievements\" list");
        return read;
    }
    std::set<std::string> ids;
    // The built-in ids are taken from the start, so an entry of the file cannot reuse one.
    for (const AchievementPtr& builtIn : ModeUnlockAchievements()) ids.insert(builtIn->id);
    const engine::Json& list = json["achievements"];
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "achievements[" + std::to_string(i) + "]";
        AchievementPtr a = ReadAchievement(list[i], where, errors);
        if (!a) continue;
        // insert tells whether the id was new, so the first entry with an id stays and later ones
        // are dropped. An entry that failed to read never gets here, and its id remains free.
        if (!ids.insert(a->id).second) {
            errors.push_back(where + " repeats the id \"" + a->id + "\"");
            continue;
        }
        read.push_back(std::move(a));
    }
    return read;
}

// Never returns null: without the file the collection is empty, and AllAchievements still adds the
// built-in ones.
std::shared_ptr<AchievementCollection> AchievementCollection::Load(std::string_view path) {
    const std::string file(path);
    const std::optional<std::string> text = engine::Resources::LoadText(file);
    if (!text) {
        engine::Log::Warning("Achievements: " + file + " could not be read; only the built-in ones count");
        return std::make_shared<AchievementCollection>();
    }
    return FromText(*text, file);
}

std::shared_ptr<AchievementCollection> AchievementCollection::FromText(std::string_view text, const std::string& file) {
    auto collection = std::make_shared<AchievementCollection>();
    // With the last argument false, broken JSON gives a discarded value instead of an exception,
    // which the next check catches.
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Error("Achievements: " + file + " is not valid JSON; only the built-in ones count");
        return collection;
    }
    std::vector<std::string> errors;
    collection->allAchievements = FromJson(json, errors);
    for (const std::string& e : errors) engine::Log::Error("Achievements: " + file + ": " + e + "; left out");
    // The first number counts the file's achievements without the built-in ones. The second counts
    // complaints, not entries left out, as one entry can cause several.
    engine::Log::Info("Achievements: " + std::to_string(collection->allAchievements.size()) + " read from " + file +
                      (errors.empty() ? "" : ", " + std::to_string(errors.size()) + " problems"));
    return collection;
}
