#pragma once
#include <string>
#include <vector>

// Runs the built game (EVAC_BINARY) through the shell, as a person would type it.
struct GameRun {
    int status = -1;  // exit status; -1 when the program did not exit normally
    std::string out;  // standard output
    std::string err;  // standard error
    // The lines of standard error.
    std::vector<std::string> errLines() const;
};

// `args` are shell words after the program's name; `before` goes in front of the program (for example
// "env -u DISPLAY").
GameRun RunGame(const std::string& args, const std::string& before = {});
