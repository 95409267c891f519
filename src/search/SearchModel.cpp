#include "search/SearchModel.h"

#include <array>
#include <bitset>
#include <unordered_set>
#include <utility>

#include "core/SumCombinations.h"
#include "search/Houses.h"

namespace ks {

namespace {

using CellBits = std::bitset<kCells>;

// A difference made by flipping the natural choice of one cage is kept only when it is this small.
constexpr std::size_t kMaxFlippedCells = 6;

struct Cage {
  CellBits cells;
  int sum = 0;
};

struct Region {
  CellBits cells;
  int houseCount = 0;
};

const std::array<CellBits, houses::kCount>& houseBits() {
  static const std::array<CellBits, houses::kCount> bits = [] {
    std::array<CellBits, houses::kCount> all{};
    for (int house = 0; house < houses::kCount; ++house)
      for (std::uint8_t cell : houses::kTable.cells[static_cast<std::size_t>(house)])
        all[static_cast<std::size_t>(house)].set(cell);
    return all;
  }();
  return bits;
}

bool inOneHouse(const CellBits& cells) {
  for (const CellBits& house : houseBits())
    if ((cells & ~house).none()) return true;
  return false;
}

bool isHouse(const CellBits& cells) {
  for (const CellBits& house : houseBits())
    if (cells == house) return true;
  return false;
}

class ModelBuilder {
 public:
  void add(const CellBits& cells, int sum, bool distinct) { add(cells, CellBits{}, sum, distinct); }

  // The digits of `plus` less those of `minus` make `sum`.
  void add(const CellBits& plus, const CellBits& minus, int sum, bool distinct) {
    const std::size_t size = plus.count() + minus.count();
    if (size == 0) return;
    // A whole house makes 45 whatever its digits, and the houses themselves keep them apart; any other sum
    // (a cage that is a house) stays a rule, which no digits can meet.
    if (minus.none() && sum == 45 && isHouse(plus)) return;
    if (!distinct && size > static_cast<std::size_t>(kMaxRepeatableCells)) return;
    if (!seen_.insert({plus, minus, sum}).second) return;
    SumRule rule;
    rule.firstCell = static_cast<int>(model_.ruleCells.size());
    rule.size = static_cast<int>(size);
    rule.positives = static_cast<int>(plus.count());
    rule.sum = sum;
    rule.distinct = distinct && minus.none();
    if (rule.distinct) rule.combinations = sumCombinations(rule.size, sum);
    for (const CellBits* part : {&plus, &minus})
      for (std::size_t cell = part->_Find_first(); cell < kCells; cell = part->_Find_next(cell)) {
        model_.ruleCells.push_back(static_cast<std::uint8_t>(cell));
        rule.members[cell / 64] |= std::uint64_t{1} << (cell % 64);
      }
    model_.rules.push_back(rule);
  }

  // The rules added so far are the cages'.
  void markCages() {
    for (SumRule& rule : model_.rules) rule.cage = true;
  }

  SearchModel finish() {
    std::vector<int> counts(kCells, 0);
    for (std::uint8_t cell : model_.ruleCells) ++counts[cell];
    model_.cellRuleStart.assign(kCells + 1, 0);
    for (int cell = 0; cell < kCells; ++cell)
      model_.cellRuleStart[cell + 1] = model_.cellRuleStart[cell] + counts[cell];
    model_.cellRules.assign(model_.ruleCells.size(), 0);
    std::vector<int> next(model_.cellRuleStart.begin(), model_.cellRuleStart.end() - 1);
    for (std::size_t r = 0; r < model_.rules.size(); ++r) {
      const SumRule& rule = model_.rules[r];
      for (int i = 0; i < rule.size; ++i)
        model_.cellRules[static_cast<std::size_t>(next[model_.ruleCells[rule.firstCell + i]]++)] =
            static_cast<std::uint16_t>(r);
    }
    return std::move(model_);
  }

