// What a password costs next to the floor that its drawing cannot go below:
// every character starts a freshly seeded stream, that is one full MT19937
// seeding plus one regeneration of the 624 words.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "generator/options.h"
#include "generator/password_generator.h"
#include "generator/random_source.h"
#include "platform/guid.h"

namespace {

constexpr int kLengths[] = {15, 100};

// The floor: a new seed word and one draw make our random source seed in
// full and regenerate the 624 words, as each character's first draw does.
void BM_Floor(benchmark::State& state) {
  uint32_t seed = 1;
  for (auto _ : state) {
    RngSeed = seed++;
    benchmark::DoNotOptimize(NextRandomWord());
  }
}
BENCHMARK(BM_Floor);

// The same work on the standard library's MT19937, for comparison only:
// its engine works on 64-bit words here and is slower than the floor.
void BM_StdMt19937Seeding(benchmark::State& state) {
  uint32_t seed = 1;
  for (auto _ : state) {
    std::mt19937 twister(seed++);
    benchmark::DoNotOptimize(twister());
  }
}
BENCHMARK(BM_StdMt19937Seeding);

// One GUID from the kernel, which every stir asks for.
void BM_KernelGuid(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::NewGuid());
}
BENCHMARK(BM_KernelGuid);

// The start options, with the length fixed at the argument.
void GeneratePasswords(benchmark::State& state) {
  const auto length = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    TDadIzi options{length, length, true, true, true, false, true, {}};
    std::string password = GeneratePassword(options);
    benchmark::DoNotOptimize(password.data());
  }
}

// GUIDs from the kernel, as the program draws them.
void BM_GeneratePassword(benchmark::State& state) {
  SetGuidSource({});
  GeneratePasswords(state);
}
BENCHMARK(BM_GeneratePassword)->Arg(kLengths[0])->Arg(kLengths[1]);

// GUIDs from a counter, which leaves out the system call and shows the
// generator's own share.
void BM_GeneratePasswordFedGuids(benchmark::State& state) {
  uint32_t k = 0;
  SetGuidSource([&k] {
    ++k;
    return std::array<uint8_t, 16>{static_cast<uint8_t>(k), static_cast<uint8_t>(k >> 8),
                                   static_cast<uint8_t>(k >> 16), static_cast<uint8_t>(k >> 24)};
  });
  GeneratePasswords(state);
  SetGuidSource({});
}
BENCHMARK(BM_GeneratePasswordFedGuids)->Arg(kLengths[0])->Arg(kLengths[1]);

// Keeps the CPU time per iteration of every benchmark (the median when
// repetitions are asked for): it counts the time spent in the kernel for the
// GUIDs and not the time other processes on the machine take.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration && !medianSeen_.count(run.run_name.str()))
        nsPerIteration_[run.run_name.str()] = run.GetAdjustedCPUTime() * Factor(run.time_unit);
      if (median) {
        medianSeen_[run.run_name.str()] = true;
        nsPerIteration_[run.run_name.str()] = run.GetAdjustedCPUTime() * Factor(run.time_unit);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  const std::map<std::string, double>& NsPerIteration() const { return nsPerIteration_; }

 private:
  static double Factor(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond:
        return 1e9;
      case benchmark::kMillisecond:
        return 1e6;
      case benchmark::kMicrosecond:
        return 1e3;
      case benchmark::kNanosecond:
        return 1;
    }
    return 1;
  }

  std::map<std::string, double> nsPerIteration_;
  std::map<std::string, bool> medianSeen_;
};

void PrintRatios(const std::map<std::string, double>& ns) {
  const auto floor = ns.find("BM_Floor");
  if (floor == ns.end()) return;
  std::printf("\nfloor (one seeding + one regeneration): %.0f ns\n", floor->second);
  if (const auto guid = ns.find("BM_KernelGuid"); guid != ns.end())
    std::printf("kernel GUID: %.0f ns\n", guid->second);
  std::printf("ratio = password cost / (N x floor); goal: within 1.10\n");
  std::printf("(the stir before the shuffle seeds once more, so at least (N + 1) / N)\n");
  for (const char* name : {"BM_GeneratePassword", "BM_GeneratePasswordFedGuids"}) {
    for (int length : kLengths) {
      const auto it = ns.find(std::string(name) + "/" + std::to_string(length));
      if (it == ns.end()) continue;
      std::printf("%-28s N = %3d: %9.0f ns, ratio %.3f (at least %.3f)\n", name, length, it->second,
                  it->second / (length * floor->second), (length + 1.0) / length);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintRatios(reporter.NsPerIteration());
  return 0;
}
