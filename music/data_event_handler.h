#pragma once
// A stage's event charts: read into timed events when it starts, each fired
// once at the dispatcher when the song time passes it. Two file versions:
//   first:  {"song": {"notes": [{"sectionNotes": [[ms, note id, name, value 1, value 2], ...],
//                                 "mustHitSection": bool}, ...]}}
//   second: {"song": {"events": [[ms, [[name, value 1, value 2], ...]], ...]}}
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "music/chart_event_data.h"
#include "music/note_event_item.h"

class DataEventHandler : public engine::Cloneable<DataEventHandler> {
public:
    static inline engine::Handle<DataEventHandler> ins;

    std::optional<std::string> asset;        // first-version event chart text (set with the stage)
    std::optional<std::string> eventJsonV2;  // second-version event file text (set with the stage)
    bool isConvertEventV1ToV2 = false;       // first-version events get second-version tags
    std::vector<ChartEventData> listNoteEventsData;
    std::vector<ChartEventData> listNoteEventsDataV2;
    std::vector<Vorn::NoteEventItem> listNoteEvents;  // the stage's entries (set with the stage)
    bool isShakePostion = true;
    bool isShakeRotation = false;
    bool isShakeScale = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Reads both files. A file that cannot be read keeps the events before the fault and does not
    // keep the other file from being read.
    void PrepareListNoteEvents();
    // Marks every event before t as fired, without running it.
    void SkipEventToTime(float t);

    // The readers; false (after a log line) when they stopped at a fault.
    static bool ReadFirstVersion(std::string_view text, bool convertToV2Tags, std::vector<ChartEventData>& out);
    static bool ReadSecondVersion(std::string_view text, std::vector<ChartEventData>& out);

private:
    void Fire(std::vector<ChartEventData>& list, float t);
};
