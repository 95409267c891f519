// The board as SVG, drawn from plain data: the cages, the user's digits and notes, what the solve from the
// user's position removes and places, and the highlights of a step. Colours are written as attributes, not
// classes, so that an exported SVG looks the same outside the page.

const NS = "http://www.w3.org/2000/svg";
const CELL = 100;
const INSET = 9;  // how far the dashed cage lines stay inside the cell borders

export const COLOURS = {
  ink: "#1b1b1b", paper: "#ffffff", selected: "#b9d7f7", peer: "#eaf2fb", same: "#d5e6f9",
  removed: "#c4141b", placed: "#17802c", wrong: "#ffd2d2", given: "#1b1b1b", user: "#0b5cad",
  pattern: "#fff1a8", cage: "#444444",
};

export const cellName = (index) => `r${Math.floor(index / 9) + 1}c${(index % 9) + 1}`;
export const cellIndexOf = (name) => {
  const match = /^r([1-9])c([1-9])$/.exec(name);
  return match ? (Number(match[1]) - 1) * 9 + Number(match[2]) - 1 : -1;
};

function element(name, attributes = {}, text) {
  const node = document.createElementNS(NS, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  if (text !== undefined) node.textContent = text;
  return node;
}

// The cage number of every cell (reading order), 0 for a cell in no cage.
export function cageOfCells(cages) {
  const cageOf = new Array(81).fill(0);
  cages.forEach((cage, k) => { for (const name of cage.cells) cageOf[cellIndexOf(name)] = k + 1; });
  return cageOf;
}

// Dashed lines just inside the cage's border: each side of a cell that borders another cage, lengthened or
// shortened at its ends so that neighbouring sides meet at the corners (inner corners reach across).
function cagePath(cageOf) {
  const same = (r, c, cage) => r >= 0 && r < 9 && c >= 0 && c < 9 && cageOf[r * 9 + c] === cage;
  let path = "";
  for (let r = 0; r < 9; ++r) {
    for (let c = 0; c < 9; ++c) {
      const cage = cageOf[r * 9 + c];
      if (cage === 0) continue;
      const x = c * CELL, y = r * CELL;
      const up = !same(r - 1, c, cage), down = !same(r + 1, c, cage);
      const left = !same(r, c - 1, cage), right = !same(r, c + 1, cage);
      const start = (edge, corner) => (edge ? INSET : (corner ? -INSET : 0));
      const end = (edge, corner) => (edge ? CELL - INSET : (corner ? CELL + INSET : CELL));
      if (up) path += `M${x + start(left, same(r - 1, c - 1, cage))} ${y + INSET}H${x + end(right, same(r - 1, c + 1, cage))}`;
      if (down) path += `M${x + start(left, same(r + 1, c - 1, cage))} ${y + CELL - INSET}H${x + end(right, same(r + 1, c + 1, cage))}`;
      if (left) path += `M${x + INSET} ${y + start(up, same(r - 1, c - 1, cage))}V${y + end(down, same(r + 1, c - 1, cage))}`;
      if (right) path += `M${x + CELL - INSET} ${y + start(up, same(r - 1, c + 1, cage))}V${y + end(down, same(r + 1, c + 1, cage))}`;
    }
  }
  return path;
}

function gridLines(group) {
  for (let k = 0; k <= 9; ++k) {
    const width = k % 3 === 0 ? 5 : 1;
    group.append(element("line", { x1: 0, y1: k * CELL, x2: 900, y2: k * CELL, stroke: COLOURS.ink, "stroke-width": width, "stroke-linecap": "square" }));
    group.append(element("line", { x1: k * CELL, y1: 0, x2: k * CELL, y2: 900, stroke: COLOURS.ink, "stroke-width": width, "stroke-linecap": "square" }));
  }
}

const digitsOf = (mask) => [1, 2, 3, 4, 5, 6, 7, 8, 9].filter((d) => mask & (1 << d));

// view: { cages, givens[81], placed[81], notes[81] (masks, bit d), start[81] / after[81] (candidate masks of
//   the position and after the solve), solvedPlaced[81], selection (Set), wrong (Set), highlight (step or
//   null) }
export function drawBoard(svg, view) {
  svg.replaceChildren();
  const cageOf = cageOfCells(view.cages);
  const selectedDigits = new Set();
  for (const index of view.selection) {
    const digit = view.givens[index] || view.placed[index];
    if (digit) selectedDigits.add(digit);
  }
  const peers = new Set();
  for (const index of view.selection) {
    const r = Math.floor(index / 9), c = index % 9;
    for (let k = 0; k < 81; ++k) {
      const kr = Math.floor(k / 9), kc = k % 9;
      if (kr === r || kc === c || (Math.floor(kr / 3) === Math.floor(r / 3) && Math.floor(kc / 3) === Math.floor(c / 3)))
        peers.add(k);
    }
  }
  const highlight = view.highlight;
  const patternCells = new Set(highlight ? highlight.cells.map(cellIndexOf) : []);
  const struck = new Map();  // cell -> digits a step removed
  if (highlight) for (const entry of highlight.removed) struck.set(cellIndexOf(entry.cell), new Set(entry.digits));
  const stepPlaced = highlight && highlight.placed ? highlight.placed : null;

  svg.append(element("rect", { x: -10, y: -10, width: 920, height: 920, fill: COLOURS.paper }));
  const cells = element("g");
  svg.append(cells);
  for (let index = 0; index < 81; ++index) {
    const r = Math.floor(index / 9), c = index % 9;
    const given = view.givens[index], placed = view.placed[index];
    const digit = given || placed;
    const solvedDigit = !digit && view.solvedPlaced ? view.solvedPlaced[index] : 0;
    let fill = COLOURS.paper;
    if (peers.has(index)) fill = COLOURS.peer;
    if (digit && selectedDigits.has(digit)) fill = COLOURS.same;
    if (patternCells.has(index)) fill = COLOURS.pattern;
    if (view.wrong.has(index)) fill = COLOURS.wrong;
    if (view.selection.has(index)) fill = COLOURS.selected;
    const after = view.after ? view.after[index] : 0;
    const group = element("g", {
      "data-testid": "cell", "data-cell": cellName(index), role: "gridcell",
      "data-digit": digit || "", "data-candidates": digit || solvedDigit ? "" : digitsOf(after).join(""),
      "data-solved": solvedDigit || "", "data-selected": view.selection.has(index) ? "true" : "false",
      "data-wrong": view.wrong.has(index) ? "true" : "false", "data-highlighted": patternCells.has(index) ? "true" : "false",
      "aria-label": `${cellName(index)} ${digit || "empty"}`,
    });
    group.append(element("rect", { x: c * CELL, y: r * CELL, width: CELL, height: CELL, fill }));
    if (digit) {
      group.append(element("text", {
        x: c * CELL + 50, y: r * CELL + 70, "text-anchor": "middle", "font-size": 62, "font-family": "sans-serif",
        fill: given ? COLOURS.given : (view.wrong.has(index) ? COLOURS.removed : COLOURS.user),
        "font-weight": given ? "bold" : "normal",
      }, String(digit)));
    } else if (solvedDigit || (stepPlaced && cellIndexOf(stepPlaced.cell) === index)) {
      const shown = solvedDigit || stepPlaced.digit;
      group.append(element("text", {
        x: c * CELL + 50, y: r * CELL + 70, "text-anchor": "middle", "font-size": 58, "font-family": "sans-serif",
        fill: COLOURS.placed, "data-role": "placed-by-solve",
      }, String(shown)));
    } else {
      const start = view.start ? view.start[index] : view.notes[index];
      const stepStruck = struck.get(index) || new Set();
      for (const d of digitsOf(start)) {
        const removed = view.after && !(after & (1 << d));
        const byStep = stepStruck.has(d);
        // Clear of the sum in the corner and of the dashed cage lines.
        const x = c * CELL + 31 + ((d - 1) % 3) * 24, y = r * CELL + 40 + Math.floor((d - 1) / 3) * 24;
        const mark = element("text", {
          x, y, "text-anchor": "middle", "font-size": 21, "font-family": "sans-serif",
          fill: removed || byStep ? COLOURS.removed : COLOURS.ink,
          "data-role": removed ? "removed" : "candidate",
        }, String(d));
        group.append(mark);
        if (removed || byStep)
          group.append(element("line", { x1: x - 8, y1: y - 7, x2: x + 8, y2: y - 7, stroke: COLOURS.removed, "stroke-width": 2.5 }));
      }
    }
    cells.append(group);
  }
  svg.append(element("path", { d: cagePath(cageOf), fill: "none", stroke: COLOURS.cage, "stroke-width": 2, "stroke-dasharray": "7 5" }));
  const labels = element("g");
  view.cages.forEach((cage) => {
    if (cage.cells.length === 1 && view.givens[cellIndexOf(cage.cells[0])]) return;
    const first = Math.min(...cage.cells.map(cellIndexOf));
    const x = (first % 9) * CELL + 3, y = Math.floor(first / 9) * CELL + 3;
    const text = String(cage.sum);
    labels.append(element("rect", { x, y, width: 12 * text.length + 6, height: 22, fill: COLOURS.paper }));
    labels.append(element("text", { x: x + 3, y: y + 18, "font-size": 20, "font-family": "sans-serif", fill: COLOURS.ink }, text));
  });
  svg.append(labels);
  const grid = element("g");
  gridLines(grid);
  svg.append(grid);
}

// The board as a standalone SVG file.
export function boardSvgText(svg) {
  const copy = svg.cloneNode(true);
  copy.setAttribute("xmlns", NS);
  copy.setAttribute("width", "920");
  copy.setAttribute("height", "920");
  return new XMLSerializer().serializeToString(copy);
}
