#pragma once
// A developer's beat recorder: plays a song's audio and writes down the time
// of every beat it hears, then saves the list in the game data folder under
// the song's id, to start a ball-hop chart from.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioSource;
}
class BeatDetector;

class DNBGenerateDataController : public engine::Component {
public:
    std::string songID;
    std::string songName;
    std::string singer;
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<BeatDetector> beatDetector;
    bool isPlaying = false;
    float currentTime = 0;
    std::vector<float> listNotes;
    // The last spectrum heard, as the bars a developer view draws.
    std::vector<float> lastSpectrum;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartGenerateData();
    // Stops and saves listNotes as songID + ".dat"; false when it could not be written.
    bool FinishGenerateData();

private:
    int beatListener_ = 0;
    int spectrumListener_ = 0;
};
