// What a password costs per character, next to what a character cost when
// every character's stream was seeded in full: one MT19937 seeding and one
// regeneration of the 624 words.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <span>
#include <string>

#include "generator/options.h"
#include "generator/password_generator.h"
#include "generator/random_source.h"
#include "platform/guid.h"

namespace {

constexpr int kLengths[] = {15, 100};

// The full seeding, written out as the reference does it: every character
// paid this before the twister was computed lazily.
uint32_t Twisted(uint32_t current, uint32_t next, uint32_t far) {
  const uint32_t y = (current & 0x80000000u) | (next & 0x7FFFFFFFu);
  return far ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
}

void BM_FullSeeding(benchmark::State& state) {
  uint32_t seed = 1;
  std::array<uint32_t, 624> mt;
  for (auto _ : state) {
    mt[0] = seed++;
    for (uint32_t i = 1; i < 624; ++i) mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + i;
    int i = 0;
    for (; i < 624 - 397; ++i) mt[i] = Twisted(mt[i], mt[i + 1], mt[i + 397]);
    for (; i < 623; ++i) mt[i] = Twisted(mt[i], mt[i + 1], mt[i + 397 - 624]);
    mt[623] = Twisted(mt[623], mt[0], mt[396]);
    benchmark::DoNotOptimize(mt[0]);
  }
}
BENCHMARK(BM_FullSeeding);

// A new seed word and one draw, with no stirs announced: the lazy twister
// alone, one stream at a time.
void BM_FirstDrawAfterSeeding(benchmark::State& state) {
  // Drops the GUIDs that a password benchmark run before this one left
  // fetched: with those, every new seed word here would be a stream the
  // source did not foresee, and it would seed a batch of lanes afresh.
  SetGuidSource({});
  uint32_t seed = 1;
  for (auto _ : state) {
    RngSeed = seed++;
    benchmark::DoNotOptimize(NextRandomWord());
  }
}
BENCHMARK(BM_FirstDrawAfterSeeding);

// The same work on the standard library's MT19937, for comparison only:
// its engine works on 64-bit words here and is slower than the full seeding.
void BM_StdMt19937Seeding(benchmark::State& state) {
  uint32_t seed = 1;
  for (auto _ : state) {
    std::mt19937 twister(seed++);
    benchmark::DoNotOptimize(twister());
  }
}
BENCHMARK(BM_StdMt19937Seeding);

// GUIDs from the kernel in one read, as the stirs fetch them: one at a time
// when none are announced, up to a batch of 128 ahead when they are.
void BM_KernelGuids(benchmark::State& state) {
  std::array<std::array<uint8_t, 16>, 128> guids;
  const auto batch = std::span(guids).first(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    platform::NewGuids(batch);
    benchmark::DoNotOptimize(guids.data());
  }
}
BENCHMARK(BM_KernelGuids)->Arg(1)->Arg(128);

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
  const auto full = ns.find("BM_FullSeeding");
  if (full == ns.end()) return;
  std::printf("\nfull seeding (623 seeding steps + 624 twists): %.0f ns\n", full->second);
  if (const auto first = ns.find("BM_FirstDrawAfterSeeding"); first != ns.end())
    std::printf("first draw after a seeding, one stream: %.0f ns\n", first->second);
  for (const int batch : {1, 128})
    if (const auto guids = ns.find("BM_KernelGuids/" + std::to_string(batch)); guids != ns.end())
      std::printf("kernel GUIDs, %3d in one read: %.0f ns per GUID\n", batch,
                  guids->second / batch);
  std::printf("per character = password cost / N; ratio = full seeding / per character\n");
  for (const char* name : {"BM_GeneratePassword", "BM_GeneratePasswordFedGuids"}) {
    for (int length : kLengths) {
      const auto it = ns.find(std::string(name) + "/" + std::to_string(length));
      if (it == ns.end()) continue;
      std::printf("%-28s N = %3d: %9.0f ns, per character %6.0f ns, ratio %.1f\n", name, length,
                  it->second, it->second / length, full->second * length / it->second);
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
