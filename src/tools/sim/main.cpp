// The game's rules at full speed with a built-in player: games, a GIF of one game, replays of the history.

#include "tools/ToolLanguage.h"
#include "tools/sim/SimCommandLine.h"

#include <iostream>

int main(int argc, char** argv)
{
    brusvel::ChooseToolLanguage();
    return brusvel::sim::RunSim(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
