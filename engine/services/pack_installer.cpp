/*
 * Installs asset packs a little per frame, by copying from a local folder or downloading over the
 * web. Fetch only queues a job; each Update calls Step on every job, which reads the manifest,
 * gathers the files in a staging folder and ends in Install or Fail. All state between frames sits
 * in the Job, while the caller watches the shared request. When both sources are set the folder
 * wins. A pack counts as installed by its name in installed_, which the constructor rebuilds from
 * the folders on disk and Install and Remove keep up to date.
 */
#include "engine/services/pack_installer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "engine/core/math.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "pack.json";
constexpr size_t kChunk = 64 * 1024;
// Each file costs at least this much of a frame's budget, so a pack of many
// tiny files still spreads over frames.
constexpr size_t kPerFileCost = 4096;

std::string InstalledRoot() { return Resources::DataPath("packs"); }
std::string IncomingRoot() { return Resources::DataPath("packs-incoming"); }

// Why rel under root is not a plain file to copy, or empty when it is one: every part of
// the way must be a real folder and the end a regular file, since a link would bring
// whatever it points at, from anywhere, into the data folder.
std::string NotAPlainFile(const fs::path& root, const std::string& rel) {
    fs::path at = root;
    std::error_code ec;
    const fs::path parts(rel);
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        at /= *part;
        // symlink_status looks at the link itself; status would follow it and report the type of
        // its target, so links would go unnoticed.
        const fs::file_status st = fs::symlink_status(at, ec);
        if (ec || st.type() == fs::file_type::not_found) return "missing";
        if (st.type() == fs::file_type::symlink) return "a link";
        const bool last = std::next(part) == parts.end();
        if (!last && st.type() != fs::file_type::directory) return "missing";
        if (last && st.type() != fs::file_type::regular) return "not a regular file";
    }
    return {};
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

// Percent-encodes everything but unreserved characters and the slashes between parts.
std::string EncodePath(const std::string& path) { return Web::Escape(path, "/"); }

}  // namespace

// One install in progress, kept across frames. Its stage moves from Manifest to either Copy or
// Download and never back, and index is the next file to finish in both of those stages.
struct PackInstaller::Job {
    enum class Stage { Manifest, Copy, Download };
    AssetPackRequestPtr request;
    Stage stage = Stage::Manifest;
    std::optional<std::string> finishEarly;  // set: done at the next step, failed when not empty
    std::string manifestText;
    std::vector<std::string> files;
    std::vector<uint64_t> sizes;
    uint64_t totalBytes = 0, copiedBytes = 0;
    size_t index = 0;
    // These stay open between frames when a file is larger than what is left of the budget, and
    // StepCopy carries on where they stand.
    std::ifstream in;
    std::ofstream out;
    // The request in flight, for the manifest or for one file; null means the next step has to
    // start one.
    WebRequestPtr web;
    // Empty until the staging folder is made and again once it has been moved or deleted, so
    // cleanup has nothing to do then.
    std::string staging;
};

PackInstaller::PackInstaller() : PackInstaller(Settings{}) {}

