#pragma once
// The click sounds of buttons; each plays the effect of its own name.
enum class ButtonSoundType : int {
    se_bt = 0,
    se_bt_ok = 1,
    se_bt_cancel = 2,
};
