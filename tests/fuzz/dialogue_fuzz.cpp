// Dialogue texts (the tutorial's lines): plain lines or a JSON "dialogue" list.
#include "tests/fuzz/fuzz_support.h"
#include "ui/kit/dialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Dialog::ParseText(fuzz::Text(data, size));
    return 0;
}
