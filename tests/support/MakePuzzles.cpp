// Makes the sample puzzles of puzzles/: pure killers (no given digit, every cell in a connected cage, no digit
// twice in a cage) with exactly one solution. The cage sums come from a random solved grid. While the cages
// leave a second solution, a cage holding a cell where the two solutions differ is merged with a neighbour or cut
// in two, choosing among the changes that the second solution breaks (a digit repeated in a cage, or a cage
// sum it no longer meets), so that every round rules out at least that solution; the cage sizes stay within
// the limits asked for. A layout that runs out of such changes, or that takes too long to count, is dropped
// and the next grid is tried.
//
// The shipped puzzles were made in the source folder, BUILD being a build folder with the tests switched on:
//   BUILD/make_puzzles --out puzzles/sample      --seed 3  --min-cage 2 --max-cage 4
//   BUILD/make_puzzles --out puzzles/small-cages --seed 5  --min-cage 1 --max-cage 3
//   BUILD/make_puzzles --out puzzles/mixed       --seed 2  --min-cage 2 --max-cage 5
//   BUILD/make_puzzles --out puzzles/large-cages --seed 15 --min-cage 3 --max-cage 9
//   BUILD/make_puzzles --out puzzles/huge-cage   --seed 10 --min-cage 2 --max-cage 8 --nine-cell-cages 1
// Each writes NAME.txt (the puzzle file, CR LF line ends) and NAME.sol (the solution, 81 digits row by row),
// then loads NAME.txt back through the program's own loader and counts its solutions again, so that a file that
// does not say what was meant is caught at once. The same seed gives the same puzzle on every platform.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "io/PuzzleLoader.h"
#include "support/KillerSolutionCount.h"
#include "support/LoadInto.h"
#include "support/TestSupport.h"

namespace {

using ks::cellIndex;
using ks::kCells;
using ks::kSide;
using ks::test::Grid;
using ks::test::KillerCages;
using Owners = std::array<int, kCells>;  // cage number of each cell while a puzzle is cut

struct Settings {
  std::string out;
  unsigned seed = 1;
  int minCage = 2;
  int maxCage = 4;
  int nineCellCages = 0;
  long long stepBudget = 200000;
  bool verbose = false;
};

// Random choices are made with the raw output of std::mt19937 only, which the standard fixes bit for bit; its
// shuffles and distributions differ between standard libraries and would make other puzzles from the same seed.
std::size_t below(std::mt19937& rng, std::size_t n) { return rng() % n; }

template <typename T>
const T& pick(std::mt19937& rng, const std::vector<T>& from) {
  return from[below(rng, from.size())];
}

template <typename T, std::size_t N>
void shuffle(std::mt19937& rng, std::array<T, N>& items) {
  for (std::size_t i = N; i > 1; --i) std::swap(items[i - 1], items[below(rng, i)]);
}

double milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

std::vector<int> neighbours(int cell) {
  int x = cell / kSide, y = cell % kSide;
  std::vector<int> out;
  if (x > 0) out.push_back(cellIndex(x - 1, y));
  if (x < kSide - 1) out.push_back(cellIndex(x + 1, y));
  if (y > 0) out.push_back(cellIndex(x, y - 1));
  if (y < kSide - 1) out.push_back(cellIndex(x, y + 1));
  return out;
}

// Plain backtracking with the digits of each cell tried in random order: every solved grid can come out, unlike
// the relabelled and shuffled pattern grids of RandomPuzzle, whose rows are all shifts of one another.
bool fillGrid(Grid& grid, int cell, std::mt19937& rng) {
  if (cell == kCells) return true;
  int x = cell / kSide, y = cell % kSide;
  std::array<int, 9> order{1, 2, 3, 4, 5, 6, 7, 8, 9};
  shuffle(rng, order);
  for (int d : order) {
    bool clash = false;
    for (int other = 0; other < cell && !clash; ++other) {
      int ox = other / kSide, oy = other % kSide;
      bool shares = ox == x || oy == y || (ox / 3 == x / 3 && oy / 3 == y / 3);
      clash = shares && grid[static_cast<std::size_t>(other)] == d;
    }
    if (clash) continue;
    grid[static_cast<std::size_t>(cell)] = d;
    if (fillGrid(grid, cell + 1, rng)) return true;
  }
  grid[static_cast<std::size_t>(cell)] = 0;
  return false;
}

class Cutter {
 public:
  Cutter(const Grid& grid, const Settings& settings, std::mt19937& rng) : grid_(grid), settings_(settings), rng_(rng) {}

