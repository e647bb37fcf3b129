#pragma once
// Makes a free-play song of the player's own audio: analyses the file behind
// the loading overlay (a step a frame, the percentage following the work),
// puts the clip and its beats and onsets into the session, opens the
// character select, and on its continue (after a rewarded ad) plays the clip
// on the stage in use. On the desktop a file dropped on the free-play
// window starts it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/task/task.h"

namespace engine {
class AudioClip;
class Object;
}  // namespace engine
class CharacterSelect;
struct RhythmData;

class RhythmDataConverter : public engine::Component {
public:
    static constexpr const char* kStageKey = "MAP-InUseCharacter";
    static constexpr const char* kDefaultStage = "default-map";
    static constexpr const char* kNoAdsText = "No ads! Please try again later!";
    static constexpr const char* kUnreadableText = "This file can not be played as a song!";
    static constexpr const char* kNoBeatsText = "No beats found in this song!";

    engine::Handle<CharacterSelect> characterSelect;
    // Shown around the character select while it is open (the chooser's panel).
    engine::Handle<engine::Object> characterPanel;
    std::shared_ptr<engine::AudioClip> customClip;
    std::shared_ptr<RhythmData> rhythmData;
    // Wall time one frame may spend on the analysis (at least one hop is done a frame).
    double stepSeconds = 0.008;
    // > 0: only the file's first that many seconds become the song.
    double maxSeconds = 0;
    // Why the last analysis failed (empty while none did).
    std::string failure;
    // Called with the message when an analysis fails, after the toast.
    std::function<void(const std::string&)> onFailed;

    // Analyses the audio file at path and continues to the character select.
    void AnalyseClip(const std::string& path);
    // The character select's continue action: the custom game after a rewarded ad.
    void EnterGame();
    void StartLoadData() {}

    bool isAnalysing() const { return analysing_; }
    // The analysis is in the session and the character select waits for its continue.
    bool isReady() const { return ready_; }

    void Update() override;

private:
    engine::Task Analyse(std::string path);
    engine::Task StartCustomGame();
    engine::Task LoadGameScene();
    void Fail(const std::string& message, const std::string& toast);

    bool analysing_ = false;
    bool ready_ = false;
    engine::TaskHandle task_;
};
