#pragma once
// A one-line progress display on a terminal: files done, solves per second and the time left, redrawn in
// place with a carriage return. Debian has no C++ progress library to use instead, so it is these few lines.

#include <cstdio>
#include <string>

#include "tools/grade/GradeRun.h"

namespace ks {

// The line for these figures, at most `width` characters.
std::string progressLine(const GradeProgress& progress, int width);

// Progress is for people watching a terminal, and only when the wait is worth it: more than one file, or a
// single file after a second of work.
bool progressWanted(bool terminal, int files, double seconds);

class ProgressBar {
 public:
  // Draws only on a terminal, and only for more than one file or after a second of work.
  ProgressBar(std::FILE* stream, int files);
  void show(const GradeProgress& progress);
  // Removes the line, so that other output can take its place; the next show() draws it again.
  void clear();

 private:
  std::FILE* stream_;
  bool terminal_;
  int files_;
  bool drawn_ = false;
  double lastDrawn_ = -1;
};

}  // namespace ks
