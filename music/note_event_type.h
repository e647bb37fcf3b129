#pragma once
// What a chart note or chart event is doing when it reaches the dispatcher,
// and which stage action an entry asks for.
namespace Vorn {

enum class NoteEventType : int {
    GENERATE_NOTE = 0,       // a row is about to get its box
    TOUCHED_NOTE = 1,        // a box was touched
    DATA_MUSIC_TRIGGER = 2,  // a chart event's time has come
    MISS_NOTE = 3,           // a box was missed
};

enum class NoteEventTriggerType : int {
    None = 0,
    Add_Camera_Zoom = 1,
    Play_Animation = 2,
    Change_Character = 3,
    Lyric = 4,
    Screen_Shake = 5,
    Change_Scroll_Speed = 6,
};

}  // namespace Vorn
