// What the words cost: setting up a language's lettering (choosing its catalogue, finding its
// typeface through fontconfig, fitting and drawing every text) as the program does once before
// its first screen, the first time in the process (fontconfig reads its caches then) and again;
// and composing the whole main screen with its words and without them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchProgram.h"
#include "text/BookWords.h"
#include "text/TtfTypesetter.h"

namespace cg {
namespace {

const char* const kLanguages[] = {"en", "fr", "ru", "ar", "zh_CN"};

void SetUp(benchmark::State& state) {
    const std::string language = kLanguages[state.range(0)];
    for (auto _ : state) {
        HeadlessPlatform platform;
        Window window(platform);
        TtfTypefaces typefaces;
        const BookWords words(window, &typefaces, language, CG_BIN_DIR);
        benchmark::DoNotOptimize(words.Lettering());
    }
    state.SetLabel(language);
}
// Registered first, so that it runs before any other use of fontconfig in the process.
BENCHMARK(SetUp)->Name("Words/FirstSetUpInProcess")->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SetUp)->Name("Words/SetUp")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The whole main screen composed, as after an expose, with the book's words or without.
void MainScreenFrame(benchmark::State& state) {
    HeadlessPlatform platform;
    SilentSoundPlayer sound;
    SilentMusicSystem music;
    NoPrinter printer;
    bench::NoShell shell;
    TtfTypefaces typefaces;
    Services services{platform, sound, music, printer, shell, CG_BIN_DIR};
    if (state.range(0) == 1) services.typefaces = &typefaces;
    Application app(services);
    app.Start();
    for (auto _ : state) {
        app.window().Invalidate();
        app.window().RenderNow();
    }
    state.SetLabel(state.range(0) == 1 ? "with words" : "without words");
}
BENCHMARK(MainScreenFrame)->Name("Words/MainScreenFrame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cg
