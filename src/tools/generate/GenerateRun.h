#pragma once
// Makes puzzles start .. start + count - 1 of a seed on a number of threads and hands them back in index
// order, each as soon as it and all before it are done. Each thread has its own generator; which thread
// makes a puzzle changes nothing about it.

#include <cstdint>
#include <functional>

#include "tools/generate/GeneratedReport.h"
#include "tools/grade/GradeRun.h"

namespace ks {

struct GenerateBatch {
  GenerateRequest request;
  std::uint64_t seed = 1;
  std::uint64_t start = 0;
  int count = 1;
  int threads = 1;
};

// A puzzle made, or the tries made before the time ran out.
using GenerateResult = Result<PuzzleReport, GenerateGiveUp>;

struct GenerateObserver {
  // On the calling thread, for offsets 0, 1, 2, ... in order.
  std::function<void(int offset, const GenerateResult& result)> made;
  // On the calling thread about ten times a second, and once at the end.
  std::function<void(const GradeProgress& progress)> tick;
};

void generatePuzzles(const GenerateBatch& batch, const GenerateObserver& observer);

}  // namespace ks
