// brusvel-results: shows, checks, exports, imports and recovers the game's results file from the command line.

#include "results/ResultsLocation.h"
#include "tools/results/ResultsTool.h"
#include "tools/results/ToolDialogs.h"

#include <exception>
#include <iostream>

using namespace brusvel;

int main(int argc, char** argv)
{
    try {
        // The store names the file, so the tool finds exactly the file that the game beside it reads.
        TToolDialogs dialogs;
        const TFileResults gameResults(ProgramResultsDirectory(), dialogs);
        const int status = RunResultsTool({argv + 1, argv + argc}, gameResults.FilePath(),
                                          {std::cin, std::cout, std::cerr});
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "brusvel-results: не удалось вывести результат.\n";
            return ExitFailure;
        }
        return status;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return ExitFailure;
    }
}
