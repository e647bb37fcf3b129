#pragma once
// Whole lists kept in small binary files in the data folder: lists too long
// for the preferences store (song ids from the backend, recorded beat times).
// The files use the .NET binary object format, so the files the phone build
// wrote load here: a generic list of strings, or an untyped list of boxed
// floats. A save is written whole or not at all; a load of a missing,
// damaged or foreign file gives nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class GameDataFile {
public:
    struct SaveResult {
        bool ok = false;
        std::string error;  // why nothing was written
        explicit operator bool() const { return ok; }
    };

    // What a file's bytes hold.
    struct Decoded {
        enum class Kind { Strings, Floats, Foreign, Damaged };
        Kind kind = Kind::Damaged;
        std::vector<std::string> strings;
        std::vector<float> floats;
        std::string error;  // for damaged bytes
    };

    static GameDataFile& Instance();

    // The file is name + ".dat" in the data folder, "gamedata.dat" without a name.
    SaveResult Save(const std::vector<std::string>& value, std::optional<std::string_view> name = std::nullopt);
    SaveResult Save(const std::vector<float>& value, std::optional<std::string_view> name = std::nullopt);

    // T is std::vector<std::string> or std::vector<float>.
    template <class T>
    std::optional<T> Load(std::optional<std::string_view> name = std::nullopt) {
        static_assert(std::is_same_v<T, std::vector<std::string>> || std::is_same_v<T, std::vector<float>>,
                      "the game data file holds lists of strings or of floats");
        auto decoded = Read(name);
        if (!decoded) return std::nullopt;
        if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            if (decoded->kind == Decoded::Kind::Strings) return std::move(decoded->strings);
        } else {
            if (decoded->kind == Decoded::Kind::Floats) return std::move(decoded->floats);
        }
        return std::nullopt;
    }

    // "gamedata.dat", or name + ".dat".
    static std::string FileName(std::optional<std::string_view> name);

    // The bytes of a file holding the list.
    static std::string Encode(const std::vector<std::string>& value);
    static std::string Encode(const std::vector<float>& value);
    // Reads one object graph from the first byte up to its end record; what
    // follows the end record is ignored.
    static Decoded Decode(std::string_view bytes);

private:
    GameDataFile() = default;
    SaveResult Write(std::optional<std::string_view> name, const std::string& bytes);
    // Nothing for a missing file or a refused name; damaged bytes are logged.
    std::optional<Decoded> Read(std::optional<std::string_view> name);
};