  // False when the grid could not be cut within the size limits; the caller starts over with a new grid.
  bool cut() {
    for (int n = 0; n < settings_.nineCellCages; ++n)
      if (!placeNineCellCage()) return false;
    std::array<int, kCells> order{};
    std::iota(order.begin(), order.end(), 0);
    shuffle(rng_, order);
    for (int start : order) {
      if (owner_[static_cast<std::size_t>(start)] != 0) continue;
      grow(start, aimedSize(), newCage());
    }
    return absorbSmallCages();
  }

  // Changes the cages until they have one solution; false when no change is left to try or a count takes too
  // long. Each change is one the other solution found breaks, when there is one, so that it never comes back.
  bool makeUnique(int& changes) {
    for (;;) {
      auto started = std::chrono::steady_clock::now();
      ks::test::SolutionCount count = ks::test::countKillerSolutions(cages(), 2, settings_.stepBudget);
      if (settings_.verbose)
        std::fprintf(stderr, "  %d changes: %s after %lld steps, %.0f ms\n", changes,
                     count.gaveUp       ? "undecided"
                     : count.count == 1 ? "one solution"
                                        : "several solutions",
                     count.steps, milliseconds(started));
      if (count.gaveUp) return false;
      if (count.count == 1) return true;
      const Grid* other = nullptr;
      for (const Grid& found : count.found)
        if (found != grid_) other = &found;
      if (other == nullptr) return false;
      std::vector<Owners> breaking, possible;
      collectMerges(*other, breaking, possible);
      collectSplits(*other, breaking);
      const auto& pool = breaking.empty() ? possible : breaking;
      if (pool.empty()) return false;
      owner_ = pick(rng_, pool);
      cages_ = std::max(cages_, *std::max_element(owner_.begin(), owner_.end()));
      ++changes;
    }
  }

  // Cage numbers in reading order of each cage's first cell, so that the file reads from the top left.
  KillerCages numbered() const {
    std::map<int, int> renumber;
    int next = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        int& number = renumber[owner_[static_cast<std::size_t>(cellIndex(x, y))]];
        if (number == 0) number = ++next;
      }
    KillerCages out;
    out.sums.assign(static_cast<std::size_t>(next) + 1, 0);
    for (int cell = 0; cell < kCells; ++cell) {
      int number = renumber[owner_[static_cast<std::size_t>(cell)]];
      out.cageOf[static_cast<std::size_t>(cell)] = number;
      out.sums[static_cast<std::size_t>(number)] += grid_[static_cast<std::size_t>(cell)];
    }
    return out;
  }

 private:
  // A cage is aimed at n cells with weight n: growth often stops short of its aim, and the weights make up for
  // that, so that the smallest size does not crowd out the others.
  int aimedSize() {
    int total = 0;
    for (int n = settings_.minCage; n <= settings_.maxCage; ++n) total += n;
    auto left = static_cast<int>(below(rng_, static_cast<std::size_t>(total)));
    int n = settings_.minCage;
    for (; left >= n; ++n) left -= n;
    return n;
  }

  int newCage() { return ++cages_; }

  unsigned digitBit(int cell) const { return 1u << grid_[static_cast<std::size_t>(cell)]; }

  unsigned digitsOf(int cage) const {
    unsigned mask = 0;
    for (int cell = 0; cell < kCells; ++cell)
      if (owner_[static_cast<std::size_t>(cell)] == cage) mask |= 1u << grid_[static_cast<std::size_t>(cell)];
    return mask;
  }

  int sizeOf(int cage) const { return static_cast<int>(std::count(owner_.begin(), owner_.end(), cage)); }

