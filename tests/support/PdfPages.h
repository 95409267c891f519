#pragma once
// What poppler's pdfinfo says of a PDF file: its page count, and the size of its first page in points.

#include <cstdio>
#include <string>

namespace ks::test {

struct PdfFacts {
  bool ok = false;  // pdfinfo read the file
  int pages = 0;
  double width = 0, height = 0;
};

inline PdfFacts pdfFacts(const std::string& path) {
  PdfFacts facts;
  const std::string command = "pdfinfo '" + path + "' 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return facts;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::sscanf(line, "Pages: %d", &facts.pages);
    std::sscanf(line, "Page size: %lf x %lf", &facts.width, &facts.height);
  }
  facts.ok = pclose(pipe) == 0;
  return facts;
}

}  // namespace ks::test
