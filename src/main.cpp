/*
 * Hands the command line to the game and returns its result.
 */
#include "level/game_main.hpp"

int main(int argc, char** argv) {
    return game::RunGame(argc, argv);
}