// settings_ is declared before dialog_ and so is initialised first; dialog_ has to read from
// settings_, since the parameter has already been moved from.
PackInstaller::PackInstaller(Settings settings) : settings_(std::move(settings)), dialog_(settings_.cellularDialog) {
    // A yes lets every download that waits go; a no keeps them waiting.
    dialog_.onAnswer = [this](bool approved) {
        if (!approved) return;
        for (auto& job : jobs_) job->request->waitingForWifi = false;
    };
    std::error_code ec;
    // What an interrupted run left half-copied goes.
    fs::remove_all(IncomingRoot(), ec);
    for (auto it = fs::directory_iterator(InstalledRoot(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Install writes pack.json before moving the folder into place, so a folder without one is
        // not taken as a pack. When the packs folder does not exist, ec is set and the loop never
        // runs.
        if (Resources::IsValidId(name) && fs::is_regular_file(it->path() / kManifest)) installed_.insert(name);
    }
}

PackInstaller::~PackInstaller() {
    // Unfinished installs leave nothing behind.
    std::error_code ec;
    // The streams are closed first because some systems refuse to delete files that are still
    // open.
    for (auto& job : jobs_) {
        job->in.close();
        job->out.close();
        if (!job->staging.empty()) fs::remove_all(job->staging, ec);
    }
}

std::optional<PackInstaller::Manifest> PackInstaller::ParseManifest(const std::string& text, std::string_view name,
                                                                    std::string& error) {
    // With exceptions turned off, broken text gives a discarded value, which is tested next,
    // instead of a throw.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "it is not valid JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    // The name is optional, but one that is present must be a string equal to the pack asked for.
    if (j.contains("name") && (!j["name"].is_string() || j["name"].get<std::string>() != name)) {
        error = "it names another pack";
        return std::nullopt;
    }
    if (!j.contains("files") || !j["files"].is_array()) {
        error = "it has no \"files\" list";
        return std::nullopt;
    }
    Manifest m;
    std::set<std::string> seen;
    for (auto& f : j["files"]) {
        if (!f.is_string()) {
            error = "a file entry is not a path";
            return std::nullopt;
        }
        std::string path = f.get<std::string>(), why;
        // A path ending in a slash names a folder, which cannot be opened as a file; with no
        // reason in why, the message says "not a file path".
        if (!Resources::IsValidPath(path, &why) || path.back() == '/') {
            error = "the file '" + path + "' is refused: " + (why.empty() ? "not a file path" : why);
            return std::nullopt;
        }
        // Install writes pack.json itself as the last step; a listed one would put a manifest in
        // the staging folder before the pack is whole.
        if (path == kManifest) {
            error = "it lists itself as a file";
            return std::nullopt;
        }
        if (!seen.insert(path).second) {
            error = "the file '" + path + "' is listed twice";
            return std::nullopt;
        }
        m.files.push_back(std::move(path));
    }
    return m;
}

AssetPackRequestPtr PackInstaller::Fetch(const std::string& name) {
    // A second Fetch for a pack in progress shares its request. This also keeps two jobs from
    // using the same staging folder, which is named after the pack alone.
    for (auto& job : jobs_)
        if (job->request->name == name && !job->request->isDone) return job->request;
    auto job = std::make_unique<Job>();
    job->request = std::make_shared<AssetPackRequest>();
    job->request->name = name;
    job->request->status = "Waiting";
    std::string why;
    // The order matters: an installed pack finishes without waiting for Wi-Fi, and a bad name is
    // refused before it is used in any path. Even these quick outcomes go through the job list, so
    // the caller has the request in hand, and can set its completed callback, before Update
    // reports the result.
    if (!Resources::IsValidId(name, &why)) {
        job->finishEarly = "Refused pack name '" + name + "': " + why;
    } else if (IsInstalled(name)) {
        job->finishEarly = "";
    } else if (settings_.packFolder.empty() && settings_.baseUrl.empty()) {
        job->finishEarly = "Pack '" + name + "' has nowhere to come from: no pack folder or URL is set";
    } else if (settings_.onMobileData) {
        // An earlier yes in the dialog covered only the jobs listed at that moment, so a pack
        // fetched later on mobile data waits again.
        job->request->waitingForWifi = true;
        job->request->status = "Waiting for Wi-Fi";
    }
    AssetPackRequestPtr request = job->request;
    jobs_.push_back(std::move(job));
    return request;
}

bool PackInstaller::IsInstalled(std::string_view name) const { return installed_.count(name) > 0; }

std::vector<std::string> PackInstaller::InstalledPacks() const { return {installed_.begin(), installed_.end()}; }

std::string PackInstaller::PackFolder(std::string_view name) const {
    return IsInstalled(name) ? InstalledRoot() + "/" + std::string(name) : std::string();
}

bool PackInstaller::Remove(std::string_view name) {
    auto it = installed_.find(name);
    if (it == installed_.end()) return false;
    std::error_code ec;
    fs::remove_all(InstalledRoot() + "/" + *it, ec);
    installed_.erase(it);
    Log::Info("Pack '" + std::string(name) + "' removed");
    return !ec;
}

std::string PackInstaller::PackRoot() const {
    const std::string& root = settings_.packFolder;
    // Needs a packFolder that is not empty, as front() is undefined on an empty string;
    // StepManifest and StepCopy come here only when one is set.
    return root.front() == '/' ? root : Resources::AssetPath(root);
}

std::string PackInstaller::SourceFolder(const std::string& name) const { return PackRoot() + "/" + name; }

std::string PackInstaller::FileUrl(const std::string& name, const std::string& file) const {
    // Trailing slashes are dropped so the join has exactly one: a base ending in "packs//" with
    // pack "forest" and file "img/a b.png" ends in "packs/forest/img/a%20b.png".
    std::string base = settings_.baseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/" + EncodePath(name) + "/" + EncodePath(file);
}

void PackInstaller::Update() {
    dialog_.Update();
    // Finished jobs leave the list before anyone hears of them, so a callback may fetch again.
    std::vector<AssetPackRequestPtr> finished;
    for (size_t i = 0; i < jobs_.size(); ++i) {
        if (Step(*jobs_[i])) finished.push_back(jobs_[i]->request);
    }
    // Jobs are dropped by isDone, not by what Step returned, so a step that returns true must also
    // have set isDone, as Install and Fail do.
    jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), [](auto& j) { return j->request->isDone; }),
                jobs_.end());
    // The list holds its own references, so the requests outlive their erased jobs, and a Fetch
    // from a callback adds to jobs_ without disturbing this loop.
    for (auto& r : finished)
        if (r->completed) r->completed(*r);
}

