#pragma once
// On a song row, the choice of the way the notes move: down (the normal
// layout) or up. The up way of a song opens for good once one rewarded
// advertisement was watched for that song. Songs without an up mode hide it.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/session_modes.h"

class TabHeader;
struct Song;

class SelectGameNoteDirection : public engine::Component {
public:
    static constexpr const char* kNoAdsText = "No ads! Please try again later!";
    static constexpr const char* kSkippedText = "You skip ads! Finish ads to unlock mode!";

    NoteDirection noteDirection = NoteDirection::UP_TO_DOWN;
    engine::Handle<TabHeader> tabNoteUp;
    engine::Handle<TabHeader> tabNoteDown;
    engine::Handle<engine::Object> iconNoteUpLock;
    std::shared_ptr<Song> song;

    void Init(std::shared_ptr<Song> song);
    void SwapGameNote();
    void SelectGameNoteUp();
    void SelectGameNoteDown();

private:
    void ShowUp();
    void OnNoteUpAdRewarded(const std::shared_ptr<Song>& paidFor);
};
