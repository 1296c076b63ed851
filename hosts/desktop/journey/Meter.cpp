/*
 * Gathers what each frame costs from a mark onwards and boils it down to one number on request.
 * Work passed to `time` adds processor time, wall time and instructions to running sums, which
 * `endFrame` moves into per-frame lists before it times the reference work. Until the first mark,
 * work runs unmeasured and nothing is recorded. Readings look a measure up by name; some need no
 * mark, while others fail unless a frame has ended since it.
 */
#include "hosts/desktop/journey/Meter.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <utility>

#include "engine/draw/PendingImage.h"
#include "engine/draw/Shader.h"
#include "hosts/desktop/journey/HeapCount.h"
#include "hosts/desktop/journey/Instructions.h"
#include "hosts/desktop/journey/ReferenceWork.h"
#include "hosts/desktop/journey/Script.h"

namespace journey {
namespace {

double millisecondsOf(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// A number in one of the kernel's lines about this process, counted from 1.
double processField(const char* file, int position) {
  std::ifstream fields(file);
  std::string field;
  for (int i = 0; i < position; ++i) fields >> field;
  return std::stod(field);
}

// Passes the number through, but fails in a build that does not count the heap, so that a
// meaningless figure is never reported as a measurement.
double counted(size_t heapBytes) {
  if (!heap::isCounted()) throw Failure("this build does not count the heap");
  return static_cast<double>(heapBytes);
}

// The second field is the resident set in pages. The page size does not matter, as the number is
// only ever divided by another of its kind.
double residentPages() { return processField("/proc/self/statm", 2); }

double millisecondsSinceProcessStart() {
  // Field 22 is the start of the process in clock ticks after boot, hence the clock that also
  // counts from boot. At 100 ticks a second, 250 ticks are 2500 ms.
  const double startTicks = processField("/proc/self/stat", 22);
  return millisecondsOf(CLOCK_BOOTTIME) - startTicks * 1e3 / sysconf(_SC_CLK_TCK);
}

/// The children are the runs before a restart.
double peakMebibytes() {
  rusage own{};
  rusage children{};
  getrusage(RUSAGE_SELF, &own);
  getrusage(RUSAGE_CHILDREN, &children);
  // The kernel gives the peak of the largest child, not a sum over them, so the greater of the two
  // is the peak of the whole journey. Linux counts it in KiB.
  return std::max(own.ru_maxrss, children.ru_maxrss) / 1024.0;
}

}  // namespace

void Meter::mark(instructions::Threads threads) {
  // What was queued before belongs to what came before; left to the workers, it would fall on
  // either side of the mark as the machine's load has them run sooner or later.
  engine::PendingImage::awaitWorkers();
  m_isMarked = true;
  m_markedMemory = residentPages();
  m_markedHeap = static_cast<double>(heap::inUse());
  // The mark is itself the first sample, so a single purge after it is enough for one step.
  m_heapSamples = {m_markedHeap};
  m_frames.clear();
  m_references.clear();
  m_frameInstructions = 0;
  m_instructionFrames.clear();
  m_drawCalls.clear();
  m_markedFirstDraws = engine::Shader::firstDrawsOnScreen();
  m_wallMilliseconds = 0;
  m_frameWallMilliseconds = 0;
  m_wallFrames.clear();
  m_markedGameThreadPixels = engine::PendingImage::pixelsDecodedOnGameThread();
  // Comes last, so that clearing the lists above is not counted.
  instructions::restart(threads);
}

void Meter::time(const std::function<void()>& work) {
  if (!m_isMarked) return work();
  const double start = millisecondsOf(CLOCK_THREAD_CPUTIME_ID);
  const double wallStart = millisecondsOf(CLOCK_MONOTONIC);
  // Cuts off what ran since the last reading, so that the count taken after the work covers the
  // work alone.
  instructions::cut();
  work();
  if (const auto counted = instructions::sinceLastReading()) m_frameInstructions += *counted;
  // Added rather than assigned: touches and the step that follows them are timed in separate
  // calls, yet belong to one frame. This clock stands still while the thread waits; the wall time
  // below does not.
  m_frameMilliseconds += millisecondsOf(CLOCK_THREAD_CPUTIME_ID) - start;
  const double wall = millisecondsOf(CLOCK_MONOTONIC) - wallStart;
  m_wallMilliseconds += wall;
  m_frameWallMilliseconds += wall;
}

void Meter::sampleHeap() {
  if (m_isMarked) m_heapSamples.push_back(static_cast<double>(heap::inUse()));
}

void Meter::countDrawCalls(int drawCalls) {
  if (m_isMarked) m_drawCalls.push_back(drawCalls);
}

void Meter::endFrame() {
  if (!m_isMarked) return;
  // The sums are emptied as they are stored, so that whatever is timed next opens a new frame.
  m_frames.push_back(std::exchange(m_frameMilliseconds, 0));
  m_wallFrames.push_back(std::exchange(m_frameWallMilliseconds, 0));
  m_instructionFrames.push_back(std::exchange(m_frameInstructions, 0));
  // Under callgrind, which reads instructions rather than times, it would only add its own.
  if (instructions::areCounted()) return;
  const double start = millisecondsOf(CLOCK_THREAD_CPUTIME_ID);
  doReferenceWork();
  m_references.push_back(millisecondsOf(CLOCK_THREAD_CPUTIME_ID) - start);
}

double Meter::read(std::string_view measure) const {
  if (measure == "since-start") return millisecondsSinceProcessStart();
  if (measure == "memory-peak") return peakMebibytes();
  if (measure == "heap-peak") return counted(heap::peak()) / 1e6;
  if (measure == "heap-gained") return (counted(heap::inUse()) - m_markedHeap) / 1e3;
  if (measure == "heap-step") return medianHeapStep() / 1e3;
  if (measure == "game-thread-decodes") {
    return static_cast<double>(engine::PendingImage::pixelsDecodedOnGameThread() -
                               m_markedGameThreadPixels) /
           1e3;
  }
  if (measure == "programs-first-drawn-on-screen") {
    return engine::Shader::firstDrawsOnScreen() - m_markedFirstDraws;
  }
  if (measure == "instructions") return countedInstructions() / 1e6;
  // The order of the checks matters. The measures above can be read before a frame has ended;
  // several below divide by the number of frames or index into their lists, which must not be
  // empty.
  if (m_frames.empty()) throw Failure("no frame has passed since a mark");
  if (measure == "memory-ratio") return residentPages() / m_markedMemory;
  if (measure == "frame-instructions") return countedInstructions() / 1e3 / m_frames.size();
  if (measure == "frame-instructions-median") return frameInstructionsPercentile(0.5);
  if (measure == "frame-instructions-p99") return frameInstructionsPercentile(0.99);
  if (measure == "frame-instructions-max") return frameInstructionsPercentile(1);
  if (measure == "frame-median") return framePercentile(0.5);
  if (measure == "frame-p99") return framePercentile(0.99);
  if (measure == "frame-max") return framePercentile(1);
  if (measure == "draw-calls") return drawCallsPercentile(1);
  if (measure == "draw-calls-median") return drawCallsPercentile(0.5);
  if (measure == "frames-wall") return m_wallMilliseconds;
  if (measure == "frame-wall-max") return std::ranges::max(m_wallFrames);
  throw Failure(fmt::format("no measure is called {}", measure));
}

double Meter::countedInstructions() {
  // The decoding under way, which would otherwise fall on either side of the reading.
  engine::PendingImage::awaitWorkers();
  const auto count = instructions::sinceRestart();
  if (!count) throw Failure("instructions are counted only under callgrind");
  return *count;
}

double Meter::medianHeapStep() const {
  // Called for its check alone; the value is dropped.
  counted(0);
  if (m_heapSamples.size() < 2) throw Failure("the heap was not sampled by a purge since the mark");
  std::vector<double> steps;
  for (size_t i = 1; i < m_heapSamples.size(); ++i) {
    steps.push_back(m_heapSamples[i] - m_heapSamples[i - 1]);
  }
  std::ranges::sort(steps);
  // Samples of 100, 130, 120 and 180 give the steps 30, -10 and 60, whose median is 30. With an
  // even number of steps, the upper of the middle two is taken.
  return steps[steps.size() / 2];
}

double Meter::frameInstructionsPercentile(double share) const {
  if (!instructions::areCounted()) throw Failure("instructions are counted only under callgrind");
  std::vector<double> frames = m_instructionFrames;
  std::ranges::sort(frames);
  // The nearest rank, with no interpolation: for 150 frames and a share of 0.99, 148.5 rounds up
  // to the 149th, at index 148. A share of 1 gives the last. An empty list would wrap the index
  // below zero, which the check in `read` rules out.
  return frames[static_cast<size_t>(std::ceil(share * frames.size())) - 1] / 1e3;
}

double Meter::drawCallsPercentile(double share) const {
  // This list grows when a frame is drawn, not when it ends, so the check in `read` does not vouch
  // for it.
  if (m_drawCalls.empty()) throw Failure("no frame has been drawn since a mark");
  std::vector<int> frames = m_drawCalls;
  std::ranges::sort(frames);
  return frames[static_cast<size_t>(std::ceil(share * frames.size())) - 1];
}

double Meter::framePercentile(double share) const {
  if (instructions::areCounted()) throw Failure("frame times are not read under callgrind");
  // Scaled before sorting, since a frame and its reference are matched by index.
  std::vector<double> frames = framesAtReferenceSpeed(m_frames, m_references);
  std::ranges::sort(frames);
  return frames[static_cast<size_t>(std::ceil(share * frames.size())) - 1];
}

}  // namespace journey
