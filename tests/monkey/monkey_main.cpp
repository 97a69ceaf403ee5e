// rungle_monkey: random play under the headless driver, to find crashes and hangs that no script
// thought of (run it in the sanitizer build). Reports the actions sent, the wins reached and the
// screens seen; exits 0 when the run ended with no fault the monkey could see.
//   rungle_monkey [--actions N] [--seed S] [--data DIR] [--script-out FILE]
// --script-out writes every action as a driver script: `rungle --headless --script FILE --data
// DIR2` replays the run (on a fresh data folder, with the same seed: --seed S).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "platform/Haptics.h"
#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backends/headless/Driver.h"
#include "platform/backends/headless/HeadlessAudio.h"
#include "platform/backends/headless/Screenshot.h"
#include "tests/monkey/Monkey.h"

int main(int argc, char** argv) {
    using namespace rungle;
    long actions = 3000;
    unsigned seed = 1;
    std::string data = "monkey-data", scriptOut;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--actions") actions = std::atol(v.c_str());
        else if (a == "--seed") seed = unsigned(std::strtoul(v.c_str(), nullptr, 10));
        else if (a == "--data") data = v;
        else if (a == "--script-out") scriptOut = v;
        else return std::fprintf(stderr, "rungle_monkey: unknown option %s\n", a.c_str()), 2;
    }
    if (argc % 2 == 0 || actions <= 0) return std::fprintf(stderr, "rungle_monkey: [--actions N] [--seed S] [--data DIR] [--script-out FILE]\n"), 2;

    AudioMixer::Get().SetDevice(std::make_unique<HeadlessAudio>());
    Haptics::SetDevice(std::make_unique<HeadlessHaptics>());
    Log::SetEcho(LogEcho::Off);
    AppOptions options;
    options.dataFolder = data;
    options.headless = true;
    options.seed = seed;
    App app(options);
    DriverHooks hooks{[&] { app.Boot(); }, [&] { app.Shutdown(); },
                      [](const std::string& path) { return Screenshot::Save(path); },
                      [](Bitmap& frame) { return Screenshot::Render(frame); }};
    app.Boot();
    std::ofstream script;
    if (!scriptOut.empty()) script.open(scriptOut);
    std::ostringstream driverOut;  // dumps and echoes; the monkey sends none
    Driver driver(hooks, 1.0f / 60.0f, driverOut);
    Monkey monkey(driver, seed, script.is_open() ? &script : nullptr);
    const bool ran = monkey.Run(actions);
    const int errors = Log::ErrorCount();
    app.Shutdown();

    const Monkey::Figures& f = monkey.figures();
    std::printf("monkey: seed %u, %ld actions (%ld taps, %ld on buttons; %ld keys; %ld waits; %ld restarts), "
                "%ld words typed from a shortest chain, %ld wins reached, %d error lines logged\n",
                seed, f.actions, f.taps, f.buttonTaps, f.keys, f.waits, f.restarts, f.solvedWords, f.wins, errors);
    std::printf("monkey: %zu screens seen:", f.screens.size());
    for (const std::string& s : f.screens) std::printf(" %s", s.c_str());
    std::printf("\n");
    return ran ? 0 : 1;
}
