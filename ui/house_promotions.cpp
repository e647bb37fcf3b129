/*
 * Turns the song catalogue into an ordered list of promotion cards. FromCatalogue groups the story
 * songs by week, has Week make a card for each group, then adds free play, download and new-song
 * cards and interleaves them with the weeks. The week cards come first because FreePlay and
 * NewSong borrow their stage pictures. A picture or face that is not an existing asset is left
 * empty, and Install passes the finished list on.
 */
#include "ui/house_promotions.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/services/ad_network.h"
#include "foundation/game_constants.h"
#include "foundation/session/song_data.h"
#include "music/song.h"
#include "ui/week_select_item.h"

namespace {

using engine::AdPromotion;

// Weeks without a tint of their own still look apart from each other.
const engine::Color kPalette[] = {
    engine::Color::FromRGBA8(255, 111, 168), engine::Color::FromRGBA8(127, 227, 255),
    engine::Color::FromRGBA8(255, 196, 84),  engine::Color::FromRGBA8(150, 232, 120),
    engine::Color::FromRGBA8(190, 150, 255), engine::Color::FromRGBA8(255, 140, 96),
};

// The unsigned char parameter matters: toupper is undefined for negative values, which bytes of
// accented UTF-8 letters can be where char is signed.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool IsAsset(const std::string& path) {
    return !path.empty() && engine::Resources::IsValidPath(path) && engine::Resources::AssetExists(path);
}

// The picture a face icon was read from, when it was read.
std::string FacePath(const engine::SpritePtr& icon) {
    // A fallback texture means the icon's own picture was not read, so it gives no face.
    if (!icon || !icon->texture || icon->texture->isFallback()) return {};
    return IsAsset(icon->name) ? icon->name : std::string();
}

// Drops empty paths and repeats and keeps the order of first appearance, so two songs with the
// same rival show one face.
void AddFace(std::vector<std::string>& faces, const std::string& path) {
    if (!path.empty() && std::find(faces.begin(), faces.end(), path) == faces.end()) faces.push_back(path);
}

std::string Joined(const std::vector<std::shared_ptr<Song>>& songs) {
    std::string names;
    // The separator goes before every name but the first; its two escaped bytes are a middle dot
    // in UTF-8.
    for (const auto& song : songs) names += (names.empty() ? "" : " \xC2\xB7 ") + song->songName;
    return names;
}

std::string SongCount(size_t n) { return std::to_string(n) + (n == 1 ? " song" : " songs"); }

// Needs at least one song: the first one supplies the singer, the faces, the look and whether the
// week is in the build.
AdPromotion Week(int week, const std::vector<std::shared_ptr<Song>>& songs) {
    const Song& first = *songs.front();
    const WeekSelectItem::Look look = WeekSelectItem::LookOf(first.weekId);
    AdPromotion p;
    // A look recorded under another week's id doesn't lend its tint; the palette steps in by week
    // number, so with six colours week 7 takes index 1.
    p.accent = look.recordId == first.weekId ? look.tint : kPalette[static_cast<size_t>(week) % std::size(kPalette)];
    p.title = "SING AGAINST " + Upper(first.singer);
    p.body = Joined(songs);
    AddFace(p.faces, FacePath(first.opCharacterIcon));
    AddFace(p.faces, FacePath(first.myCharacterIcon));
    const std::string weekText = "WEEK " + std::to_string(week);
    if (first.isIncludeInBuild) {
        p.kicker = "STORY MODE \xC2\xB7 " + weekText;
        p.body += "\n" + SongCount(songs.size()) + " \xC2\xB7 easy, normal or hard";
        p.action = "PLAY " + weekText;
        // The week list's own art, else the week's stage.
        p.picture = IsAsset(look.picture) ? look.picture : std::string();
        if (p.picture.empty() && IsAsset("maps/" + first.weekId + "/background.png"))
            p.picture = "maps/" + first.weekId + "/background.png";
        // The look's focus belongs to its own picture; a week whose look names none uses 0.42.
        p.pictureFocusY = look.picture.empty() ? 0.42f : look.pictureFocusY;
    } else {
        // Its stage comes with the download: the faces carry the card.
        p.kicker = "NEW \xC2\xB7 " + weekText;
        p.body += "\nDownloads the first time you play it";
        p.action = "GET " + weekText;
    }
    return p;
}