bool PackInstaller::Step(Job& job) {
    // Comes before the Wi-Fi test and any file access: a non-empty text fails the job, an empty
    // one reports a pack that was installed already.
    if (job.finishEarly) {
        if (!job.finishEarly->empty()) return Fail(job, *job.finishEarly);
        job.request->progress = 1;
        job.request->status = "Installed";
        job.request->isDone = true;
        return true;
    }
    if (job.request->waitingForWifi) return false;
    switch (job.stage) {
        case Job::Stage::Manifest: return StepManifest(job);
        case Job::Stage::Copy: return StepCopy(job);
        case Job::Stage::Download: return StepDownload(job);
    }
    return false;
}

// Gets the manifest, checks it and prepares the staging folder. A folder source passes through in
// one call; a URL source returns false on each frame until the request is done, then goes on.
bool PackInstaller::StepManifest(Job& job) {
    const std::string& name = job.request->name;
    const bool fromFolder = !settings_.packFolder.empty();
    std::optional<std::string> text;
    if (fromFolder) {
        const std::string path = SourceFolder(name) + "/" + kManifest;
        const std::string why = NotAPlainFile(PackRoot(), name + "/" + kManifest);
        if (why == "missing") return Fail(job, "Pack '" + name + "' has no pack.json in " + SourceFolder(name));
        if (!why.empty()) return Fail(job, "Pack '" + name + "' refuses its pack.json: it is " + why);
        text = ReadWhole(path);
        if (!text) return Fail(job, "Pack '" + name + "' has no pack.json in " + SourceFolder(name));
    } else {
        if (!job.web) {
            job.request->status = "Fetching the list of files";
            job.web = Web::Get(FileUrl(name, kManifest), settings_.timeoutSeconds);
        }
        if (!job.web->isDone) return false;
        WebRequestPtr web = std::move(job.web);
        // job.web must be null before StepDownload runs below, which would otherwise take the
        // manifest's request for that of its first file. The local pointer keeps the response
        // alive meanwhile.
        job.web.reset();
        if (!web->response.ok()) {
            const std::string why = web->response.error.empty()
                                        ? "the server answered " + std::to_string(web->response.status)
                                        : web->response.error;
            return Fail(job, "Pack '" + name + "' pack.json could not be fetched: " + why);
        }
        text = web->response.body;
    }
    std::string why;
    auto manifest = ParseManifest(*text, name, why);
    if (!manifest) return Fail(job, "Pack '" + name + "' has a broken pack.json: " + why);
    // The text is kept exactly as received, and Install writes it out unchanged.
    job.manifestText = *text;
    job.files = std::move(manifest->files);

    std::error_code ec;
    if (fromFolder) {
        // Every file is checked before any is copied.
        for (auto& f : job.files) {
            const fs::path src = SourceFolder(name) + "/" + f;
            const std::string why = NotAPlainFile(PackRoot(), name + "/" + f);
            if (why == "missing") return Fail(job, "Pack '" + name + "' is missing its file '" + f + "'");
            if (!why.empty()) return Fail(job, "Pack '" + name + "' refuses its file '" + f + "': it is " + why);
            const uint64_t size = fs::file_size(src, ec);
            // A size that cannot be read counts as 0; sizes only feed the progress figure, so the
            // copy itself does not depend on them.
            job.sizes.push_back(ec ? 0 : size);
            job.totalBytes += job.sizes.back();
        }
    }
    job.staging = IncomingRoot() + "/" + name;
    // Anything left under this name goes first, so the staging folder holds only files of this
    // attempt.
    fs::remove_all(job.staging, ec);
    fs::create_directories(job.staging, ec);
    if (ec) return Fail(job, "Pack '" + name + "' could not be staged: " + ec.message());
    job.stage = fromFolder ? Job::Stage::Copy : Job::Stage::Download;
    return fromFolder ? StepCopy(job) : StepDownload(job);
}

