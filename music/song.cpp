/*
 * Builds song records from JSON or from constructor arguments, works out their audio file names,
 * and keeps unlocks in the preferences store rather than in the record. That is why the unlock
 * methods can be const, and why two records with the same id share their unlocks. The constructor
 * and a full JSON read both end in RefreshFoldedTexts, so the search texts match the texts just
 * set.
 */
#include "music/song.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/texture.h"
#include "engine/resources/json_numbers.h"
#include "foundation/string_utils.h"

namespace {

// Unlocks are stored under these prefixes plus the song's id, as in "IsUnlockChar2tutorial".
// Changing a prefix or an id leaves the unlocks players already have under a key nobody reads.
constexpr const char* kNoteUpKey = "unlock-note_up-";
constexpr const char* kCharacterSwapKey = "IsUnlockChar2";

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// Each reader takes the member only when it has the right kind of value.
void Read(const engine::Json& j, const char* name, std::string& out) {
    if (auto it = j.find(name); it != j.end() && it->is_string()) out = it->get<std::string>();
}
void Read(const engine::Json& j, const char* name, bool& out) {
    if (auto it = j.find(name); it != j.end() && it->is_boolean()) out = it->get<bool>();
}
void Read(const engine::Json& j, const char* name, float& out) {
    if (auto it = j.find(name); it != j.end()) engine::JsonFloat(*it, out);
}
// A value written with a fraction, even 2.0, is not an integer to the JSON library, so the default
// stays.
void Read(const engine::Json& j, const char* name, int& out) {
    if (auto it = j.find(name); it != j.end() && it->is_number_integer()) out = it->get<int>();
}
// An absent, empty or non-text path leaves the icon as it was and loads no texture.
void ReadIcon(const engine::Json& j, const char* name, engine::SpritePtr& out) {
    std::string path;
    Read(j, name, path);
    if (!path.empty()) out = engine::Sprite::FromTexture(engine::Texture::Load(path), path);
}

}  // namespace

// Fields without a parameter, such as week and the speeds, keep the defaults given in the struct.
Song::Song(std::string id_, std::string fileId_, std::string songName_, std::string singer_, bool unlock_,
           bool isOnline, bool hasSongData_, bool hasVocal_)
    : songName(std::move(songName_)),
      singer(std::move(singer_)),
      id(std::move(id_)),
      fileId(std::move(fileId_)),
      hasVocal(hasVocal_),
      unlock(unlock_),
      IsOnline(isOnline),
      hasSongData(hasSongData_) {
    // The folding reads the fields; the parameters have been moved from by now.
    RefreshFoldedTexts();
}

// Call this again after changing singer or songName, since the folded copies do not follow by
// themselves.
void Song::RefreshFoldedTexts() {
    singerUnicode = StringUtils::ConvertStringToUnUnicode(singer);
    songNameUnicode = StringUtils::ConvertStringToUnUnicode(songName);
}

std::string Song::GetFileName() const { return fileId.empty() ? id : fileId; }

// A song "abc" with a voice track gives "abc_Inst" here and "abc_Voices" below. Without one, both
// return plain "abc", so the two names point at the same file.
std::string Song::GetInstrumentalFileName() const { return hasVocal ? GetFileName() + "_Inst" : GetFileName(); }

std::string Song::GetVoicesFileName() const { return hasVocal ? GetFileName() + "_Voices" : GetFileName(); }

float Song::GetSpeedMultiple(int difficulty) const {
    if (difficulty == 2) return speedMultipleHard;
    if (difficulty == 0) return speedMultipleEasy;
    return speedMultiple;
}

// A key that was never written reads as 0, which means locked.
bool Song::IsNoteUpUnlocked() const { return engine::Prefs::GetInt(kNoteUpKey + id, 0) > 0; }

// Unlocks are paid for; they are saved at once so a crash cannot take them back.
void Song::UnlockNoteUp() const {
    engine::Prefs::SetInt(kNoteUpKey + id, 1);
    engine::Prefs::Save();
}

void Song::UnlockCharacterSwap() const {
    engine::Prefs::SetInt(kCharacterSwapKey + id, 1);
    engine::Prefs::Save();
}

// A saved unlock wins; otherwise the song is open when its id is in defaultSwapUnlockSongIds, the
// list that can change at run time, not the constant it starts from. Songs open that way have
// nothing written to the preferences.
bool Song::IsCharacterSwapUnlocked() const {
    if (engine::Prefs::GetInt(kCharacterSwapKey + id, 0) >= 1) return true;
    const auto& open = defaultSwapUnlockSongIds;
    return std::find(open.begin(), open.end(), id) != open.end();
}

void Song::LogInfo() const {
    engine::Log::Info("id :: " + id + " - fileID :: " + fileId + " - songName :: " + songName + " - singer :: " +
                      singer + " - unlock :: " + TrueFalse(unlock) + " - isOnline :: " + TrueFalse(IsOnline) +
                      " - hasSongData :: " + TrueFalse(hasSongData));
}

// Anything but an object gives a warning and a default song with an empty id. sessionWeek is not
// read from the record, so GetSessionWeek answers with week until a list rebuild places the song.
Song Song::FromJson(const engine::Json& j) {
    Song s;
    if (!j.is_object()) {
        engine::Log::Warning("Song record is not an object");
        return s;
    }
    Read(j, "songName", s.songName);
    Read(j, "singer", s.singer);
    Read(j, "id", s.id);
    Read(j, "fileId", s.fileId);
    Read(j, "speedMultipleEasy", s.speedMultipleEasy);
    Read(j, "speedMultiple", s.speedMultiple);
    Read(j, "speedMultipleHard", s.speedMultipleHard);
    Read(j, "hasVocal", s.hasVocal);
    Read(j, "week", s.week);
    Read(j, "weekId", s.weekId);
    ReadIcon(j, "myCharacterIcon", s.myCharacterIcon);
    ReadIcon(j, "opCharacterIcon", s.opCharacterIcon);
    Read(j, "isDataSwap", s.isDataSwap);
    Read(j, "isSelectBackground", s.isSelectBackground);
    Read(j, "isIncludeInBuild", s.isIncludeInBuild);
    Read(j, "isFastFollow", s.isFastFollow);
    Read(j, "isInstallTime", s.isInstallTime);
    Read(j, "isMappingNote", s.isMappingNote);
    Read(j, "hasNoteUpMode", s.hasNoteUpMode);
    Read(j, "isFreePlayOnly", s.isFreePlayOnly);
    Read(j, "startTime", s.startTime);
    Read(j, "endTime", s.endTime);
    Read(j, "unlock", s.unlock);
    Read(j, "IsOnline", s.IsOnline);
    Read(j, "hasSongData", s.hasSongData);
    Read(j, "costAds", s.costAds);
    s.RefreshFoldedTexts();
    return s;
}
