/*
 * Times the loading of 5,000 defines through ConfigManager and DefineManager, next to a bare parse
 * of the same JSON text by nlohmann::json. The loader serves text from memory, so no disk access
 * enters the figures.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "base/format.h"
#include "base/type_registry.h"
#include "common/defines/config_manager.h"
#include "common/defines/define_manager.h"
#include "common/defines/value_param.h"
#include "sample/app/host/json_config_serializer.h"

namespace Wallkeep {
namespace {

constexpr int DefineCount = 5000;

enum class Stacking { Replace, Refresh };
WALLKEEP_ENUM(Stacking, Replace, Refresh);

struct AuraDefine : Define {
    float Duration = 0.0f;
    int MaxCount = 0;
    Stacking Stacks{};
    std::vector<std::string> Buffs;
    std::vector<FloatParam> FloatParams;

    static void DescribeFields(FieldTable<AuraDefine>& fields) {
        fields.Base<Define>();
        WALLKEEP_FIELD(fields, Duration);
        WALLKEEP_FIELD(fields, MaxCount);
        WALLKEEP_FIELD(fields, Stacks);
        WALLKEEP_FIELD(fields, Buffs);
        WALLKEEP_FIELD(fields, FloatParams);
    }
};

// Builds one JSON object with an entry per define. The prefix {1} opens the object at i = 0 and is
// a comma afterwards, so the text runs {"Aura_0": {...},"Aura_1": {...} and the last brace is
// added on return. Doubled braces are literal ones to Format.
std::string MakeDefineFile() {
    std::string text;
    for (int i = 0; i < DefineCount; ++i) {
        text += Format(R"({1}"Aura_{0}": {{
  "DisplayName": "Aura_Name_{0}", "EntityType": "Game.Auras.SlowingAura", "IsVisible": true,
  "Duration": 2.5, "MaxCount": {0}, "Stacks": "Refresh", "Buffs": ["Slow_{0}", "Chill"],
  "FloatParams": [{{"Name": "Share", "Value": 0.25}}, {{"Name": "Range", "Value": 4}}]}})",
                       i, i == 0 ? "{" : ",");
    }
    return text + "}";
}

struct OneFileLoader final : IConfigLoader {
    // Ignores the path asked for and returns a copy of the text, which was built once with the
    // loader.
    std::optional<std::string> Load(std::string_view) override { return Text; }

    std::string Text = MakeDefineFile();
};

void LoadFiveThousandDefines(benchmark::State& state) {
    TypeRegistry::Instance()
        .AddModule("Game")
        .Add<AuraDefine, Define>("Game.AuraDefine")
        .With(DefineAttribute("AuraDefines.json"));
    ConfigManager::Instance().Start(std::make_shared<OneFileLoader>(),
                                    std::make_shared<Sample::JsonConfigSerializer>());
    DefineManager& defines = DefineManager::Instance();
    defines.Start();
    for (auto _ : state) {
        // Start ran once, outside the loop, so the loading that is timed has to come from asking
        // for the count. Stop then ends the iteration, so that the next one has to load again.
        if (defines.GetDefineCount<AuraDefine>() != DefineCount) {
            state.SkipWithError("Defines were lost.");
        }
        defines.Stop();
    }
    // The registry and both managers are shared by the whole process, so what was set up here
    // would otherwise reach later benchmarks.
    ResetProcessState();
}
BENCHMARK(LoadFiveThousandDefines)->Unit(benchmark::kMillisecond);

void ParseTheSameTextWithTheJsonLibrary(benchmark::State& state) {
    const std::string text = MakeDefineFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
}
BENCHMARK(ParseTheSameTextWithTheJsonLibrary)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Wallkeep