// Copies until the files or this frame's byte budget run out. With the default budget of 4194304
// and 4096 charged for each opening, at most 1024 files are opened per frame, even if all are
// empty.
bool PackInstaller::StepCopy(Job& job) {
    const std::string& name = job.request->name;
    // At least 1, so a setting of 0 still moves forward and the buffer is never empty.
    size_t budget = std::max<size_t>(settings_.bytesPerFrame, 1);
    std::vector<char> buffer(std::min(budget, kChunk));
    while (job.index < job.files.size() && budget > 0) {
        const std::string& file = job.files[job.index];
        // An open stream means the file was begun in an earlier frame; the checks, the opening and
        // its cost are then skipped.
        if (!job.in.is_open()) {
            std::error_code ec;
            const fs::path dst = job.staging + "/" + file;
            fs::create_directories(dst.parent_path(), ec);
            // Checked again at the copy: a file may have turned into a link since the manifest step.
            if (const std::string why = NotAPlainFile(PackRoot(), name + "/" + file); !why.empty())
                return Fail(job, "Pack '" + name + "' could not copy its file '" + file + "': it is " + why);
            job.in.open(SourceFolder(name) + "/" + file, std::ios::binary);
            job.out.open(dst, std::ios::binary | std::ios::trunc);
            if (!job.in || !job.out) return Fail(job, "Pack '" + name + "' could not copy its file '" + file + "'");
            budget -= std::min(budget, kPerFileCost);
        }
        while (budget > 0) {
            job.in.read(buffer.data(), static_cast<std::streamsize>(std::min(budget, buffer.size())));
            const auto got = static_cast<size_t>(job.in.gcount());
            if (got > 0) {
                job.out.write(buffer.data(), static_cast<std::streamsize>(got));
                job.copiedBytes += got;
                budget -= std::min(budget, got);
            }
            // A read that reaches the end sets fail as well as eof, so eof has to be tested first
            // or the last part of a file would count as an error. A file that exactly fills its
            // reads shows eof only on one more read, which gets 0 bytes.
            if (job.in.eof()) break;
            if (job.in.fail()) return Fail(job, "Pack '" + name + "' could not read its file '" + file + "'");
        }
        // When the budget ran out first, eof is not set: the file stays open and index stays put
        // for the next frame.
        if (job.in.eof()) {
            job.in.close();
            job.out.close();
            // Closing flushes what is still buffered, so a full disk may show only now; testing
            // before the close could miss it.
            if (job.out.fail()) return Fail(job, "Pack '" + name + "' could not write its file '" + file + "'");
            job.out.clear();
            job.in.clear();
            ++job.index;
        }
    }
    // Progress goes by bytes, or by files when the total is 0: 2 of 8 empty files gives 0.25.
    job.request->progress =
        job.totalBytes > 0 ? static_cast<float>(static_cast<double>(job.copiedBytes) / static_cast<double>(job.totalBytes))
                           : static_cast<float>(job.index) / static_cast<float>(std::max<size_t>(job.files.size(), 1));
    // A source file that grew after its size was taken can push the copied bytes past the total.
    job.request->progress = std::min(job.request->progress, 1.0f);
    job.request->status = "Copying " + std::to_string(job.index) + " of " + std::to_string(job.files.size());
    if (job.index < job.files.size()) return false;
    return Install(job);
}

