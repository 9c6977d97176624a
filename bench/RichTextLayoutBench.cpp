#include "Core/Widget/KWRichText.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One run of N words on a widget 40 points wide, a word a line: the layout should grow in
// proportion to N (each line once measuring only what that line reaches).
void BM_RichTextNarrowLayout(benchmark::State& state)
{
    engine::Director::resetForTests();
    std::string markup;
    for (int i = 0; i < state.range(0); ++i) {
        markup += i == 0 ? "word" : " word";
    }
    for (auto _ : state) {
        KWRichText* text = KWRichText::createWithXML(markup);
        text->setContentSize(engine::Size(40.0f, 0.0f));
        text->ignoreContentAdaptWithSize(false);
        text->formatText();
        benchmark::DoNotOptimize(text->getProtectedChildren().size());
        engine::AutoreleasePool::getInstance().clear();
    }
    state.SetComplexityN(state.range(0));
    engine::Director::resetForTests();
}

BENCHMARK(BM_RichTextNarrowLayout)->Arg(400)->Arg(1600)->Arg(3200)->Complexity();

} // namespace
