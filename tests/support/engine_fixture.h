#pragma once
// Shared set-up for engine and game tests: a fresh world on the virtual
// clock, a private temporary data folder, and frame stepping.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace testing_support {

// A temporary folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Writes bytes to a file, creating folders on the way.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
// The repository's assets folder.
std::string AssetsDir();

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shuts the app down and starts it again on the same data folder, as a player
    // quitting and coming back would.
    void Restart();

    // Runs n whole frames of the loop (1/60 s each on the virtual clock).
    void Step(int n = 1);
    // Runs frames until pred holds or maxFrames pass; true when it held.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);
    // The same for work that takes real time (loopback servers, files): frames with a
    // short sleep between them, for at most this many real seconds.
    bool StepUntilReal(const std::function<bool()>& pred, double maxSeconds = 10);

    TempDir data_;
};

}  // namespace testing_support
