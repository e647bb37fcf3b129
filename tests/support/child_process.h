#pragma once
// Runs a program (or this test binary again) as a separate process, for tests
// of what survives a process ending.
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Runs argv[0] with the arguments and this process's environment plus extra
// variables; the exit code, or -1 when it did not start or did not exit.
int RunProcess(const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& env = {});

// The same, with the program's standard output written to a file.
int RunProcessToFile(const std::vector<std::string>& argv, const std::string& stdoutPath,
                     const std::vector<std::pair<std::string, std::string>>& env = {});

// The same, with its standard error written to a file too.
int RunProcessToFiles(const std::vector<std::string>& argv, const std::string& stdoutPath,
                      const std::string& stderrPath);

// This test binary again, running only the tests of the filter.
int RunSelf(const std::string& gtestFilter, const std::vector<std::pair<std::string, std::string>>& env);

}  // namespace testing_support
