/*
 * Runs the musical side of a level: it loads a song's chart and audio, hands out note groups as
 * their time comes, fires beats and decides when the song is over. Init comes first, because it
 * stores the stage controller, the chart and the player that LoadMusic and the rest rely on.
 * LoadMusic then waits for the player's completed event, which opens the song and starts the game.
 * Note groups come from a segment and group cursor over the chart plus a mark on each group's
 * first note, and resetData rewinds both.
 */
#include "music/music_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "foundation/game_constants.h"
#include "foundation/level_choices.h"
#include "foundation/random_util.h"
#include "music/map_data.h"
#include "music/music_player.h"
#include "music/rhythm_data.h"
#include "music/song.h"

namespace {

// Narrowing to float keeps the text short: 0.1f widened to double would otherwise print its long
// tail of digits.
std::string Number(double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

int SessionDifficulty() {
    const LevelChoices* choices = LevelChoices::Current();
    return static_cast<int>(choices ? choices->gameDifficultMode : DifficultMode::normal);
}

// A frame's length for the end-of-song margin; a frozen clock counts as one frame of the target rate.
float FrameTime() {
    const float dt = engine::Time::deltaTime();
    return dt > 0 ? dt : 1.0f / static_cast<float>(engine::Time::targetFrameRate());
}

}  // namespace

std::string MusicController::LevelFileName(const Song& song) {
    return LevelData::FileNameFor(song.GetFileName(), SessionDifficulty());
}

bool MusicController::IsCustomClip() {
    const LevelChoices* choices = LevelChoices::Current();
    return choices && choices->customAudioClip;
}

void MusicController::Awake() { levelLoadTime_ = engine::Time::time(); }

MapData* MusicController::Stage() const { return gameController ? gameController->StageMap() : nullptr; }

void MusicController::Init(std::shared_ptr<Song> song, LevelStage* controller) {
    if (song) song->LogInfo();
    // The controller is stored before LoadLevelData, which asks Stage() for the note data, and
    // resetData follows the load because it clears the marks of the chart just loaded.
    gameController = LevelStage::Ref(controller);
    currentSong = song;
    LoadLevelData(song);
    resetData();
    bpm = levelData.bpm;
    const LevelChoices* choices = LevelChoices::Current();
    // The first beat entry of a custom song overrides the chart's tempo, with its fraction cut
    // off: 127.9 plays as 127.
    if (choices && choices->customSongData && !choices->customSongData->beats.empty())
        bpm = static_cast<int>(choices->customSongData->beats.front().bpm);
    // Checked after the override, so a bad tempo from either source is caught before the beat
    // length, a divisor in Update, is worked out.
    if (bpm < 1) {
        engine::Log::Warning("Level " + levelData.id + " has a tempo of " + std::to_string(bpm) + " bpm; playing at " +
                             std::to_string(kDefaultBpm));
        bpm = kDefaultBpm;
    }
    timePerBeat = BeatLength();
    // Video stages play their audio tracks on the desktop, so the scene's player serves every stage.
    if (!musicPlayer) {
        MusicPlayer* player = object()->GetComponent<MusicPlayer>();
        musicPlayer = engine::Handle<MusicPlayer>(player ? player : object()->AddComponent<MusicPlayer>());
    }
}

void MusicController::LoadLevelData(std::shared_ptr<Song> song) {
    if (!song) {
        levelData = LevelData();
        maxNoteBonus = 0;
        return;
    }
    const MapData* stage = Stage();
    levelData = LevelData(song->id, LevelFileName(*song), stage ? &stage->noteDatas : nullptr);
    // Integer arithmetic, multiplied first and rounded down: 100 notes allow 37 bonus groups. The
    // limit counts groups, not the rows inside them.
    maxNoteBonus = levelData.numNote * 150 / 400;
}

void MusicController::LoadMusic(std::shared_ptr<Song> song) {
    engine::Log::Info("StartLoadMusic :: " + Number(engine::Time::time()));
    if (!musicPlayer) {
        OnSongAudioLoadError();
        return;
    }
    // Drops the listeners of an earlier load, or a second LoadMusic would run the completed
    // handler twice and start the game twice.
    Unsubscribe();
    audioLoadError_ = false;
    // The listeners hold a handle rather than a bare pointer, so an event arriving after this
    // component is gone does nothing. They are added before the load starts, so a result reported
    // during the call itself is not missed.
    engine::Handle<MusicController> self(this);
    completedListener_ = musicPlayer->onLoadMusicCompleted.AddListener([self] {
        if (self) self->OnSongAudioLoaded();
    });
    errorListener_ = musicPlayer->onLoadMusicError.AddListener([self] {
        if (self) self->OnSongAudioLoadError();
    });
    if (const LevelChoices* choices = LevelChoices::Current(); choices && choices->customAudioClip)
        musicPlayer->LoadSongAudio(std::move(song), choices->customAudioClip);
    else
        musicPlayer->LoadSongAudio(std::move(song), Stage());
}

void MusicController::OnSongAudioLoaded() {
    canStartGame = true;
    canGenerateNextNote = true;
    // The length is kept for the star count, which answers 0 until this is set.
    songLength = musicPlayer ? musicPlayer->GetLength() : 0;
    // A custom clip plays whole: the window is that of the stage's own song.
    if (currentSong && currentSong->startTime > 0 && gameController && !IsCustomClip())
        gameController->SkipTime(currentSong->startTime);
    engine::Log::Info("SongAudioLoadFinished");
    engine::Log::Info("totalTime :: " + Number(songLength) + " -- startTime :: " + Number(GetCurrentTimePlay()));
    // Started after the skip to the song's start time, so the game begins at the right place; the
    // beat counters then restart from zero.
    if (gameController) gameController->startGame(1);
    audioBeatIndex = 0;
    levelBeatIndex = 0;
}

void MusicController::OnSongAudioLoadError() {
    audioLoadError_ = true;
    engine::Log::Info("SongAudioLoadError");
}

float MusicController::GetCurrentTimePlay() { return musicPlayer ? musicPlayer->GetTime() : 0.0f; }

void MusicController::SetTimePlayMusic(float t) {
    if (musicPlayer) musicPlayer->ChangeTime(t);
}

void MusicController::PlayMusic() {
    if (musicPlayer) musicPlayer->Play();
}

void MusicController::PauseMusic() {
    if (musicPlayer) musicPlayer->Pause();
}

void MusicController::Update() {
    if (!musicPlayer) return;
    timePerBeat = BeatLength();
    const float offset = GameConstants::DELAY_TIME_PLAY_MUSIC + GameConstants::DELAY_TIME_DEFAULT;
    const float t = GetCurrentTimePlay();
    // Beats are counted from the offset on, so a tempo whose beat is shorter than it loses none.
    if (t < 0.1f || t >= musicPlayer->GetLength() - GameConstants::DELAY_TIME_PLAY_MUSIC) {
        const float level = static_cast<float>(engine::Time::time() - levelLoadTime_) - offset;
        if (level > timePerBeat * static_cast<float>(levelBeatIndex)) {
            // The counter becomes the next beat due, not just one more. With 0.5 s beats and level
            // at 1.2, it becomes 3, so the next beat fires after 1.5. A long frame that spans
            // several beats therefore fires one, with no burst to catch up.
            levelBeatIndex = static_cast<int>(std::floor(level / timePerBeat)) + 1;
            Beat();
        }
    } else if (canStartGame) {
        const float song = t - offset;
        if (song > timePerBeat * static_cast<float>(audioBeatIndex)) {
            audioBeatIndex = static_cast<int>(std::floor(song / timePerBeat)) + 1;
            Beat();
        }
    }
}

void MusicController::Beat() {
    onBPMTick.Invoke(bpm);
    FireTick(bpm);
}

void MusicController::ChangeBPM(int newBpm) {
    if (newBpm < 1) {
        engine::Log::Warning("A tempo change to " + std::to_string(newBpm) + " bpm is ignored");
        return;
    }
    bpm = newBpm;
    timePerBeat = BeatLength();
    // The old count belongs to the old beat length. Going from 0.5 s to 1 s beats at 10.2 s, a
    // count of 21 would silence the song's beats until 21 s; from zero, the next Update fires and
    // sets it to 11.
    audioBeatIndex = 0;
}

namespace {

// The group at a cursor, passing over empty segments and empty groups (there is nothing to hand out of them).
ChartGroup* GroupAt(std::vector<ChartSegment>& tracks, int& segment, int& group) {
    // The cursor is moved in place, so after a non-null answer it stands on a valid, non-empty
    // group, which Advance needs. Null means the chart is used up.
    while (segment >= 0 && segment < static_cast<int>(tracks.size())) {
        auto& groups = tracks[static_cast<size_t>(segment)].notes;
        if (group >= static_cast<int>(groups.size())) {
            ++segment;
            group = 0;
            continue;
        }
        ChartGroup& g = groups[static_cast<size_t>(group)];
        if (!g.empty()) return &g;
        ++group;
    }
    return nullptr;
}

void Advance(const std::vector<ChartSegment>& tracks, int& segment, int& group) {
    ++group;
    if (group >= static_cast<int>(tracks[static_cast<size_t>(segment)].notes.size())) {
        ++segment;
        group = 0;
    }
}

// The mark of a group is its first row's first note; a row without notes has no mark.
ChartNote* MarkOf(ChartGroup& g) { return g.front().notes.empty() ? nullptr : &g.front().notes.front(); }

// Hands out at most one group per call. A group that is already marked or not yet due gives null
// and leaves the cursor where it is. The mark is passed as a member pointer so that play and the
// test reader can go through the same chart with separate cursors and marks.
ChartGroup* Step(std::vector<ChartSegment>& tracks, int& segment, int& group, bool ChartNote::*mark, float t) {
    ChartGroup* g = GroupAt(tracks, segment, group);
    if (!g) return nullptr;
    ChartNote* note = MarkOf(*g);
    if ((note && note->*mark) || t < g->front().startTime) return nullptr;
    if (note) note->*mark = true;
    Advance(tracks, segment, group);
    return g;
}

}  // namespace

ChartGroup* MusicController::getNextNotes(bool isBonus, float t) {
    if (isBonus) return getNextNotesBonusTime(t);
    return Step(levelData.tracks, currentSegmentIndex, currentNoteIndex, &ChartNote::isSpawned, t);
}

ChartGroup* MusicController::GetNextNoteByDataForTest(float t) {
    return Step(levelData.tracks, testSegmentIndex, testNoteIndex, &ChartNote::isTestSpawned, t);
}

// Passes over groups without handing them out, including one that starts exactly at t, and stops
// at the first later one. They are marked as spawned just as if they had been played.
void MusicController::SkipNoteToTime(float t) {
    while (ChartGroup* g = GroupAt(levelData.tracks, currentSegmentIndex, currentNoteIndex)) {
        if (g->front().startTime > t) return;
        if (ChartNote* note = MarkOf(*g)) note->isSpawned = true;
        Advance(levelData.tracks, currentSegmentIndex, currentNoteIndex);
    }
}

float MusicController::BoxSpeed() const {
    const float speed = gameController ? gameController->StageBoxSpeed() : 0.0f;
    // The speed is a divisor for the bonus notes, so zero or less falls back to the default.
    if (speed > 0) return speed;
    engine::Log::Warning("Bonus notes need a box speed above 0; using " + Number(GameConstants::DEFAULT_BOX_SPEED));
    return GameConstants::DEFAULT_BOX_SPEED;
}

ChartGroup* MusicController::getNextNotesBonusTime(float t) {
    if (currentNoteBonus >= maxNoteBonus || t < nextBonusTime) return nullptr;
    ++currentNoteBonus;
    const int n = RandomUtil::Range(2, 5);
    // The time one box takes to travel its own height: a box of 0.7 at speed 7 gives 0.1 s. It
    // serves both as the row length and as the step to the next bonus time.
    const float u = GameConstants::DEFAULT_BOX_SIZE / BoxSpeed();
    ChartGroup& group = bonusGroups_.emplace_back();
    for (int i = 0; i < n; ++i) {
        ChartRow row;
        row.speed = 1;
        row.length = u;
        row.sizeY = GameConstants::DEFAULT_BOX_SIZE;
        row.notes.emplace_back(-1, 1.0f, 0.0f, 240.0f, 0, 0.0f);
        row.startTime = t;
        group.push_back(std::move(row));
    }
    nextBonusTime += u;
    // The group stays owned by bonusGroups_, so the pointer must not be used after resetData
    // clears that store.
    return &group;
}

void MusicController::resetData() {
    currentSegmentIndex = 0;
    currentNoteIndex = 0;
    currentNoteBonus = 0;
    for (auto& segment : levelData.tracks)
        for (auto& group : segment.notes)
            for (auto& row : group) {
                for (auto& note : row.notes) note.Reset();
                for (auto& note : row.extraNotes) note.Reset();
            }
    bonusGroups_.clear();
    nextBonusTime = 0;
    // Closes the song-clock beats in Update until the audio has loaded or a revival reopens them.
    canStartGame = false;
    canGenerateNextNote = true;
    engine::Log::Info("Reset music controller");
}

int MusicController::resetDataForRevival(float t) {
    resetData();
    // Every group due by t, however close together: none of them may come out behind the line afterwards.
    int rows = 0;
    while (ChartGroup* g = getNextNotes(false, t)) rows += static_cast<int>(g->size());
    // resetData has just cleared this, and no audio load follows here to set it again.
    canStartGame = true;
    return rows;
}

bool MusicController::CheckEndSong() {
    const float end = currentSong && currentSong->endTime > 0 && !IsCustomClip()
                          ? currentSong->endTime
                          : (musicPlayer ? musicPlayer->GetLength() : 0.0f);
    // Stops two frames and 0.1 s early. For an end at 120 s and frames of 1/60 s the limit is
    // about 119.87, and new notes stop one second before that. Reaching the limit also pauses the
    // music.
    const float limit = end - 2 * FrameTime() - 0.1f;
    const float t = GetCurrentTimePlay();
    if (canGenerateNextNote && t > limit - 1) canGenerateNextNote = false;
    if (t >= limit) {
        PauseMusic();
        return true;
    }
    return false;
}

int MusicController::GetGameStarByNotePass(int /*notePass*/) {
    if (songLength <= 0) return 0;
    // Multiplied first, so exactly 30 % of the song is 30 and not a rounding above it.
    const double p = (static_cast<double>(GetCurrentTimePlay()) + 1) * 100 / songLength;
    if (p > 99) return 3;
    if (p > 60) return 2;
    if (p > 30) return 1;
    return 0;
}

// Counts the notes and box pieces of each side, leaving out rows that carry a tag. A row shorter
// than one box counts as one box, and from kLongNote up it is split: with a box of 0.7, a length
// of 3 gives 5 pieces.
SongNoteSummary MusicController::GetSongDetail(bool isSwapped, float speed) const {
    int pieces[2] = {0, 0};  // player side, opponent side
    int notes[2] = {0, 0};
    constexpr float kLongNote = 2.8f;
    for (const auto& segment : levelData.tracks)
        for (const auto& group : segment.notes)
            for (const auto& row : group) {
                if (!row.TagText().empty()) continue;
                const float length = std::max(row.length * speed, GameConstants::DEFAULT_BOX_SIZE);
                const int count =
                    length >= kLongNote ? static_cast<int>(std::ceil(length / GameConstants::DEFAULT_BOX_SIZE)) : 1;
                const int side = row.mustHitSection ? 0 : 1;
                pieces[side] += count;
                notes[side] += 1;
            }
    // Swapping sides only changes which count is returned first; the tally itself stays by
    // mustHitSection.
    const int mine = isSwapped ? 1 : 0;
    return {pieces[mine], pieces[1 - mine], notes[mine], notes[1 - mine]};
}

void MusicController::Unsubscribe() {
    if (musicPlayer) {
        musicPlayer->onLoadMusicCompleted.RemoveListener(completedListener_);
        musicPlayer->onLoadMusicError.RemoveListener(errorListener_);
    }
    completedListener_ = errorListener_ = 0;
}

void MusicController::Dispose() {
    Unsubscribe();
    if (musicPlayer) musicPlayer->Dispose();
}

// The player may outlive this component, so its events are let go here, but unlike Dispose the
// player itself is left alone.
void MusicController::OnDestroy() {
    Unsubscribe();
    BPMTick::OnDestroy();
}