AdPromotion FreePlay(const std::vector<std::shared_ptr<Song>>& songs, const std::vector<AdPromotion>& weeks) {
    AdPromotion p;
    p.kicker = "FREE PLAY";
    p.title = "EVERY SONG, YOUR WAY";
    p.body = SongCount(songs.size()) + " \xC2\xB7 three difficulties\nSing as yourself or as your rival";
    p.action = "OPEN FREE PLAY";
    p.accent = engine::Color::FromRGBA8(127, 227, 255);
    // Stops at three distinct faces, taken in catalogue order.
    for (const auto& song : songs)
        if (p.faces.size() < 3) AddFace(p.faces, FacePath(song->opCharacterIcon));
    // The last week's stage in the build, the farthest one free play reaches.
    for (auto it = weeks.rbegin(); it != weeks.rend(); ++it)
        if (!it->picture.empty()) {
            // The focus height is copied along with the picture it was set for.
            p.picture = it->picture;
            p.pictureFocusY = it->pictureFocusY;
            break;
        }
    return p;
}

// The picture is the stage of the song's week and may be empty; the card then has just the face,
// if there is one.
AdPromotion NewSong(const Song& song, const std::string& picture) {
    AdPromotion p;
    p.kicker = "NEW SONG";
    p.title = Upper(song.songName);
    p.body = "Sung by " + song.singer + "\nIn free play now";
    p.action = "PLAY IT NOW";
    p.accent = engine::Color::FromRGBA8(255, 196, 84);
    AddFace(p.faces, FacePath(song.opCharacterIcon));
    p.picture = picture;
    return p;
}

}  // namespace

namespace HousePromotions {

std::vector<AdPromotion> FromCatalogue(const SongData& catalogue) {
    // The map is ordered, so the cards come out by rising week number whatever the catalogue's
    // order.
    std::map<int, std::vector<std::shared_ptr<Song>>> byWeek;
    std::vector<std::shared_ptr<Song>> inBuild;
    for (const auto& song : catalogue.listSong) {
        if (!song) continue;
        // Taken before the story filter, so the tutorial and free-play-only songs count towards
        // free play and can be announced as new.
        if (song->isIncludeInBuild) inBuild.push_back(song);
        // The tutorial teaches; the story's weeks come after it.
        if (!song->isFreePlayOnly && song->week >= 1 && song->week <= GameConstants::MAX_WEEK_IN_GAME)
            byWeek[song->week].push_back(song);
    }
    std::vector<AdPromotion> weeks, downloads;
    std::map<int, std::string> stages;
    for (const auto& [week, songs] : byWeek) {
        AdPromotion card = Week(week, songs);
        // Saved before the card is moved into its list on the next line.
        stages[week] = card.picture;
        (songs.front()->isIncludeInBuild ? weeks : downloads).push_back(std::move(card));
    }

    // Something else between the weeks early on, so the first few ads differ in kind.
    std::vector<AdPromotion> others;
    // Needs the weeks list complete, as it looks there for a stage picture.
    if (!inBuild.empty()) others.push_back(FreePlay(inBuild, weeks));
    for (const AdPromotion& d : downloads) others.push_back(d);
    // An id with no song in the build adds nothing, and a song whose week has no card gets an
    // empty picture.
    for (const std::string& id : catalogue.listNewSongsID)
        for (const auto& song : inBuild)
            if (song->id == id) others.push_back(NewSong(*song, stages[song->week]));

    std::vector<AdPromotion> out;
    size_t w = 0, o = 0;
    // Alternates while both lists last, then appends the rest: weeks A, B, C with others x, y give
    // A x B y C, and A with x, y gives A x y. Without weeks the others simply follow one another.
    // Each pass adds at least one card, so the loop ends.
    while (w < weeks.size() || o < others.size()) {
        if (w < weeks.size()) out.push_back(weeks[w++]);
        if (o < others.size() && (out.size() % 2 == 1 || w >= weeks.size())) out.push_back(others[o++]);
    }
    return out;
}

void Install(const SongData& catalogue) {
    std::vector<AdPromotion> promotions = FromCatalogue(catalogue);
    // The fallback network, if there is one, gets a copy first, because the next line moves the
    // list away.
    if (engine::AdNetwork* second = engine::AdNetwork::Fallback()) second->SetPromotions(promotions);
    engine::AdNetwork::Get().SetPromotions(std::move(promotions));
}

}  // namespace HousePromotions
