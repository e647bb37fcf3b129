/*
 * Turns beats heard during playback into a list of times. Start hooks two listeners onto the
 * detector, StartGenerateData starts the audio and zeroes the clock, Update advances that clock,
 * and a beat appends its current value until FinishGenerateData stops and saves. The isPlaying
 * flag gates both the clock and the recording, while the spectrum is copied regardless.
 */
#include "music/lumbo/dnb_generate_data_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "foundation/game_data_file.h"
#include "music/beat_detector.h"

void DNBGenerateDataController::Start() {
    BeatDetector* detector = beatDetector.get();
    if (!detector) return;
    engine::Handle<DNBGenerateDataController> self(this);
    beatListener_ = detector->onBeat.AddListener([self] {
        DNBGenerateDataController* r = self.get();
        if (!r || !r->isPlaying) return;
        engine::Log::Info("Beat!!! --- currentTime :: " + std::to_string(r->currentTime));
        // The stamp is a sum of frame deltas, not the audio's own position, so it stands at the
        // value the last Update left.
        r->listNotes.push_back(r->currentTime);
    });
    spectrumListener_ = detector->onSpectrum.AddListener([self](const std::vector<float>& bands) {
        if (DNBGenerateDataController* r = self.get()) r->lastSpectrum = bands;
    });
}

void DNBGenerateDataController::OnDestroy() {
    if (BeatDetector* detector = beatDetector.get()) {
        detector->onBeat.RemoveListener(beatListener_);
        detector->onSpectrum.RemoveListener(spectrumListener_);
    }
}

void DNBGenerateDataController::StartGenerateData() {
    engine::Log::Info("StartGenerateData :: songID :: " + songID + " -- songName :: " + songName +
                      " -- singer :: " + singer);
    if (engine::AudioSource* s = audioSource.get()) s->Play();
    isPlaying = true;
    currentTime = 0;
    listNotes.clear();
}

void DNBGenerateDataController::Update() {
    if (isPlaying) currentTime += engine::Time::deltaTime();
}

bool DNBGenerateDataController::FinishGenerateData() {
    engine::Log::Info("FinishGenerateData");
    if (engine::AudioSource* s = audioSource.get()) s->Stop();
    engine::Log::Info("numNote :: " + std::to_string(listNotes.size()));
    // The list stays in memory after saving; the next StartGenerateData clears it.
    isPlaying = false;
    return GameDataFile::Instance().Save(listNotes, songID).ok;
}