// Downloads one file at a time: a call starts a request, polls it or takes its result. The frame
// that completes the last file still returns false, and Install runs on the next Update.
bool PackInstaller::StepDownload(Job& job) {
    const std::string& name = job.request->name;
    if (job.index < job.files.size()) {
        const std::string& file = job.files[job.index];
        if (!job.web) {
            std::error_code ec;
            const fs::path dst = job.staging + "/" + file;
            fs::create_directories(dst.parent_path(), ec);
            job.web = Web::Download(FileUrl(name, file), dst.string(), settings_.timeoutSeconds);
        }
        const size_t n = job.files.size();
        // With index 1 of 4 files and the current one half done this gives (1 + 0.5) / 4 = 0.375,
        // shown as "Downloading 2 of 4".
        job.request->progress = (static_cast<float>(job.index) + Clamp01(job.web->progress)) / static_cast<float>(n);
        job.request->status = "Downloading " + std::to_string(job.index + 1) + " of " + std::to_string(n);
        if (!job.web->isDone) return false;
        WebRequestPtr web = std::move(job.web);
        job.web.reset();
        if (!web->response.ok()) {
            const std::string why = web->response.error.empty()
                                        ? "the server answered " + std::to_string(web->response.status)
                                        : web->response.error;
            return Fail(job, "Pack '" + name + "' file '" + file + "' could not be downloaded: " + why);
        }
        ++job.index;
        job.request->progress = static_cast<float>(job.index) / static_cast<float>(n);
        return false;
    }
    return Install(job);
}

bool PackInstaller::Install(Job& job) {
    const std::string& name = job.request->name;
    // The manifest goes in last: a folder with one is a whole pack.
    if (!Resources::WriteFileAtomic(job.staging + "/" + kManifest, job.manifestText))
        return Fail(job, "Pack '" + name + "' could not write its pack.json");
    std::error_code ec;
    const std::string target = InstalledRoot() + "/" + name;
    fs::create_directories(InstalledRoot(), ec);
    // A rename onto a folder that has files in it fails, and one without a manifest may be there
    // although installed_ does not know it.
    fs::remove_all(target, ec);
    fs::rename(job.staging, target, ec);
    if (ec) return Fail(job, "Pack '" + name + "' could not be moved into place: " + ec.message());
    // The folder has moved, so there is no staging left for later cleanup to delete.
    job.staging.clear();
    installed_.insert(name);
    job.request->progress = 1;
    job.request->status = "Installed";
    job.request->isDone = true;
    Log::Info("Pack '" + name + "' installed (" + std::to_string(job.files.size()) + " files)");
    return true;
}

bool PackInstaller::Fail(Job& job, const std::string& error) {
    job.in.close();
    job.out.close();
    if (job.web) job.web->Abort();
    job.web.reset();
    if (!job.staging.empty()) {
        std::error_code ec;
        fs::remove_all(job.staging, ec);
        job.staging.clear();
    }
    Log::Error(error);
    job.request->failed = true;
    job.request->error = error;
    job.request->status = "Failed: " + error;
    job.request->isDone = true;
    return true;
}

}  // namespace engine