  // Grows a connected cage from `start` through free cells whose digits it does not hold yet.
  int grow(int start, int target, int cage) {
    owner_[static_cast<std::size_t>(start)] = cage;
    unsigned used = 1u << grid_[static_cast<std::size_t>(start)];
    std::vector<int> members{start};
    while (static_cast<int>(members.size()) < target) {
      std::vector<int> frontier;
      for (int cell : members)
        for (int next : neighbours(cell))
          if (owner_[static_cast<std::size_t>(next)] == 0 && (used & digitBit(next)) == 0) frontier.push_back(next);
      if (frontier.empty()) break;
      int chosen = pick(rng_, frontier);
      owner_[static_cast<std::size_t>(chosen)] = cage;
      used |= 1u << grid_[static_cast<std::size_t>(chosen)];
      members.push_back(chosen);
    }
    return static_cast<int>(members.size());
  }

  // A nine-cell cage holds every digit once, so it is grown from random starts until one run gets all nine.
  bool placeNineCellCage() {
    for (int attempt = 0; attempt < 5000; ++attempt) {
      auto start = static_cast<int>(below(rng_, kCells));
      if (owner_[static_cast<std::size_t>(start)] != 0) continue;
      int cage = newCage();
      if (grow(start, 9, cage) == 9) return true;
      for (int& o : owner_)
        if (o == cage) o = 0;
      --cages_;
    }
    return false;
  }

  // A cage that got stuck below the smallest size joins a neighbour when the two fit together.
  bool absorbSmallCages() {
    for (int cage = 1; cage <= cages_; ++cage) {
      int size = sizeOf(cage);
      if (size == 0 || size >= settings_.minCage) continue;
      std::vector<int> partners;
      for (int cell = 0; cell < kCells; ++cell) {
        if (owner_[static_cast<std::size_t>(cell)] != cage) continue;
        for (int next : neighbours(cell)) {
          int other = owner_[static_cast<std::size_t>(next)];
          if (other != cage && fits(cage, other)) partners.push_back(other);
        }
      }
      if (partners.empty()) return false;
      int partner = pick(rng_, partners);
      for (int& o : owner_)
        if (o == partner) o = cage;
      --cage;  // look at the merged cage again: it may still be too small
    }
    return true;
  }

  bool fits(int a, int b) const {
    if (isNineCellCage(a) || isNineCellCage(b)) return false;
    if (sizeOf(a) + sizeOf(b) > settings_.maxCage) return false;
    return (digitsOf(a) & digitsOf(b)) == 0;
  }

  bool isNineCellCage(int cage) const { return cage <= settings_.nineCellCages; }

  // True when `other` repeats a digit among the cells of `cage` in `owners`, or gives it another sum.
  bool breaks(const Owners& owners, int cage, const Grid& other) const {
    unsigned seen = 0;
    int sum = 0, otherSum = 0;
    for (int c = 0; c < kCells; ++c) {
      if (owners[static_cast<std::size_t>(c)] != cage) continue;
      unsigned bit = 1u << other[static_cast<std::size_t>(c)];
      if ((seen & bit) != 0) return true;
      seen |= bit;
      sum += grid_[static_cast<std::size_t>(c)];
      otherSum += other[static_cast<std::size_t>(c)];
    }
    return sum != otherSum;
  }

  // Only changes to a cage holding a cell where the two solutions differ can tell them apart.
  std::vector<int> cagesThatDiffer(const Grid& other) const {
    std::vector<int> out;
    for (int cell = 0; cell < kCells; ++cell)
      if (other[static_cast<std::size_t>(cell)] != grid_[static_cast<std::size_t>(cell)])
        out.push_back(owner_[static_cast<std::size_t>(cell)]);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }

