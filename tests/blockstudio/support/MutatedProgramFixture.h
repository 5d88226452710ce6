#pragma once
// Loads of damaged program files into one open program: each file is either
// read whole (and the program it gives can be written again) or refused
// with a message, leaving the open program exactly as it was.
#include "ProgramFileFixture.h"

#include <string>
#include <vector>

class MutatedProgramFixture : public ProgramFileFixture {
protected:
    // Feeds every input to the same open program and checks the outcome of
    // each; a failure names the input's index.
    void ExpectEachReadWholeOrRefused(const std::vector<std::string>& inputs);
};
