// Folding Vietnamese letters for song search.
#include <gtest/gtest.h>

#include "foundation/string_utils.h"

TEST(StringUtilsTest, FoldsVietnameseLettersAndLeavesTheRest) {
    struct Case {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Đường Hoàng Ỷ", "Duong Hoang Y"},
        {"áàảãạâấầẩẫậăắằẳẵặ", "aaaaaaaaaaaaaaaaa"},
        {"ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶ", "AAAAAAAAAAAAAAAAA"},
        {"đĐ", "dD"},
        {"éèẻẽẹêếềểễệ ÉÈẺẼẸÊẾỀỂỄỆ", "eeeeeeeeeee EEEEEEEEEEE"},
        {"íìỉĩị ÍÌỈĨỊ", "iiiii IIIII"},
        {"óòỏõọôốồổỗộơớờởỡợ ÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢ", "ooooooooooooooooo OOOOOOOOOOOOOOOOO"},
        {"úùủũụưứừửữự ÚÙỦŨỤƯỨỪỬỮỰ", "uuuuuuuuuuu UUUUUUUUUUU"},
        {"ýỳỷỹỵ ÝỲỶỸỴ", "yyyyy YYYYY"},
        {"ẞ ñ ü", "ẞ ñ ü"},           // other languages' letters stay
        {"a\xCC\x81", "a\xCC\x81"},   // a base letter with a combining mark stays
        {"plain 123", "plain 123"},
        {"", ""},
        {"bad \xC3 byte", "bad \xC3 byte"},  // a broken sequence passes through
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(c.text), c.folded) << c.text;
}
