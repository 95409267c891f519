#pragma once
// Where the techniques report their deductions. A sink is chosen at compile time: the plain solve uses
// NoRecords, whose reports compile to nothing, so it runs the same instructions as a solve without any sink;
// an explained solve uses DeductionLog (DeductionLog.h). Every report goes through `if constexpr`, so a
// technique builds a record's pattern only when the sink keeps records.
//
// Every technique is one sweep templated on its sink,
//   template <DeductionSink Sink> void PointingSweep(SolverState&, Sink&);
// declared in its header, defined in its .cpp and instantiated there for both sinks, NoRecords and
// DeductionLog. A sweep reports each deduction as begin (the record's pattern, only when Sink::kRecords),
// the falls (keepOnlyNoted, or the sink's noteFall), then endDeduction.

#include <concepts>

#include "core/Board.h"

namespace ks {

class DeductionLog;

template <typename Sink>
concept DeductionSink = requires {
  { Sink::kRecords } -> std::convertible_to<bool>;
};

struct NoRecords {
  static constexpr bool kRecords = false;
};

// cell &= keep, telling the sink which open flags fell.
template <DeductionSink Sink>
inline void keepOnlyNoted(CandidateCube& cube, int cell, DigitMask keep, Sink& sink) {
  DigitMask& open = cube.openCells()[cell];
  if constexpr (Sink::kRecords) sink.noteFall(cell, static_cast<DigitMask>(open & ~keep));
  open &= keep;
}

// Closes the record the technique began.
template <DeductionSink Sink>
inline void endDeduction(Sink& sink) {
  if constexpr (Sink::kRecords) sink.end();
}

}  // namespace ks