 private:
  struct Seen {
    CellBits plus, minus;
    int sum;
    bool operator==(const Seen&) const = default;
  };
  struct SeenHash {
    std::size_t operator()(const Seen& seen) const {
      const std::hash<CellBits> hash;
      return hash(seen.plus) * 31u + hash(seen.minus) * 7u + static_cast<std::size_t>(seen.sum);
    }
  };
  SearchModel model_;
  std::unordered_set<Seen, SeenHash> seen_;
};

std::vector<Cage> cagesOf(const Puzzle& puzzle) {
  std::vector<Cage> cages(static_cast<std::size_t>(puzzle.cageCount) + 1);
  for (int cell = 0; cell < kCells; ++cell) {
    const int cage = puzzle.cageMap.cells()[static_cast<std::size_t>(cell)];
    if (cage != 0) cages[static_cast<std::size_t>(cage)].cells.set(static_cast<std::size_t>(cell));
  }
  for (int cage = 1; cage <= puzzle.cageCount; ++cage)
    cages[static_cast<std::size_t>(cage)].sum = puzzle.cageSums[cage];
  return cages;
}

CellBits rectangle(int column0, int column1, int row0, int row1) {
  CellBits cells;
  for (int column = column0; column <= column1; ++column)
    for (int row = row0; row <= row1; ++row) cells.set(static_cast<std::size_t>(cellIndex(column, row)));
  return cells;
}

// Blocks of whole houses whose total is known: runs of rows, runs of columns and rectangles of boxes.
std::vector<Region> regions() {
  std::vector<Region> list;
  for (int first = 0; first < kSide; ++first) {
    for (int last = first; last < kSide; ++last) {
      const int count = last - first + 1;
      list.push_back({rectangle(0, kSide - 1, first, last), count});
      if (count < kSide) list.push_back({rectangle(first, last, 0, kSide - 1), count});
    }
  }
  for (int row0 = 0; row0 < 3; ++row0)
    for (int row1 = row0; row1 < 3; ++row1)
      for (int column0 = 0; column0 < 3; ++column0)
        for (int column1 = column0; column1 < 3; ++column1) {
          const int boxes = (row1 - row0 + 1) * (column1 - column0 + 1);
          if (boxes == 9) continue;  // the whole grid, already a run of rows
          list.push_back({rectangle(3 * column0, 3 * column1 + 2, 3 * row0, 3 * row1 + 2), boxes});
        }
  return list;
}

// A cage that sticks out of a region can be counted whole, less its cells outside: the innies of the other
// cages less those outies make a known sum. Each cage is taken whole when fewer of its cells are outside than
// inside (as a solver by hand would), and then each choice is flipped once.
void addInnieOutieDifferences(ModelBuilder& builder, const Region& region, const std::vector<const Cage*>& partial,
                              const CellBits& innies, int innieSum) {
  const std::size_t count = partial.size();
  if (count == 0 || count > 16) return;
  std::vector<bool> whole(count);
  for (std::size_t k = 0; k < count; ++k)
    whole[k] = (partial[k]->cells & ~region.cells).count() < (partial[k]->cells & region.cells).count();
  for (std::size_t flip = 0; flip <= count; ++flip) {
    CellBits plus = innies, minus;
    int sum = innieSum;
    for (std::size_t k = 0; k < count; ++k) {
      if (whole[k] == (k == flip)) continue;
      plus &= ~partial[k]->cells;
      minus |= partial[k]->cells & ~region.cells;
      sum -= partial[k]->sum;
    }
    if (plus.none() || minus.none()) continue;
    if (flip < count && plus.count() + minus.count() > kMaxFlippedCells) continue;
    builder.add(plus, minus, sum, false);
  }
}

void addRegionSums(ModelBuilder& builder, const Region& region, const std::vector<Cage>& cages) {
  std::vector<const Cage*> inside, partial;
  CellBits insideCells, partialCells;
  int insideSum = 0, partialSum = 0;
  for (std::size_t k = 1; k < cages.size(); ++k) {
    const Cage& cage = cages[k];
    if ((cage.cells & region.cells).none()) continue;
    if ((cage.cells & ~region.cells).none()) {
      inside.push_back(&cage);
      insideCells |= cage.cells;
      insideSum += cage.sum;
    } else {
      partial.push_back(&cage);
      partialCells |= cage.cells;
      partialSum += cage.sum;
    }
  }
  const int total = 45 * region.houseCount;
  const CellBits innies = region.cells & ~insideCells;
  const int innieSum = total - insideSum;
  // Within one house the innies are distinct digits. A house less only some of its cages was tried too: it
  // saved few search nodes and cost more time than it saved.
  builder.add(innies, innieSum, inOneHouse(innies));
  if ((innies & ~partialCells).none()) {
    const CellBits outies = partialCells & ~region.cells;
    builder.add(outies, partialSum - innieSum, inOneHouse(outies));
  }
  addInnieOutieDifferences(builder, region, partial, innies, innieSum);
}

}  // namespace

SearchModel buildSearchModel(const Puzzle& puzzle) {
  ModelBuilder builder;
  const std::vector<Cage> cages = cagesOf(puzzle);
  for (std::size_t k = 1; k < cages.size(); ++k) builder.add(cages[k].cells, cages[k].sum, true);
  builder.markCages();
  for (const Region& region : regions()) addRegionSums(builder, region, cages);
  SearchModel model = builder.finish();
  model.givens = puzzle.givens;
  return model;
}

}  // namespace ks
