/*
 * Runs the game binary with popen, reading its standard output from the pipe while the shell sends
 * standard error to a temporary file. That file is read back once the process has ended, then
 * deleted.
 */
#include "support/run_game.hpp"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

std::vector<std::string> GameRun::errLines() const {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

GameRun RunGame(const std::string& args, const std::string& before) {
    static int counter = 0;
    // The process id separates test processes running side by side, and the counter separates
    // calls within one process.
    const auto errFile = std::filesystem::temp_directory_path() / ("evac-run-" + std::to_string(::getpid()) +
                                                                   "-" + std::to_string(counter++) + ".err");
    const std::string command =
        before + " " + std::string(EVAC_BINARY) + " " + args + " 2>'" + errFile.string() + "'";
    GameRun r;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            r.out.append(buffer.data(), n);
        // pclose waits for the command to end, so the error file is complete before it is read.
        const int raw = ::pclose(pipe);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::ifstream in(errFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    r.err = text.str();
    std::error_code ec;
    std::filesystem::remove(errFile, ec);
    return r;
}
