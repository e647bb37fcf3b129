/*
 * Shows how far the song has run as a slider and a countdown. Update reads the music's clock while
 * the level is playing, measures it against the song's start and end, and writes the parts that
 * are present. The level is looked up through GameStatic on each call, so the bar keeps no pointer
 * to it.
 */
#include "play/music_time_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/session/game_static.h"
#include "music/music_controller.h"
#include "music/music_player.h"
#include "music/song.h"
#include "play/game_controller.h"

namespace {

GameController* Level() {
    GameStatic* session = GameStatic::ins.get();
    return session ? session->gameController.get() : nullptr;
}

}  // namespace

void MusicTimeBar::OnCloned(const engine::CloneMap& map) {
    sliderTime = map.Map(sliderTime);
    txtTimeLeft = map.Map(txtTimeLeft);
    txtTime = map.Map(txtTime);
    buttonSkipTime = map.Map(buttonSkipTime);
}

// Negative input counts as 0. The hour form starts at exactly 3600: 3725 gives 1:02:05, while 90
// gives 01:30.
std::string MusicTimeBar::FormatTimeLeft(int seconds) {
    seconds = std::max(0, seconds);
    char buffer[32];
    if (seconds >= 3600)
        std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

void MusicTimeBar::Start() {
    // Set without notifying, here and in Update, so that drawing the progress does not set off the
    // slider's listeners as a player's drag would.
    if (engine::Slider* slider = sliderTime.get()) slider->SetValueWithoutNotify(0);
    if (engine::Text* left = txtTimeLeft.get()) left->text = FormatTimeLeft(0);
    // Only the authoring tools show the raw seconds.
    if (engine::Text* played = txtTime.get()) played->object()->SetActive(false);
    if (engine::Button* skip = buttonSkipTime.get()) skip->object()->SetActive(false);
}

void MusicTimeBar::Update() {
    GameController* level = Level();
    if (!level || level->gameState != GameState::PLAYING) return;
    MusicController* music = level->musicController.get();
    MusicPlayer* player = music ? music->musicPlayer.get() : nullptr;
    if (!music || !player) return;
    const Song* song = music->currentSong.get();
    // Times are measured inside the song's window. With start 10, end 70 and the clock at 25,
    // played is 15, length 60, left 45 and the slider stands at 0.25. An end of 0 means the window
    // runs to the player's full length.
    const float start = song ? song->startTime : 0.0f;
    const float end = song ? song->endTime : 0.0f;
    const float played = music->GetCurrentTimePlay() - start;
    const float length = end > 0 ? end - start : player->GetLength() - start;
    // A song without a length yet (or a window that closes before it opens)
    // shows nothing left rather than a negative clock.
    const float left = length > 0 ? std::max(0.0f, length - played) : 0.0f;
    if (engine::Text* text = txtTimeLeft.get())
        text->text = FormatTimeLeft(static_cast<int>(std::ceil(left)));
    if (engine::Text* text = txtTime.get()) {
        char buffer[32];
        // Cut to tenths, not rounded: 12.37 shows as 12.3.
        std::snprintf(buffer, sizeof buffer, "%g", std::trunc(played * 10) / 10);
        text->text = buffer;
    }
    if (engine::Slider* slider = sliderTime.get())
        slider->SetValueWithoutNotify(length > 0 ? std::clamp(played / length, 0.0f, 1.0f) : 0.0f);
}

// Does nothing without a level. The bar itself is not moved here; Update reads the new time.
void MusicTimeBar::OnBtnSkipTimeClick() {
    if (GameController* level = Level()) level->SkipTime(timeSkip);
}
