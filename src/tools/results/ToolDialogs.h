#pragma once

#include "results/FileResults.h"

namespace brusvel {

// The store's questions, answered without windows: the tool only notes that a file was malformed, and never
// asks for a name or shows a table.
class TToolDialogs : public IResultsDialogs {
public:
    bool Malformed = false;

    void ShowMalformedFile() override { Malformed = true; }
    bool EditName(std::string&) override { return false; }
    int ShowTable(TFileResults&) override { return 0; }
};

} // namespace brusvel
