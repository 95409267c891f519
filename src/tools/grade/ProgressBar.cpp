/*
 * Turns running totals into one status line and keeps it on a terminal. show() decides whether to
 * draw, and progressLine() builds the text. Redraws are paced by the elapsed seconds in the
 * figures passed in, not by a clock, and drawn_ tells show() and clear() whether a line is on
 * screen.
 */
#include "tools/grade/ProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace ks {

namespace {

constexpr int kBarWidth = 20;
constexpr double kRedrawSeconds = 0.1;
constexpr double kQuietSeconds = 1.0;  // a single file shows no progress before this much work

// Rounds before it picks the units, so 59.6 gives "1 min 0 s". From an hour on the seconds are
// dropped: 3725 gives "1 h 2 min".
std::string duration(double seconds) {
  const long whole = std::lround(seconds);
  if (whole < 60) return std::to_string(whole) + " s";
  if (whole < 3600) return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
  return std::to_string(whole / 3600) + " h " + std::to_string(whole / 60 % 60) + " min";
}

// Finished files tell the most about the rest; before the first one, only the solves already queued are known.
std::string timeLeft(const GradeProgress& progress, double rate) {
  if (progress.puzzlesDone == 0 && rate <= 0) return "?";
  double left = rate > 0 ? static_cast<double>(progress.solvesQueued) / rate : 0;
  if (progress.puzzlesDone == 0) return "at least " + duration(left);
  // The larger estimate wins: 2 of 10 files in 30 s gives 30 * 8 / 2 = 120 s, which beats 500
  // queued solves at 10 per second (50 s).
  left = std::max(left, progress.seconds * (progress.puzzles - progress.puzzlesDone) / progress.puzzlesDone);
  return "about " + duration(left);
}

}  // namespace

std::string progressLine(const GradeProgress& progress, int width) {
  const double fraction = progress.puzzles > 0 ? static_cast<double>(progress.puzzlesDone) / progress.puzzles : 1;
  // Truncated, so 99 of 100 files gives 19.8 and thus 19 marks, not a full bar.
  const int filled = static_cast<int>(fraction * kBarWidth);
  const double rate = progress.seconds > 0 ? static_cast<double>(progress.solvesDone) / progress.seconds : 0;
  const std::string bar(static_cast<std::size_t>(filled), '#');
  const std::string rest(static_cast<std::size_t>(kBarWidth - filled), '.');
  char line[256];
  std::snprintf(line, sizeof line, "[%s%s] %d/%d %s, %ld %s/s, %s left", bar.c_str(), rest.c_str(),
                progress.puzzlesDone, progress.puzzles, progress.items, std::lround(rate), progress.work,
                timeLeft(progress, rate).c_str());
  std::string text = line;
  if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(std::max(0, width)));
  return text;
}

bool progressWanted(bool terminal, int files, double seconds) {
  return terminal && (files > 1 || seconds >= kQuietSeconds);
}

ProgressBar::ProgressBar(std::FILE* stream, int files)
    : stream_(stream), terminal_(isatty(fileno(stream)) == 1), files_(files) {}

void ProgressBar::show(const GradeProgress& progress) {
  if (!progressWanted(terminal_, files_, progress.seconds)) return;
  if (drawn_ && progress.seconds - lastDrawn_ < kRedrawSeconds && progress.puzzlesDone < progress.puzzles) return;
  // The escape erases what a longer earlier line left behind; 79 characters fit an 80-column
  // terminal without wrapping.
  std::fprintf(stream_, "\r%s\033[K", progressLine(progress, 79).c_str());
  std::fflush(stream_);
  drawn_ = true;
  lastDrawn_ = progress.seconds;
}

void ProgressBar::clear() {
  if (!drawn_) return;
  std::fputs("\r\033[K", stream_);
  std::fflush(stream_);
  drawn_ = false;
}

}  // namespace ks
