#pragma once
// The three ways the techniques walk the nine boxes and the cells inside a box. Each technique names the walk
// it uses; the pictures show box numbers on the board and, for one box, the position of each cell.
//
// ReadingBoxes: box b sits in box-column b % 3 and box-row b / 3 (the usual number 3 * (row / 3) + column / 3).
//   Used by cage confinement and the innie/outie box families.
//
//     +---+---+---+
//     | 0 | 1 | 2 |
//     +---+---+---+          positions inside a box (ReadingBoxes::cell):   0 1 2
//     | 3 | 4 | 5 |                                                          3 4 5
//     +---+---+---+                                                          6 7 8
//     | 6 | 7 | 8 |
//     +---+---+---+
//
// ColumnMajorBoxes: box b sits in box-column b / 3 and box-row b % 3; positions run down each column.
//   Used by hidden singles and pointing.
//
//     +---+---+---+
//     | 0 | 3 | 6 |
//     +---+---+---+          positions inside a box (ColumnMajorBoxes::cell):  0 3 6
//     | 1 | 4 | 7 |                                                             1 4 7
//     +---+---+---+                                                             2 5 8
//     | 2 | 5 | 8 |
//     +---+---+---+
//
// ColumnMajorBoxesRowCells: boxes numbered as ColumnMajorBoxes, positions in reading order inside the box.
//   Used by the naked and hidden subsets.
//
//     +---+---+---+
//     | 0 | 3 | 6 |
//     +---+---+---+          positions inside a box:   0 1 2
//     | 1 | 4 | 7 |                                    3 4 5
//     +---+---+---+                                    6 7 8
//     | 2 | 5 | 8 |
//     +---+---+---+

namespace ks {

struct CellAt {
  int column;
  int row;
};

struct ReadingBoxes {
  static constexpr CellAt cell(int box, int position) {
    return {3 * (box % 3) + position % 3, 3 * (box / 3) + position / 3};
  }
  static constexpr int boxOf(int column, int row) { return 3 * (row / 3) + column / 3; }
};

struct ColumnMajorBoxes {
  static constexpr CellAt cell(int box, int position) {
    return {3 * (box / 3) + position / 3, 3 * (box % 3) + position % 3};
  }
};

struct ColumnMajorBoxesRowCells {
  static constexpr CellAt cell(int box, int position) {
    return {3 * (box / 3) + position % 3, 3 * (box % 3) + position / 3};
  }
};

}  // namespace ks
