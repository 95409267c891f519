#pragma once
// What poppler's tools say of a PDF file: its page count and first page's size (pdfinfo), its text
// (pdftotext), and one page as pixels (pdftoppm), so that tests look at the PDF as a reader would.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace ks::test {

struct PdfFacts {
  bool ok = false;  // pdfinfo read the file
  int pages = 0;
  double width = 0, height = 0;
};

// The standard output of a shell command, or nothing when it failed.
inline std::string commandOutput(const std::string& command, bool& ok) {
  std::string out;
  std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  ok = false;
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  ok = pclose(pipe) == 0;
  return out;
}

inline PdfFacts pdfFacts(const std::string& path) {
  PdfFacts facts;
  const std::string out = commandOutput("pdfinfo '" + path + "'", facts.ok);
  std::size_t at = 0;
  while (at < out.size()) {
    const std::size_t end = std::min(out.find('\n', at), out.size());
    const std::string line = out.substr(at, end - at);
    std::sscanf(line.c_str(), "Pages: %d", &facts.pages);
    std::sscanf(line.c_str(), "Page size: %lf x %lf", &facts.width, &facts.height);
    at = end + 1;
  }
  return facts;
}

// The text of the whole PDF, pages in order.
inline std::string pdfText(const std::string& path) {
  bool ok = false;
  return commandOutput("pdftotext -layout '" + path + "' -", ok);
}

// Page `page` (from 1) as a PNG at `dpi`, written beside the PDF; its path, or empty when poppler failed.
inline std::string pdfPagePng(const std::string& path, int page, int dpi) {
  const std::string stem = path + ".page" + std::to_string(page);
  bool ok = false;
  commandOutput("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
                    std::to_string(page) + " '" + path + "' '" + stem + "'",
                ok);
  return ok && std::filesystem::exists(stem + ".png") ? stem + ".png" : std::string();
}

}  // namespace ks::test
