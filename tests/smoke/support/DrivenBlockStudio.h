#pragma once
// BlockStudio's own application on the real backend, driven step by step
// by a smoke test's driver (see DrivenProgram.h).
#include "DrivenProgram.h"

#include "app/CTamblePCApp.h"

template <class Driver>
int RunDrivenBlockStudio(const char* runtimeName, std::vector<std::string> arguments = {})
{
    return RunDrivenProgram<CTamblePCApp, Driver>("BlockStudio", runtimeName, std::move(arguments));
}

template <class Driver>
void ExpectCleanDrivenRun(const char* runtimeName, std::vector<std::string> arguments = {})
{
    ExpectCleanProgramRun<CTamblePCApp, Driver>("BlockStudio", runtimeName, std::move(arguments));
}