  void collectMerges(const Grid& other, std::vector<Owners>& breaking, std::vector<Owners>& possible) const {
    for (int cage : cagesThatDiffer(other)) {
      std::vector<int> partners;
      for (int member = 0; member < kCells; ++member) {
        if (owner_[static_cast<std::size_t>(member)] != cage) continue;
        for (int next : neighbours(member)) {
          int neighbour = owner_[static_cast<std::size_t>(next)];
          if (neighbour != cage && fits(cage, neighbour)) partners.push_back(neighbour);
        }
      }
      std::sort(partners.begin(), partners.end());
      partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
      for (int partner : partners) {
        Owners merged = owner_;
        for (int& o : merged)
          if (o == partner) o = cage;
        (breaks(merged, cage, other) ? breaking : possible).push_back(merged);
      }
    }
  }

  // Cuts a cage in two connected parts of allowed sizes, a few random ways per cage.
  void collectSplits(const Grid& other, std::vector<Owners>& breaking) {
    for (int cage : cagesThatDiffer(other)) {
      int size = sizeOf(cage);
      int smallest = settings_.minCage;  // of each part
      if (isNineCellCage(cage) || size < 2 * smallest) continue;
      std::vector<int> members;
      for (int cell = 0; cell < kCells; ++cell)
        if (owner_[static_cast<std::size_t>(cell)] == cage) members.push_back(cell);
      for (int tries = 0; tries < 12; ++tries) {
        int part = smallest + static_cast<int>(below(rng_, static_cast<std::size_t>(size - 2 * smallest + 1)));
        Owners split = owner_;
        int fresh = cages_ + 1;
        split[static_cast<std::size_t>(pick(rng_, members))] = fresh;
        for (int taken = 1; taken < part;) {
          std::vector<int> frontier;
          for (int cell : members)
            if (split[static_cast<std::size_t>(cell)] == fresh)
              for (int next : neighbours(cell))
                if (split[static_cast<std::size_t>(next)] == cage) frontier.push_back(next);
          if (frontier.empty()) break;
          split[static_cast<std::size_t>(pick(rng_, frontier))] = fresh;
          ++taken;
        }
        if (!connected(split, cage) || !connected(split, fresh)) continue;
        if (std::count(split.begin(), split.end(), fresh) < settings_.minCage) continue;
        if (breaks(split, cage, other) || breaks(split, fresh, other)) breaking.push_back(split);
      }
    }
  }

  static bool connected(const Owners& owners, int cage) {
    std::vector<int> todo;
    std::array<bool, kCells> seen{};
    int total = 0;
    for (int cell = 0; cell < kCells; ++cell) {
      if (owners[static_cast<std::size_t>(cell)] != cage) continue;
      ++total;
      if (todo.empty()) {
        todo.push_back(cell);
        seen[static_cast<std::size_t>(cell)] = true;
      }
    }
    int reached = 0;
    while (!todo.empty()) {
      int cell = todo.back();
      todo.pop_back();
      ++reached;
      for (int next : neighbours(cell)) {
        auto n = static_cast<std::size_t>(next);
        if (!seen[n] && owners[n] == cage) {
          seen[n] = true;
          todo.push_back(next);
        }
      }
    }
    return total > 0 && reached == total;
  }

  KillerCages cages() const {
    KillerCages out;
    out.sums.assign(static_cast<std::size_t>(cages_) + 1, 0);
    for (int cell = 0; cell < kCells; ++cell) {
      int cage = owner_[static_cast<std::size_t>(cell)];
      out.cageOf[static_cast<std::size_t>(cell)] = cage;
      out.sums[static_cast<std::size_t>(cage)] += grid_[static_cast<std::size_t>(cell)];
    }
    return out;
  }

  const Grid& grid_;
  const Settings& settings_;
  std::mt19937& rng_;
  Owners owner_{};
  int cages_ = 0;
};

std::string twoDigits(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

bool writeFiles(const std::string& base, const KillerCages& cages, const Grid& grid) {
  std::ofstream puzzle(base + ".txt", std::ios::binary);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) puzzle << twoDigits(cages.cageOf[static_cast<std::size_t>(cellIndex(x, y))]);
    puzzle << "\r\n";
  }
  for (std::size_t c = 1; c < cages.sums.size(); ++c) puzzle << cages.sums[c] << "\r\n";
  std::ofstream solution(base + ".sol", std::ios::binary);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) solution << grid[static_cast<std::size_t>(cellIndex(x, y))];
  solution << "\n";
  return static_cast<bool>(puzzle) && static_cast<bool>(solution);
}

