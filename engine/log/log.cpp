/*
 * Sends a log line to the live captures, to stderr if its level is high enough, and to a file if
 * one is open. Info, Warning and Error go through Write. Captures form a linked list through
 * previous_, headed by g_capture, which their constructor and destructor push and pop.
 */
#include "engine/log/log.h"

#include <cstdio>
#include <fstream>

namespace engine {

namespace {
LogCapture* g_capture = nullptr;
std::ofstream g_file;
LogLevel g_consoleLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view text) {
    // Walks from the innermost capture outwards, so with two nested captures a line is stored in
    // both, whatever the console level.
    for (LogCapture* c = g_capture; c; c = c->previous_) c->entries_.push_back({level, std::string(text)});
    if (level >= g_consoleLevel) {
        // A string_view need not end in a null, so its length goes along as the precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (g_file.is_open()) {
        g_file << Prefix(level) << text << '\n';
        g_file.flush();  // nothing lost on a crash
    }
}
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void SetFile(const std::string& path) {
    if (g_file.is_open()) g_file.close();
    if (!path.empty()) g_file.open(path, std::ios::app);
}
void SetConsoleLevel(LogLevel level) { g_consoleLevel = level; }
}  // namespace Log

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
// Pops by restoring the head, so captures must end in the reverse order of their making.
LogCapture::~LogCapture() {
    // Captures nest like a stack.
    g_capture = previous_;
}

bool LogCapture::Contains(std::string_view text) const {
    for (auto& e : entries_)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (auto& e : entries_)
        if (e.level == level && e.text.find(text) != std::string::npos) return true;
    return false;
}
int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& e : entries_) n += e.level == level;
    return n;
}

}  // namespace engine
