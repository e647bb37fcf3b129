#include "foundation/string_utils.h"

#include <cstdint>
#include <unordered_map>

namespace {

struct FoldRow {
    char base;
    const char* lower;
    const char* upper;
};

// The letters folded to each base, lower case and the same letters upper case.
constexpr FoldRow kFoldRows[] = {
    {'a', "áàảãạâấầẩẫậăắằẳẵặ", "ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶ"},
    {'d', "đ", "Đ"},
    {'e', "éèẻẽẹêếềểễệ", "ÉÈẺẼẸÊẾỀỂỄỆ"},
    {'i', "íìỉĩị", "ÍÌỈĨỊ"},
    {'o', "óòỏõọôốồổỗộơớờởỡợ", "ÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢ"},
    {'u', "úùủũụưứừửữự", "ÚÙỦŨỤƯỨỪỬỮỰ"},
    {'y', "ýỳỷỹỵ", "ÝỲỶỸỴ"},
};

// Length of the UTF-8 sequence at s[i] and its code point; 0 for a broken one.
size_t Decode(std::string_view s, size_t i, uint32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    return len;
}

const std::unordered_map<uint32_t, char>& FoldMap() {
    static const std::unordered_map<uint32_t, char> map = [] {
        std::unordered_map<uint32_t, char> m;
        for (const FoldRow& row : kFoldRows) {
            for (const char* letters : {row.lower, row.upper}) {
                const bool upper = letters == row.upper;
                std::string_view s(letters);
                for (size_t i = 0; i < s.size();) {
                    uint32_t cp = 0;
                    size_t len = Decode(s, i, cp);
                    m[cp] = upper ? static_cast<char>(row.base - 'a' + 'A') : row.base;
                    i += len;
                }
            }
        }
        return m;
    }();
    return map;
}

}  // namespace

std::string StringUtils::ConvertStringToUnUnicode(std::string_view text) {
    const auto& map = FoldMap();
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        size_t len = Decode(text, i, cp);
        if (len == 0) {  // a broken byte stays as it is
            out += text[i++];
            continue;
        }
        auto it = len > 1 ? map.find(cp) : map.end();
        if (it != map.end())
            out += it->second;
        else
            out.append(text.substr(i, len));
        i += len;
    }
    return out;
}
