#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "hosts/desktop/journey/Instructions.h"

namespace journey {

/// The measurements behind the steps `mark` and `figure`.
class Meter {
 public:
  /// Starts timing frames and counting the instructions of `threads`, and notes the memory in use.
  void mark(instructions::Threads threads);
  bool isMarked() const { return m_isMarked; }

  /// Runs the work and counts this thread's processor time towards the frame under way.
  void time(const std::function<void()>& work);
  /// Ends the frame under way, and times the reference work beside it.
  void endFrame();
  /// The draw calls of the frame under way.
  void countDrawCalls(int drawCalls);
  /// Notes the heap in use, once the caches are purged.
  void sampleHeap();

  /// See docs/journeys.md for the measures.
  double read(std::string_view measure) const;

 private:
  double framePercentile(double share) const;
  double frameInstructionsPercentile(double share) const;
  double drawCallsPercentile(double share) const;
  static double countedInstructions();
  /// The median of the heap's growth from one sample to the next, in bytes.
  double medianHeapStep() const;

  bool m_isMarked = false;
  double m_markedMemory = 0;
  double m_markedHeap = 0;
  /// The heap at the mark and at each purge after it.
  std::vector<double> m_heapSamples;
  double m_frameMilliseconds = 0;
  /// In the frames and touches since the mark, waiting for other threads included.
  double m_wallMilliseconds = 0;
  /// The same in the frame under way, and in each frame since the mark.
  double m_frameWallMilliseconds = 0;
  std::vector<double> m_wallFrames;
  std::vector<double> m_frames;
  /// Under callgrind, the instructions of the frame under way, and of each frame since the mark.
  double m_frameInstructions = 0;
  std::vector<double> m_instructionFrames;
  /// The reference work's processor time beside each frame.
  std::vector<double> m_references;
  /// In each frame drawn since the mark.
  std::vector<int> m_drawCalls;
  size_t m_markedGameThreadPixels = 0;
  int m_markedFirstDraws = 0;
};

}  // namespace journey
