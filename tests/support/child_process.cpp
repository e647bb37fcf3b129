#include "tests/support/child_process.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace testing_support {

int RunProcess(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& extra) {
    if (args.empty()) return -1;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    for (auto& [k, v] : extra) env.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunSelf(const std::string& gtestFilter, const std::vector<std::pair<std::string, std::string>>& env) {
    return RunProcess({"/proc/self/exe", "--gtest_filter=" + gtestFilter}, env);
}

}  // namespace testing_support
