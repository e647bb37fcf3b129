#pragma once
// One song of the catalogue: its identity and texts, its files, note speeds
// per difficulty, its week, where its content lives, the modes it offers, a
// playing window within the audio and its unlock state. Records are shared:
// the catalogue owns them and the session list points at the same ones.
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

struct Song {
    static constexpr const char* TutorialId = "tutorial";
    // The session week of a song no list rebuild has placed yet.
    static constexpr int kNoSessionWeek = -1;

    std::string songName;
    std::string singer;
    std::string id;      // progress, unlock and resource keys are built from it
    std::string fileId;  // base name of the level and audio files; empty means id
    float speedMultipleEasy = 1;
    float speedMultiple = 1;
    float speedMultipleHard = 1;
    bool hasVocal = true;  // a voice track beside the instrumental one
    // The story week the content gives the song. List rebuilds never change
    // it, so rebuilding the session list twice gives the same list.
    int week = 1;
    // The song's week in the session list, counted from 0 in list order (set
    // by the session holder's list rebuild).
    int sessionWeek = kNoSessionWeek;
    std::string weekId;  // the downloadable pack that holds the stage when it is not in the build
    engine::SpritePtr myCharacterIcon;
    engine::SpritePtr opCharacterIcon;
    bool isDataSwap = false;  // the player plays the rows the chart gives the opponent
    bool isSelectBackground = true;
    bool isIncludeInBuild = true;
    bool isFastFollow = false;
    bool isInstallTime = false;
    bool isMappingNote = false;
    bool hasNoteUpMode = true;
    bool isFreePlayOnly = false;
    float startTime = 0;  // seconds; above 0, play starts this far in
    float endTime = 0;    // seconds; above 0, the song ends here
    bool unlock = false;
    bool IsOnline = false;  // from the remote catalogue: unlocked by costAds ads, no local audio check
    bool hasSongData = true;  // its level data must be there before play
    int costAds = 0;
    std::string songNameUnicode;  // songName folded for search
    std::string singerUnicode;

    Song() = default;
    Song(std::string id, std::string fileId, std::string songName, std::string singer, bool unlock, bool isOnline,
         bool hasSongData, bool hasVocal);

    void RefreshFoldedTexts();

    std::string GetFileName() const;
    std::string GetInstrumentalFileName() const;
    std::string GetVoicesFileName() const;
    // Hard (2) and easy (0) have their own; any other value plays at the normal speed.
    float GetSpeedMultiple(int difficulty) const;
    // The week every session rule reads: the session list's, else the authored one.
    int GetSessionWeek() const { return sessionWeek == kNoSessionWeek ? week : sessionWeek; }

    bool IsNoteUpUnlocked() const;
    void UnlockNoteUp() const;
    void UnlockCharacterSwap() const;
    bool IsCharacterSwapUnlocked() const;
    // Songs whose side 2 is open from the start: the tutorial and the first song
    // of story week 1 (the swap chooser shows the same list).
    static inline const std::vector<std::string> kDefaultSwapUnlockSongIds{"tutorial", "week1-porch-lights"};
    static inline std::vector<std::string> defaultSwapUnlockSongIds = kDefaultSwapUnlockSongIds;

    void LogInfo() const;

    // A record as the content writes it: members named after the fields,
    // absent ones keep their defaults; icons are picture paths in the assets.
    // Texts are folded after reading.
    static Song FromJson(const engine::Json& json);
};
