/*
 * Starts another program, waits for it to end and hands back its exit code. The public functions
 * differ only in what they pass to Spawn: extra environment entries and files for the two output
 * streams. RunSelf uses this to run chosen tests of the same binary in a process of their own.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace testing_support {

namespace {

// Blocks until the child ends. Returns its exit code, or -1 if args is empty, the start or the
// wait fails, or a signal ended the child.
int Spawn(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& extra,
          const std::string& stdoutPath, const std::string& stderrPath = {}) {
    if (args.empty()) return -1;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    for (auto& [k, v] : extra) env.push_back(k + "=" + v);
    // The pointers lead into the strings of env, so they are collected only once env is complete;
    // adding to it later could move the strings.
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    // argv needs writable char pointers and args is const, hence the copy.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // An empty path adds no redirection, and the child then writes to the same stream as this
    // process.
    if (!stdoutPath.empty())
        posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!stderrPath.empty())
        posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // No search through PATH takes place, so the first argument has to be a path to the program.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunProcess(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& extra) {
    return Spawn(args, extra, {});
}

int RunProcessToFile(const std::vector<std::string>& args, const std::string& stdoutPath,
                     const std::vector<std::pair<std::string, std::string>>& extra) {
    return Spawn(args, extra, stdoutPath);
}

int RunProcessToFiles(const std::vector<std::string>& args, const std::string& stdoutPath,
                      const std::string& stderrPath) {
    return Spawn(args, {}, stdoutPath, stderrPath);
}

int RunSelf(const std::string& gtestFilter, const std::vector<std::pair<std::string, std::string>>& env) {
    // On Linux this link leads to the running program itself, so the test binary needs no
    // knowledge of its own location.
    return RunProcess({"/proc/self/exe", "--gtest_filter=" + gtestFilter}, env);
}

}  // namespace testing_support
