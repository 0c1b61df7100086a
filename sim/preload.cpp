// Start-up of the preloaded simulator: devices from HIDSIM_SCENARIO (a default
// keyboard without it) and the control channel on HIDSIM_CONTROL.
#include "hidsim.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

// Programs the simulated one starts (a key can launch any program) run on the
// real hidapi, and do not read the control channel.
void keepChildrenOffTheBus()
{
    const char *preload = std::getenv("LD_PRELOAD");
    if (!preload)
        return;
    std::istringstream entries(preload);
    std::string entry, rest;
    while (std::getline(entries, entry, ':'))
        if (!entry.empty() && entry.find("libhidsim_preload") == std::string::npos)
            rest += (rest.empty() ? "" : ":") + entry;
    if (rest.empty())
        unsetenv("LD_PRELOAD");
    else
        setenv("LD_PRELOAD", rest.c_str(), 1);
}

__attribute__((constructor)) void startSimulatedBus()
{
    keepChildrenOffTheBus();
    hidsim::keepWritesInMemory(false); // nobody reads it here, and a demo runs for hours
    try {
        const char *scenario = std::getenv("HIDSIM_SCENARIO");
        if (scenario && *scenario)
            hidsim::loadScenarioFile(scenario);
        else
            hidsim::addDevice(hidsim::DeviceConfig::keyboard());
    } catch (const std::exception &e) {
        // Running on with other devices than the scenario asks for would mislead.
        std::fprintf(stderr, "%s\n", e.what());
        std::_Exit(2);
    }
    std::string error;
    // What the devices store (the serial number the program gives them) outlives the run.
    const char *state = std::getenv("HIDSIM_STATE");
    if (state && *state && !hidsim::useStateFile(state, &error))
        std::fprintf(stderr, "hidsim: %s\n", error.c_str());
    const char *control = std::getenv("HIDSIM_CONTROL");
    if (control && *control && !hidsim::startControl(control, &error))
        std::fprintf(stderr, "hidsim control: %s\n", error.c_str());
}

__attribute__((destructor)) void stopSimulatedBus()
{
    hidsim::stopControl();
}

} // namespace
