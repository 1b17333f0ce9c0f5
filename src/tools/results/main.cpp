// brusvel-results: shows, checks, exports, imports and recovers the game's results file from the command line.

#include "platform/FileLocations.h"
#include "tools/ToolLanguage.h"
#include "tools/results/ResultsTool.h"

#include <exception>
#include <iostream>

using namespace brusvel;

int main(int argc, char** argv)
{
    try {
        ChooseToolLanguage();
        // The program name in argv[0] is left out of the arguments.
        const int status =
            RunResultsTool({argv + 1, argv + argc}, ProgramResultsFilePath(), {std::cin, std::cout, std::cerr});
        // A failed write can stay hidden in the buffer, so the flush comes before the test of the
        // stream; a full disk then gives ExitFailure even when the tool itself returned success.
        std::cout.flush();
        if (!std::cout) {
            std::cerr << Say(BRUSVEL_PHRASE("ResultsTool", "brusvel-results: не удалось вывести результат.")) << '\n';
            return ExitFailure;
        }
        return status;
    } catch (const std::exception& error) {
        std::cerr << SayError(error) << '\n';
        return ExitFailure;
    }
}
