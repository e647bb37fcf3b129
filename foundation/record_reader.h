#pragma once
// Reads the members of a content record (a JSON object) into fields. A member
// of the wrong type leaves its field at the default and is remembered, so the
// loader can name every bad member in one log line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/resources/resources.h"

class RecordReader {
public:
    explicit RecordReader(const engine::Json& record) : record_(record) {}

    bool Has(std::string_view key) const;
    // Null when absent.
    const engine::Json* Get(std::string_view key) const;

    void Read(std::string_view key, bool& out);
    void Read(std::string_view key, int& out);
    void Read(std::string_view key, float& out);
    void Read(std::string_view key, std::string& out);
    void Read(std::string_view key, std::vector<std::string>& out);
    // [x, y] or [x, y, z].
    void Read(std::string_view key, engine::Vec3& out);
    // [r, g, b], [r, g, b, a] (0..1) or "#RRGGBB" / "#RRGGBBAA".
    void Read(std::string_view key, engine::Color& out);
    // A relative path inside the content (no "..", no absolute paths); others count as bad.
    void ReadPath(std::string_view key, std::string& out);

    void MarkBad(std::string_view key);
    bool ok() const { return bad_.empty(); }
    // "a, b, c".
    std::string BadMembers() const;

    static bool ToVec3(const engine::Json& value, engine::Vec3& out);
    static bool ToColor(const engine::Json& value, engine::Color& out);

private:
    const engine::Json& record_;
    std::vector<std::string> bad_;
};