// Reads the written file back through the program's loader and counts again on what it loaded.
int checkWritten(const std::string& base, const KillerCages& cages, const Grid& grid) {
  auto state = std::make_unique<ks::SolverState>();
  if (ks::test::loadInto(base + ".txt", *state)) {
    std::fprintf(stderr, "make_puzzles: %s.txt does not load\n", base.c_str());
    return 1;
  }
  KillerCages loaded = ks::test::cagesOf(*state);
  if (loaded.cageOf != cages.cageOf || loaded.sums != cages.sums) {
    std::fprintf(stderr, "make_puzzles: %s.txt loads as different cages\n", base.c_str());
    return 1;
  }
  auto started = std::chrono::steady_clock::now();
  ks::test::SolutionCount count = ks::test::countKillerSolutions(loaded, 2);
  double ms = milliseconds(started);
  if (count.count != 1 || count.found[0] != grid) {
    std::fprintf(stderr, "make_puzzles: %s.txt does not have the one solution meant\n", base.c_str());
    return 1;
  }
  std::map<int, int> sizes;
  std::vector<int> cellsOf(cages.sums.size(), 0);
  for (int number : cages.cageOf) ++cellsOf[static_cast<std::size_t>(number)];
  for (std::size_t c = 1; c < cellsOf.size(); ++c) ++sizes[cellsOf[c]];
  std::printf("%s: %zu cages; cells per cage:", base.c_str(), cages.sums.size() - 1);
  for (auto [size, n] : sizes) std::printf(" %dx%d", n, size);
  std::printf("; one solution, counted in %.1f ms\n", ms);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  CLI::App app{"Makes a pure killer sudoku with one solution"};
  app.add_option("--out", settings.out, "file name without extension; NAME.txt and NAME.sol are written")->required();
  app.add_option("--seed", settings.seed, "seed of the random choices");
  app.add_option("--min-cage", settings.minCage, "fewest cells of a cage")->check(CLI::Range(1, 9));
  app.add_option("--max-cage", settings.maxCage, "most cells of a cage")->check(CLI::Range(1, 9));
  app.add_option("--nine-cell-cages", settings.nineCellCages, "cages of nine cells placed first")
      ->check(CLI::Range(0, 9));
  app.add_option("--step-budget", settings.stepBudget, "search steps before a cage layout is dropped (0 = none)");
  app.add_flag("--verbose", settings.verbose, "report every attempt on stderr");
  CLI11_PARSE(app, argc, argv);
  if (settings.minCage > settings.maxCage) {
    std::fprintf(stderr, "make_puzzles: --min-cage is larger than --max-cage\n");
    return 2;
  }

  std::mt19937 rng(settings.seed);
  for (int attempt = 1; attempt <= 10000; ++attempt) {
    Grid grid{};
    fillGrid(grid, 0, rng);
    Cutter cutter(grid, settings, rng);
    if (!cutter.cut()) {
      if (settings.verbose) std::fprintf(stderr, "attempt %d: no cut within the sizes\n", attempt);
      continue;
    }
    if (settings.verbose) std::fprintf(stderr, "attempt %d:\n", attempt);
    int changes = 0;
    if (!cutter.makeUnique(changes)) continue;
    KillerCages cages = cutter.numbered();
    if (cages.sums.size() - 1 > static_cast<std::size_t>(ks::kMaxCage)) continue;
    if (!writeFiles(settings.out, cages, grid)) {
      std::fprintf(stderr, "make_puzzles: cannot write %s.txt or %s.sol\n", settings.out.c_str(), settings.out.c_str());
      return 1;
    }
    std::printf("attempt %d, %d cage changes\n", attempt, changes);
    return checkWritten(settings.out, cages, grid);
  }
  std::fprintf(stderr, "make_puzzles: no puzzle found\n");
  return 1;
}
