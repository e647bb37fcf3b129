#include "foundation/string_utils.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// The folding table: each base letter with the letters folded to it, in
// lower case and in upper case, in the same order.
struct FoldRow {
    char base;
    const char* lower;
    const char* upper;
};
constexpr FoldRow kFoldRows[] = {
    {'a', "áàảãạâấầẩẫậăắằẳẵặ", "ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶ"},
    {'d', "đ", "Đ"},
    {'e', "éèẻẽẹêếềểễệ", "ÉÈẺẼẸÊẾỀỂỄỆ"},
    {'i', "íìỉĩị", "ÍÌỈĨỊ"},
    {'o', "óòỏõọôốồổỗộơớờởỡợ", "ÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢ"},
    {'u', "úùủũụưứừửữự", "ÚÙỦŨỤƯỨỪỬỮỰ"},
    {'y', "ýỳỷỹỵ", "ÝỲỶỸỴ"},
};

// One well-formed UTF-8 code point at text[i]; its length in `length`, 0 when broken.
char32_t Decode(std::string_view text, size_t i, size_t& length) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    length = 0;
    size_t n = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        length = 1;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    length = n;
    return cp;
}

const std::unordered_map<char32_t, char>& FoldMap() {
    static const std::unordered_map<char32_t, char> map = [] {
        std::unordered_map<char32_t, char> m;
        for (const FoldRow& row : kFoldRows) {
            const char upperBase = static_cast<char>(row.base - 'a' + 'A');
            for (const auto& [letters, base] : {std::pair{row.lower, row.base}, std::pair{row.upper, upperBase}}) {
                const std::string_view s(letters);
                for (size_t i = 0, len = 0; i < s.size(); i += len) m[Decode(s, i, len)] = base;
            }
        }
        return m;
    }();
    return map;
}

}  // namespace

std::string StringUtils::ConvertStringToUnUnicode(std::string_view text) {
    const auto& fold = FoldMap();
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t len = 0;
        const char32_t cp = Decode(text, i, len);
        if (len > 1)
            if (auto it = fold.find(cp); it != fold.end()) {
                out += it->second;
                i += len;
                continue;
            }
        const size_t take = len ? len : 1;  // a broken byte goes through as it is
        out.append(text.substr(i, take));
        i += take;
    }
    return out;
}

std::string StringUtils::getNumberDot(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const double rounded = std::round(value);
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
    const std::string plain(digits);
    std::string out = rounded < 0 ? "-" : "";
    for (size_t i = 0; i < plain.size(); ++i) {
        if (i > 0 && (plain.size() - i) % 3 == 0) out += ',';
        out += plain[i];
    }
    return out;
}
