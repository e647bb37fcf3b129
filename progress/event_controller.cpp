/*
 * Runs the event scene on top of the session's event data. Start enters event mode, builds the
 * rows, scrolls to the current week and wires Next and Quit, or leaves for the mode list when
 * there is no event. Next then hands over waiting rewards, wraps to week 0 or loads a song. The
 * busy flag ties the actions together: it is set once an action is certain to go on, and this code
 * never clears it, since each of those paths ends in a scene load.
 */
#include "progress/event_controller.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/services/analytics_sink.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "music/song.h"
#include "progress/week_event_item.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/scene_loading.h"

namespace {

std::string Upper(std::string s) {
    // The unsigned char parameter matters: toupper is undefined for negative values, which plain
    // char can give for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

// Points into the session's own data, so it is fetched anew by each method and not stored across
// frames.
const EventData* EventController::Event() const {
    const LevelController* session = LevelController::ins.get();
    return session && session->eventSongData ? &session->eventSongData->eventData : nullptr;
}

std::vector<EventReward> EventController::GetWeekReward(int week) const {
    const EventData* event = Event();
    return event ? event->GetWeekReward(week) : std::vector<EventReward>{};
}

const EventWeekSetting* EventController::GetWeekSetting(int week) const {
    const EventData* event = Event();
    return event ? event->GetWeekSetting(week) : nullptr;
}

void EventController::Start() {
    LevelController* session = LevelController::ins.get();
    if (!session || !session->eventSongData) {
        engine::Log::Error(kNoEventText);
        // The week browser lives in the mode list.
        LoadScene(SCENE_MODE_SELECT);
        return;
    }
    if (SceneLoading* loading = SceneLoading::Current()) loading->EndLoading();
    // Event mode is entered before the rows and the scroll target read the session's weeks.
    session->EnterEventMode();
    if (engine::Text* name = txtName.get()) name->text = Upper(session->eventSongData->eventData.eventName);
    BuildRows(*session);
    const int last = session->GetMaxWeekLocal();
    // One week only: nothing to divide by, the list stays at its top.
    const float target = last > 0 ? std::clamp(static_cast<float>(session->currentWeek) / last, 0.0f, 1.0f) : 0.0f;
    StartTask(ScrollToCurrentWeek(target));
    started_ = true;
    if (engine::Button* next = btnNext.get()) {
        next->onClick.AddListener([this] { OnClickNext(); });
        next->Select();
    }
    if (engine::Button* quit = btnQuit.get()) quit->onClick.AddListener([this] { OnClickQuit(); });
}

void EventController::BuildRows(const LevelController& session) {
    engine::Object* holder = tListHolder.get();
    const WeekEventItem* weekTemplate = gWeekItem.get();
    const WeekEventItem* rewardTemplate = gRewardItem.get();
    if (!holder || !weekTemplate || !rewardTemplate) return;
    const EventData& event = session.eventSongData->eventData;
    const int current = session.currentWeek;
    const int last = session.GetMaxWeekLocal();
    // Copies a template row under the holder. The templates are hidden, so the copy has to be
    // activated.
    auto add = [&](const WeekEventItem* from, const std::string& name) {
        auto* row = engine::World::Instantiate(from->object(), holder)->GetComponent<WeekEventItem>();
        row->object()->SetName(name);
        row->object()->SetActive(true);
        rows_.emplace_back(row);
        return row;
    };
    // The last week is included: a last week of 4 gives five week rows.
    for (int week = 0; week <= last; ++week) {
        const std::string number = std::to_string(week);
        add(weekTemplate, "Week" + number)->ShowWeek(event.GetWeekSetting(week), week, current, session.GetWeekSong(week));
        const std::vector<EventReward> rewards = event.GetWeekReward(week);
        // A week without rewards gets no reward row, so a position in rows_ is not a week number.
        if (rewards.empty()) continue;
        // The callback takes its own copy of rewards, as the vector ends with this pass of the
        // loop.
        add(rewardTemplate, "Reward" + number)
            ->ShowReward(rewards, week, current, last, event.IsRewardReceived(week),
                         [this, rewards, week] { ReceiveReward(rewards, week); });
    }
}

// Moves the list evenly in unscaled time and leaves x alone. From 1 to a target of 0.5, it stands
// at 0.75 after one of the two seconds. The handle is tested again after each frame because the
// view may be destroyed meanwhile.
engine::Task EventController::ScrollToCurrentWeek(float target) {
    engine::ScrollRect* scroll = scrollbar.get();
    if (!scroll) co_return;
    const engine::Handle<engine::ScrollRect> view(scroll);
    const float from = scroll->normalizedPosition().y;
    for (float t = 0; t < kScrollSeconds && view; t += engine::Time::unscaledDeltaTime()) {
        const float k = t / kScrollSeconds;
        view->SetNormalizedPosition({view->normalizedPosition().x, from + (target - from) * k});
        co_await engine::NextFrame();
    }
    // The loop stops before k reaches 1, so the exact target is set here.
    if (view) view->SetNormalizedPosition({view->normalizedPosition().x, target});
}

bool EventController::HasWaitingReward() const {
    const EventData* event = Event();
    const LevelController* session = LevelController::ins.get();
    if (!event || !session) return false;
    // The current week is the one to play next, so the week just cleared is one less. At week 0
    // this asks for week -1, which counts on the event returning no rewards for a week it lacks.
    const int previous = session->currentWeek - 1;
    return !event->GetWeekReward(previous).empty() && !event->IsRewardReceived(previous);
}

void EventController::OnClickNext() {
    LevelController* session = LevelController::ins.get();
    const EventData* event = Event();
    if (busy_ || isLoadingScene || !session || !event) return;
    int week = session->currentWeek;
    // Has to come before the wrap below. After a last week of 4 the current week is 5 and week 4's
    // rewards are still found; once reset to 0, they would be missed. busy_ is not yet set,
    // because ReceiveReward would then refuse.
    if (HasWaitingReward()) {
        ReceiveReward(event->GetWeekReward(week - 1), week - 1);
        return;
    }
    if (week > session->GetMaxWeekLocal()) {
        week = 0;
        session->currentWeek = 0;
        // The stored week is reset along with the session's, so the restart is kept.
        LevelController::SetCurrentWeekUnlock(event->eventId, 0, session->gameNoteDirection);
    }
    const std::vector<std::shared_ptr<Song>> songs = session->GetWeekSong(week);
    if (songs.empty()) {
        engine::Log::Error("Event " + event->eventId + " has no songs in week " + std::to_string(week));
        return;
    }
    const EventWeekSetting* setting = event->GetWeekSetting(week);
    const DifficultMode difficulty = setting ? setting->hardMode : DifficultMode::normal;
    session->gameDifficultMode = difficulty;
    // Set after the last early return; otherwise an event without songs would leave the buttons
    // dead.
    busy_ = true;
    StartTask(LoadGameScene(songs.front(), GameMode::EventMode, difficulty, false));
    engine::AnalyticsSink::Get().Design("Event:" + event->eventId + ":play_week_" + std::to_string(week));
}

void EventController::ReceiveReward(const std::vector<EventReward>& rewards, int weekIndex) {
    const EventData* event = Event();
    if (busy_ || !event) return;
    // Both Next and a reward row lead here, so the received mark is checked again before granting.
    if (event->IsRewardReceived(weekIndex)) {
        engine::Log::Warning("Event " + event->eventId + ": the rewards of week " + std::to_string(weekIndex) +
                             " were received already");
        return;
    }
    busy_ = true;
    MenuAudio::PlaySFX("confirmMenu");
    if (WeekEventItem* popup = gRewardReceive.get()) {
        popup->FillRewards(rewards);
        if (engine::Object* next = popup->gNext.get()) next->SetActive(false);
        popup->object()->SetActive(true);
    }
    // Grants by week index; the rewards argument only fills the popup. It is done before the
    // popup's wait, so leaving during those seconds does not lose the rewards.
    event->GrantWeekRewards(weekIndex);
    engine::AnalyticsSink::Get().Design("Event:" + event->eventId + ":receive_reward_week_" + std::to_string(weekIndex));
    StartTask(CloseRewardPopup());
}

engine::Task EventController::CloseRewardPopup() {
    co_await engine::WaitRealSeconds(kRewardPopupSeconds);
    if (WeekEventItem* popup = gRewardReceive.get()) popup->object()->SetActive(false);
    const EventData* event = Event();
    // The event's id doubles as its scene name. Loading it again builds fresh rows with the new
    // reward state.
    LoadScene(event ? event->eventId : std::string(SCENE_MODE_SELECT));
}

void EventController::OnClickQuit() {
    if (busy_ || isLoadingScene) return;
    busy_ = true;
    if (LevelController* session = LevelController::ins.get()) session->QuitEventMode();
    LoadScene(SCENE_MODE_SELECT);
}

void EventController::Update() {
    // Takes the same path as the Quit button, so its busy and loading checks hold here too.
    if (engine::Input::backButtonDown()) OnClickQuit();
}
