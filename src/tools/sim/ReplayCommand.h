#pragma once

#include <ostream>

namespace brusvel::sim {

struct TSimCommand;

// --replay: plays a game of the history again through the rules, says whether it came out as recorded and, with
// --gif, records it. 0 when it did (and the GIF was written), 1 otherwise.
int RunReplay(const TSimCommand& command, std::ostream& out, std::ostream& err);

} // namespace brusvel::sim
